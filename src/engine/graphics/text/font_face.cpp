#include "engine/graphics/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include <fcntl.h>
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <utility>

#include "engine/graphics/raster_counts.h"

namespace engine {

namespace {

// One library for the process. It is never freed: faces held by static fonts may outlive any owner of it.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) made = nullptr;
    return made;
  }();
  return library;
}

// Open faces by (path, index), so that fonts share them. Never destroyed, so that faces held by static fonts can
// still take themselves out of it at exit.
std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>>& OpenFaces() {
  static auto& faces = *new std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>>();
  return faces;
}

uint32_t NextFaceId() {
  static uint32_t next = 0;
  return ++next;
}

// Copies a rendered bitmap into an image, rows flipped to run from the bottom, as white with coverage for alpha.
Image CoverageImage(const FT_Bitmap& bitmap) {
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  if (width <= 0 || height <= 0) return {};
  Image image(width, height, Color32(255, 255, 255, 0));
  for (int row = 0; row < height; ++row) {
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    uint8_t* target = image.data() + static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      uint8_t coverage = 0;
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        coverage = (source[x / 8] & (0x80 >> (x % 8))) != 0 ? 255 : 0;
      } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
        coverage = static_cast<uint8_t>(source[x] * 255 / levels);
      } else if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
        coverage = source[x * 4 + 3];
      }
      target[x * 4 + 3] = coverage;
    }
  }
  return image;
}

// A font file read a piece at a time where the face needs it. A mapping of the file would be simpler, but each
// touch of it maps the pages around it that the system already holds, and a face for Japanese drawn a few glyphs
// at a time came to hold most of its megabytes.
struct FileStream {
  FT_StreamRec stream{};
  int fd = -1;
};

unsigned long ReadFileStream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;  // a seek: 0 when it lands within the file
  const auto* file = static_cast<const FileStream*>(stream->descriptor.pointer);
  unsigned long done = 0;
  while (done < count) {
    const ssize_t read = pread(file->fd, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    done += static_cast<unsigned long>(read);
  }
  return done;
}

void CloseFileStream(FT_Stream stream) {
  auto* file = static_cast<FileStream*>(stream->descriptor.pointer);
  close(file->fd);
  delete file;
}

// FreeType owns the stream from the call on, and closes it with the face, or at once when the file is no face.
FT_Face OpenFileFace(FT_Library library, const std::string& path, int index) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (fstat(fd, &info) != 0 || info.st_size <= 0) {
    close(fd);
    return nullptr;
  }
  auto* file = new FileStream;
  file->fd = fd;
  file->stream.size = static_cast<unsigned long>(info.st_size);
  file->stream.descriptor.pointer = file;
  file->stream.read = ReadFileStream;
  file->stream.close = CloseFileStream;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = &file->stream;
  FT_Face face = nullptr;
  return FT_Open_Face(library, &args, index, &face) == 0 ? face : nullptr;
}

}  // namespace

std::shared_ptr<FontFace> FontFace::Open(const std::string& path, int index) {
  auto& open = OpenFaces();
  if (auto it = open.find({path, index}); it != open.end()) {
    if (auto face = it->second.lock()) return face;
  }
  FT_Library library = Library();
  FT_Face ftFace = library != nullptr ? OpenFileFace(library, path, index) : nullptr;
  if (ftFace == nullptr) return nullptr;
  // The shaper reads each table it asks for through the same face, when it first asks.
  hb_face_t* hbFace = hb_ft_face_create_referenced(ftFace);
  hb_font_t* shaper = hb_font_create(hbFace);
  hb_face_destroy(hbFace);
  return Make(path, index, ftFace, shaper);
}

