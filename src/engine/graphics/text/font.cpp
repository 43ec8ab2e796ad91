/*
 * Finds font faces, through fontconfig or from a given file or bytes, and builds fonts with a face
 * for each of four styles. A family name goes through MatchFamily and MatchPattern to a file,
 * FontFace opens it, and ResolveStyles fills in the other styles around that regular face. Load
 * and Find answer a failure with a font borrowing the default's faces, while FromMemory returns
 * null. The default, shared fallback and per-character fonts live in function statics for the
 * whole process. Metrics and character lookups use the regular face in slot 0.
 */
#include "engine/graphics/text/font.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/graphics/text/font_face.h"

namespace engine {

namespace {

// Rounded faces for Japanese and Korean, to match the rounded Latin of the default font.
constexpr std::string_view kSharedFallbackFamilies[] = {"MotoyaLMaru", "NanumSquareRound"};

// The system's font configuration, loaded once and let go at exit (fontconfig frees part of it only then).
FcConfig* Config() {
  struct Holder {
    // Null if the configuration cannot be loaded; MatchPattern then finds nothing, and callers
    // take their no-font path.
    FcConfig* config = FcInitLoadConfigAndFonts();
    ~Holder() {
      if (config != nullptr) FcConfigDestroy(config);
    }
  };
  static Holder holder;
  return holder.config;
}

// A file can hold several faces, so the index goes with the path. familyMatches tells a real hit
// from the substitute fontconfig offers for a family it lacks.
struct FontFile {
  std::string path;
  int index = 0;
  bool familyMatches = false;
};

bool PatternHasFamily(FcPattern* pattern, std::string_view family) {
  FcChar8* value = nullptr;
  // A font can list its family under several names, so each is tried until the pattern has no
  // more.
  for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &value) == FcResultMatch; ++n) {
    const std::string name(reinterpret_cast<const char*>(value));
    // The sizes are compared first because strncasecmp looks only at the first family.size()
    // characters: "Sans" would otherwise match "Sans Serif".
    if (name.size() == family.size() && strncasecmp(name.c_str(), family.data(), family.size()) == 0) return true;
  }
  return false;
}

// The system's best match for a pattern, which fontconfig fills out with its defaults.
std::optional<FontFile> MatchPattern(FcPattern* pattern, std::string_view family) {
  FcConfig* config = Config();
  std::optional<FontFile> out;
  if (config == nullptr) return out;
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions have to come before FcFontMatch, which expects a completed pattern. They
  // change the caller's pattern, which the caller still owns and destroys.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match == nullptr) return out;
  FcChar8* file = nullptr;
  // The file string belongs to the match, so it is copied into the path before the match is
  // destroyed.
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FontFile found;
    found.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    // An empty family means any font will do, so every match counts.
    found.familyMatches = family.empty() || PatternHasFamily(match, family);
    out = found;
  }
  FcPatternDestroy(match);
  return out;
}

