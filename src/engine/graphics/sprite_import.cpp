/*
 * Turns a picture file's bytes into pixels at or near a wanted scale, then into a texture or a
 * sprite. RasterisePicture tells SVG from other pictures and returns the image with the scale it
 * really reached; SpriteOf multiplies that scale into the pixels per unit and the border, which
 * keeps the world size steady. The two sprite importers differ only in whether SpriteOf first
 * tries a shared page. An empty image is the sign of failure throughout, and the importers turn it
 * into null.
 */
#include "engine/graphics/sprite_import.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/image_codec.h"
#include "engine/graphics/sprite_pages.h"

namespace engine {

namespace {
std::string NameOf(std::string_view path) { return std::filesystem::path(path).stem().string(); }

std::string LowerExtension(std::string_view path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // Setting bit 0x20 lowers ASCII letters and leaves the dot as it is, so ".SVG" becomes ".svg".
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(c | 0x20); });
  return ext;
}

// The pixels of `source` covering [a, b) along one axis, with the weight of each.
struct Span {
  int first, last;
  float a, b;
};
// Shrinking 5 pixels to 2 gives a step of 2.5: index 0 covers [0, 2.5), pixels 0 to 2, and index 1
// covers [2.5, 5), pixels 2 to 4. Taking ceil(b) - 1 leaves out a pixel that only begins where the
// span ends.
Span Cover(int index, float step) {
  float a = static_cast<float>(index) * step, b = a + step;
  return {static_cast<int>(std::floor(a)), static_cast<int>(std::ceil(b)) - 1, a, b};
}
// Gives 1 for a pixel wholly inside the span and a fraction at its ends: pixel 2 in [0, 2.5)
// counts 0.5. A pixel outside would come out negative, so callers stay within first..last.
float Overlap(int pixel, const Span& s) {
  return std::min(static_cast<float>(pixel + 1), s.b) - std::max(static_cast<float>(pixel), s.a);
}
}  // namespace

bool IsSvg(std::span<const uint8_t> bytes, std::string_view path) {
  std::string ext = LowerExtension(path);
  if (!ext.empty()) return ext == ".svg";
  // Only the first 512 bytes are searched; a tag that begins later is not seen.
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min<size_t>(bytes.size(), 512));
  return text.find("<svg") != std::string_view::npos;
}

Image ResampleImage(const Image& image, int width, int height) {
  if (image.empty() || width <= 0 || height <= 0) return {};
  if (width == image.width() && height == image.height()) return image;
  Image out(width, height);
  const float sx = static_cast<float>(image.width()) / static_cast<float>(width);
  const float sy = static_cast<float>(image.height()) / static_cast<float>(height);
  // One growing axis is enough to send the whole image this way, even if the other shrinks. The
  // averaging below therefore has steps of at least 1 on both axes.
  if (sx < 1 || sy < 1) {
    // Growing: sample between pixel centres.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        out.SetPixel(x, y,
                     image.GetPixelBilinear((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                            (static_cast<float>(y) + 0.5f) / static_cast<float>(height)));
    return out;
  }
  for (int y = 0; y < height; ++y) {
    Span ys = Cover(y, sy);
    for (int x = 0; x < width; ++x) {
      Span xs = Cover(x, sx);
      float r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int py = ys.first; py <= ys.last; ++py) {
        float wy = Overlap(py, ys);
        for (int px = xs.first; px <= xs.last; ++px) {
          float w = wy * Overlap(px, xs);
          Color32 c = image.GetPixel(px, py);
          // Half opaque red and half clear black gives a = 127.5 and r = 127.5 * 255, so the
          // colour r / a is the full 255 while the alpha a / area is 128 after rounding.
          float alpha = w * static_cast<float>(c.a);
          r += alpha * static_cast<float>(c.r);
          g += alpha * static_cast<float>(c.g);
          b += alpha * static_cast<float>(c.b);
          a += alpha;
          area += w;
        }
      }
      // With no alpha gathered there is no colour to divide out, so the pixel stays as the new
      // image had it.
      if (a <= 0 || area <= 0) continue;
      auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
      out.SetPixel(x, y, Color32(byte(r / a), byte(g / a), byte(b / a), byte(a / area)));
    }
  }
  return out;
}