std::shared_ptr<FontFace> FontFace::OpenMemory(const std::string& key, std::vector<uint8_t> bytes, int index) {
  auto& open = OpenFaces();
  if (auto it = open.find({key, index}); it != open.end()) {
    if (auto face = it->second.lock()) return face;
  }
  FT_Library library = Library();
  FT_Face ftFace = nullptr;
  // Both libraries read the bytes in place: the face keeps them.
  auto kept = std::make_unique<std::vector<uint8_t>>(std::move(bytes));
  if (library == nullptr || kept->empty() ||
      FT_New_Memory_Face(library, kept->data(), static_cast<FT_Long>(kept->size()), index, &ftFace) != 0) {
    return nullptr;
  }
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(kept->data()), static_cast<unsigned>(kept->size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
  hb_blob_destroy(blob);
  hb_font_t* shaper = hb_font_create(hbFace);
  hb_face_destroy(hbFace);
  auto face = Make(key, index, ftFace, shaper);
  if (face != nullptr) face->bytes_ = std::move(*kept);
  return face;
}

std::shared_ptr<FontFace> FontFace::Make(const std::string& key, int index, FT_FaceRec_* ftFace, hb_font_t* shaper) {
  if (!FT_IS_SCALABLE(ftFace) || ftFace->units_per_EM == 0) {
    hb_font_destroy(shaper);
    FT_Done_Face(ftFace);
    return nullptr;
  }
  hb_ot_font_set_funcs(shaper);
  hb_font_set_scale(shaper, ftFace->units_per_EM, ftFace->units_per_EM);

  std::shared_ptr<FontFace> face(new FontFace());
  face->id_ = NextFaceId();
  face->path_ = key;
  face->index_ = index;
  face->family_ = ftFace->family_name != nullptr ? ftFace->family_name : "";
  face->bold_ = (ftFace->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  face->italic_ = (ftFace->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  // Some faces leave the style bits clear and say it only in their weight class or selection flags.
  if (auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_OS2)); os2 != nullptr) {
    constexpr FT_UShort kSemiBold = 600;
    constexpr FT_UShort kItalicOrOblique = (1 << 0) | (1 << 9);
    face->bold_ = face->bold_ || os2->usWeightClass >= kSemiBold;
    face->italic_ = face->italic_ || (os2->fsSelection & kItalicOrOblique) != 0;
  }
  face->unitsPerEm_ = ftFace->units_per_EM;
  const float em = static_cast<float>(ftFace->units_per_EM);
  if (ftFace->ascender != 0 || ftFace->descender != 0) {
    face->ascent_ = static_cast<float>(ftFace->ascender) / em;
    face->descent_ = static_cast<float>(ftFace->descender) / em;
  }
  face->lineHeight_ = std::max(static_cast<float>(ftFace->height) / em, face->ascent_ - face->descent_);
  face->face_ = ftFace;
  face->shaper_ = shaper;
  OpenFaces()[{key, index}] = face;
  return face;
}

FontFace::~FontFace() {
  if (shaper_ != nullptr) hb_font_destroy(shaper_);
  if (face_ != nullptr) FT_Done_Face(face_);
  auto& open = OpenFaces();
  if (auto it = open.find({path_, index_}); it != open.end() && it->second.expired()) open.erase(it);
}

uint32_t FontFace::GlyphIndex(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint); }

GlyphBitmap FontFace::Rasterize(uint32_t glyph, float pixelSize, uint8_t synthesis) const {
  GlyphBitmap out;
  const auto size64 = static_cast<FT_F26Dot6>(std::lround(std::max(pixelSize, 1.0f) * 64.0f));
  if (FT_Set_Char_Size(face_, 0, size64, 72, 72) != 0) return out;
  // Light hinting snaps only vertically, so the widths that layout measured unhinted still hold.
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 &&
      FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT) != 0) {
    return out;
  }
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if ((synthesis & kSynthesizeOblique) != 0) FT_GlyphSlot_Oblique(slot);
    if ((synthesis & kSynthesizeBold) != 0) FT_GlyphSlot_Embolden(slot);
  }
  ++RasterCountsSoFar().glyphs;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return out;
  out.image = CoverageImage(slot->bitmap);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  return out;
}

}  // namespace engine