std::optional<FontFile> MatchFamily(std::string_view family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  // A string_view need not end in a zero, which fontconfig needs, hence the copy.
  const std::string name(family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  auto found = MatchPattern(pattern, family);
  FcPatternDestroy(pattern);
  // Fontconfig answers with its nearest font even for an unknown family; dropping that substitute
  // is what lets callers notice a missing family. Weight and slant are not checked here, which is
  // why RealStyleFace does so.
  if (found && !found->familyMatches) found.reset();
  return found;
}

// A face of the family in the style, if the system has a real one. The face's own style flags decide: the match
// reports a synthesised style where the system would make one up.
std::shared_ptr<FontFace> RealStyleFace(const std::shared_ptr<FontFace>& regular, bool bold, bool italic) {
  auto file = MatchFamily(regular->family(), bold, italic);
  if (!file) return nullptr;
  auto face = FontFace::Open(file->path, file->index);
  // If a family has a bold file but no bold italic, the search may return the bold one again; its
  // italic flag is then false and it is refused, leaving ResolveStyles to slant it.
  if (face == nullptr || face == regular || face->bold() != bold || face->italic() != italic) return nullptr;
  return face;
}

// All four styles from a regular face: real faces of its family where the system has them, else synthesised.
std::array<StyledFace, 4> ResolveStyles(const std::shared_ptr<FontFace>& regular) {
  std::array<StyledFace, 4> faces;
  faces[0] = {regular, 0};
  // Without a regular face the other slots stay empty too, and the font falls back on the fixed
  // metrics at the end.
  if (regular == nullptr) return faces;
  auto bold = RealStyleFace(regular, true, false);
  auto italic = RealStyleFace(regular, false, true);
  auto boldItalic = RealStyleFace(regular, true, true);
  faces[static_cast<size_t>(FontStyle::Bold)] = bold ? StyledFace{bold, 0} : StyledFace{regular, kSynthesizeBold};
  faces[static_cast<size_t>(FontStyle::Italic)] =
      italic ? StyledFace{italic, 0} : StyledFace{regular, kSynthesizeOblique};
  // Bold italic starts from the nearest real face so that as little as possible is synthesised:
  // with a real bold but no italic, the bold is slanted. Only when neither exists are both effects
  // put on the regular face.
  StyledFace& both = faces[static_cast<size_t>(FontStyle::BoldAndItalic)];
  if (boldItalic) {
    both = {boldItalic, 0};
  } else if (bold) {
    both = {bold, kSynthesizeOblique};
  } else if (italic) {
    both = {italic, kSynthesizeBold};
  } else {
    both = {regular, kSynthesizeBold | kSynthesizeOblique};
  }
  return faces;
}

// Null covers both a family the system lacks and a file that cannot be opened.
std::shared_ptr<FontFace> OpenFamily(std::string_view family) {
  auto file = MatchFamily(family, false, false);
  return file ? FontFace::Open(file->path, file->index) : nullptr;
}

// Whatever regular face the system offers when asked for nothing in particular.
std::shared_ptr<FontFace> AnySystemFace() {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  // The generic name resolves to a font with another family name, which MatchFamily would reject;
  // the empty family here accepts it.
  auto file = MatchPattern(pattern, {});
  FcPatternDestroy(pattern);
  return file ? FontFace::Open(file->path, file->index) : nullptr;
}

}  // namespace

Font::Font(std::string name, std::array<StyledFace, 4> faces) : Asset(std::move(name)), faces_(std::move(faces)) {}

Font::~Font() = default;

// Never returns null. The new font keeps the name and key that were asked for but takes the
// default's faces and fallback fonts, so text still draws and the log says why it looks different.
std::unique_ptr<Font> Font::Fallback(std::string name, std::string key, std::string_view reason) {
  const Font* fallback = Default();
  Debug::LogError(fmt::format("{}; drawing it with the default font '{}' instead", reason, fallback->familyName()));
  std::unique_ptr<Font> font(new Font(std::move(name), fallback->faces_));
  font->SetKey(std::move(key));
  font->fallbackFonts = fallback->fallbackFonts;
  return font;
}

std::unique_ptr<Font> Font::Load(const std::string& path) {
  const std::string name = std::filesystem::path(path).stem().string();
  auto face = FontFace::Open(path, 0);
  if (face == nullptr) {
    return Fallback(name, path, fmt::format("Cannot read the font file '{}' (missing, or not a scalable font)", path));
  }
  // The other styles are looked up by the face's family among the system's fonts, not beside the
  // file. A font file whose family is not installed therefore gets synthesised styles.
  std::unique_ptr<Font> font(new Font(name, ResolveStyles(face)));
  font->SetKey(path);
  return font;
}

// Unlike Load, puts no default in place of unreadable bytes: the caller gets null and, if it
// passed `error`, the reason.
std::unique_ptr<Font> Font::FromMemory(const std::string& path, std::vector<uint8_t> bytes, std::string* error) {
  auto face = FontFace::OpenMemory(path, std::move(bytes), 0);
  if (face == nullptr) {
    if (error != nullptr) *error = "not a scalable font file (TrueType or OpenType)";
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font(std::filesystem::path(path).stem().string(), ResolveStyles(face)));
  font->SetKey(path);
  return font;
}

std::unique_ptr<Font> Font::Find(std::string_view family) {
  auto face = OpenFamily(family);
  if (face == nullptr) {
    return Fallback(std::string(family), std::string(family),
                    fmt::format("The system has no font family '{}' (see fc-list for the families there are)", family));
  }
  // The font is named as the caller spelt the family, though matching ignores case; familyName()
  // gives the face's own spelling.
  return std::unique_ptr<Font>(new Font(std::string(family), ResolveStyles(face)));
}