RasterisedPicture RasterisePicture(std::span<const uint8_t> bytes, std::string_view path, float scale) {
  // Written as !(scale > 0) so that NaN is caught too; scale <= 0 would let it through.
  if (!(scale > 0) || !std::isfinite(scale)) {
    Debug::LogError(fmt::format("Cannot rasterise '{}' at a scale of {}; 1 is used", path, scale));
    scale = 1;
  }
  RasterisedPicture picture;
  if (IsSvg(bytes, path)) {
    picture.image = DecodeSvgScaled(bytes, scale, path);
    Vector2 own = SvgSize(bytes);
    // The scale is measured from the width received, since a whole number of pixels may not match
    // the one asked for: 25 units drawn 38 pixels wide is 1.52, not 1.5. Without a known width or
    // an image, the scale asked for stands.
    picture.scale = own.x > 0 && !picture.image.empty() ? static_cast<float>(picture.image.width()) / own.x : scale;
    return picture;
  }
  picture.image = DecodeImage(bytes, path);
  if (scale < 1 && !picture.image.empty()) {
    // Rounding could reach 0, as for 3 pixels at 0.1, so each side keeps at least one pixel.
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.image.width()) * scale)));
    int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.image.height()) * scale)));
    // Worked out before the image is replaced, as it needs the old width: 101 pixels at 0.5 become
    // 51, a scale of about 0.505.
    float actual = static_cast<float>(w) / static_cast<float>(picture.image.width());
    picture.image = ResampleImage(picture.image, w, h);
    picture.scale = actual;
  }
  return picture;
}

std::unique_ptr<Texture2D> ImportTexture(std::span<const uint8_t> bytes, std::string_view path, float scale,
                                         TextureSettings settings) {
  RasterisedPicture picture = RasterisePicture(bytes, path, scale);
  if (picture.image.empty()) return nullptr;
  auto texture = std::make_unique<Texture2D>(std::move(picture.image), settings);
  texture->SetName(NameOf(path));
  texture->Upload();
  return texture;
}

namespace {
// Opaque enough to drop its alpha: covered everywhere, and wholly inside its outermost pixels. Those may be part
// covered: a picture rasterised at a size of fractional pixels fills its last row or column only in part, and its
// colour there is still the picture's.
bool Opaque(const Image& image) {
  const int w = image.width(), h = image.height();
  // Walks the alpha bytes alone, four bytes apart, which relies on rows following each other
  // without gaps.
  const uint8_t* alpha = image.data() + 3;
  for (int y = 0; y < h; ++y) {
    const bool edgeRow = y == 0 || y == h - 1;
    for (int x = 0; x < w; ++x, alpha += 4) {
      // An image at most 2 pixels wide or high is all edge, so there an alpha of 1 is enough
      // everywhere.
      const uint8_t least = edgeRow || x == 0 || x == w - 1 ? 1 : 255;
      if (*alpha < least) return false;
    }
  }
  return true;
}

std::unique_ptr<Sprite> SpriteOf(RasterisedPicture picture, std::string_view path, SpriteImportSettings settings,
                                 bool paged) {
  if (picture.image.empty()) return nullptr;
  if (settings.texture.rgb565 && !Opaque(picture.image)) {
    // 16 bits of colour would draw its clear pixels as solid ones.
    Debug::LogError(fmt::format("Picture '{}' is set to 16-bit colour but is not opaque; it keeps its alpha", path));
    settings.texture.rgb565 = false;
  }
  // Read now because the image may be moved into its own texture below.
  const auto w = static_cast<float>(picture.image.width()), h = static_cast<float>(picture.image.height());
  PixelRect placed;
  std::shared_ptr<Texture2D> texture =
      paged ? SpritePages::Shared().Place(picture.image, settings.texture, picture.scale, placed) : nullptr;
  Rect rect(0, 0, w, h);
  if (texture) {
    rect = Rect(static_cast<float>(placed.x), static_cast<float>(placed.y), w, h);
  } else {
    texture = std::make_shared<Texture2D>(std::move(picture.image), settings.texture);
    // Only a texture of its own is named after the file; a page is shared and has its own name.
    texture->SetName(NameOf(path));
  }
  texture->Upload();  // the picture, or its copy on a page, goes now
  // At 100 pixels per unit and a scale of 2, a picture 64 design pixels wide has 128 pixels at 200
  // per unit: still 0.64 units.
  auto sprite = Sprite::Create(std::move(texture), rect, settings.pivot, settings.pixelsPerUnit * picture.scale,
                               settings.border * picture.scale);
  sprite->SetName(NameOf(path));
  return sprite;
}
}  // namespace

std::unique_ptr<Sprite> ImportSprite(std::span<const uint8_t> bytes, std::string_view path, float scale,
                                     const SpriteImportSettings& settings) {
  // The resolution share multiplies the scale before rasterising: a scale of 2 with a resolution
  // of 0.5 rasterises at 1.
  return SpriteOf(RasterisePicture(bytes, path, scale * settings.resolution), path, settings, false);
}

std::unique_ptr<Sprite> ImportPagedSprite(std::span<const uint8_t> bytes, std::string_view path, float scale,
                                          const SpriteImportSettings& settings) {
  // A picture that the pages decline still gets a sprite, on a texture of its own.
  return SpriteOf(RasterisePicture(bytes, path, scale * settings.resolution), path, settings, true);
}

}  // namespace engine