// Asks the configuration only and opens nothing, so Find can still fall back if the file proves
// unreadable.
bool Font::FamilyExists(std::string_view family) { return MatchFamily(family, false, false).has_value(); }

Font* Font::Default() {
  // Never destroyed: text may be drawn with it until the very end.
  static Font* const font = [] {
    auto face = OpenFamily(kDefaultFamily);
    if (face == nullptr) {
      Debug::LogWarning(
          fmt::format("The system has no '{}' font; text is drawn with its default face instead", kDefaultFamily));
      // This may be null as well. The font is made all the same and callers always get a pointer,
      // but it then has no characters. Its name stays the default family's even when another face
      // stands in.
      face = AnySystemFace();
    }
    return new Font(std::string(kDefaultFamily), ResolveStyles(face));
  }();
  return font;
}

// Hands out the list itself, so a change made by one caller is seen by all.
std::vector<Ref<Font>>& Font::SharedFallbacks() {
  static std::vector<Ref<Font>> fallbacks = [] {
    // The fonts found are owned here and never destroyed, like the default font.
    static auto& owned = *new std::vector<std::unique_ptr<Font>>();
    std::vector<Ref<Font>> found;
    for (std::string_view family : kSharedFallbackFamilies) {
      // A family the system lacks is skipped without a message; those found keep the order of the
      // list above.
      if (auto face = OpenFamily(family)) {
        owned.emplace_back(new Font(face->family(), ResolveStyles(face)));
        found.emplace_back(owned.back().get());
      }
    }
    return found;
  }();
  return fallbacks;
}

Font* Font::SystemFontFor(char32_t codePoint) {
  // Kept for the process and never destroyed, so that no font outlives the object table at exit.
  static auto& byCharacter = *new std::map<char32_t, Font*>();
  static auto& byFile = *new std::map<std::string, std::unique_ptr<Font>>();
  // Null answers are remembered too, so a character no font has costs one search, not one for
  // every time it is drawn.
  if (auto it = byCharacter.find(codePoint); it != byCharacter.end()) return it->second;
  Font* font = nullptr;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* characters = FcCharSetCreate();
  FcCharSetAddChar(characters, codePoint);
  FcPatternAddCharSet(pattern, FC_CHARSET, characters);
  // The pattern keeps its own reference to the set, so ours can go at once.
  FcCharSetDestroy(characters);
  auto file = MatchPattern(pattern, {});
  FcPatternDestroy(pattern);
  if (file) {
    // The index keeps apart the faces of one collection file, while characters found in the same
    // face share one font.
    const std::string fileKey = fmt::format("{}#{}", file->path, file->index);
    if (auto it = byFile.find(fileKey); it != byFile.end()) {
      font = it->second.get();
    } else if (auto face = FontFace::Open(file->path, file->index)) {
      // The entry is made only once the face is open, so the map holds no empty fonts.
      auto& made = byFile[fileKey];
      made.reset(new Font(face->family(), ResolveStyles(face)));
      font = made.get();
    }
    // Fontconfig returns its closest font even when none has the character, so the face is asked
    // itself. A font that fails stays in byFile for other characters.
    if (font != nullptr && !font->HasCharacter(codePoint)) font = nullptr;
  }
  byCharacter[codePoint] = font;
  return font;
}

const std::string& Font::familyName() const {
  // Gives the returned reference something lasting to point to when there is no face.
  static const std::string none;
  return faces_[0].face != nullptr ? faces_[0].face->family() : none;
}

// Looks at the regular face alone, not at the other styles or the fallback fonts.
bool Font::HasCharacter(char32_t codePoint) const {
  return faces_[0].face != nullptr && faces_[0].face->HasCharacter(codePoint);
}

// Face metrics are for a size of 1 and scale with it. Without a face, size 20 gives a line height
// of 24, an ascent of 16 and a descent of -4, negative because it lies below the baseline.
float Font::LineHeight(float size) const { return (faces_[0].face ? faces_[0].face->lineHeight() : 1.2f) * size; }
float Font::Ascent(float size) const { return (faces_[0].face ? faces_[0].face->ascent() : 0.8f) * size; }
float Font::Descent(float size) const { return (faces_[0].face ? faces_[0].face->descent() : -0.2f) * size; }

}  // namespace engine
