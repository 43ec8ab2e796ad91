#pragma once
// An RGBA texture, one of coverage alone, or an opaque one stored in 16 bits a pixel. Its pixels live in memory
// until the graphics device uploads them, at first use or when told to; afterwards the memory copy is kept only when
// asked for, so that GetPixel can read it. A transparent texture that need not be read keeps no memory copy at all,
// only the regions written on it until the upload. Without a graphics device (a run with no window) a texture still
// has its size and, if kept, its pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/graphics/image.h"
#include "engine/platform/screen_mapping.h"

namespace engine {

struct TextureSettings {
  bool linear = true;       ///< Bilinear filtering; false takes the nearest pixel.
  bool mipmaps = false;     ///< Smaller copies for drawing far below the texture's size.
  bool repeat = false;      ///< Coordinates outside 0..1 tile; otherwise the edge pixels stretch.
  bool keepPixels = false;  ///< Keeps the memory copy after the upload, for GetPixel and GetPixelBilinear.
  /// Stores only the alpha, a byte a pixel in memory and on the device, and draws and reads as white with that
  /// alpha: a quarter of the memory for pictures of coverage, such as glyphs. The colour of pixels given is dropped.
  bool alphaOnly = false;
  /// Stores the colour on the device in 16 bits a pixel (5 of red, 6 of green, 5 of blue) and no alpha, dithered
  /// from the pixels given: half the memory, for large opaque pictures such as backgrounds, whose soft colours hide
  /// the dither. Draws as opaque; the memory copy, if kept, keeps the full colour.
  bool rgb565 = false;
};

/// A texture is content: it is named and keyed like every asset, and scene fields hold it by key.
class Texture2D : public Asset {
 public:
  /// A transparent texture. Unless `keepPixels`, it has no memory copy: the device's copy starts clear and takes
  /// each Update at the upload, so that a large atlas page costs memory only for what is written on it.
  Texture2D(int width, int height, TextureSettings settings = {});
  explicit Texture2D(Image image, TextureSettings settings = {});
  ~Texture2D() override;
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const TextureSettings& settings() const { return settings_; }
  bool readable() const { return settings_.keepPixels; }

  /// (0, 0) is the lower-left pixel. Needs `keepPixels`: otherwise logs an error and reads clear.
  Color32 GetPixel(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;
  /// The memory copy, or null once it has been uploaded and let go, and for a transparent texture made without
  /// `keepPixels`; always null for a texture of alpha alone.
  const Image* pixels() const { return pixels_.empty() ? nullptr : &pixels_; }
  /// The memory copy of a texture of alpha alone, a byte a pixel, row after row from the bottom; null once it has
  /// been uploaded and let go, and for other textures.
  const std::vector<uint8_t>* alpha() const { return alpha_.empty() ? nullptr : &alpha_; }

  /// Replaces all pixels of a texture of alpha alone with `alpha`, width x height bytes row after row from the
  /// bottom; a texture that is not of alpha alone logs an error and stays as it is.
  void SetAlpha(int width, int height, std::vector<uint8_t> alpha);
  /// Writes `region` with its lower-left corner at (x, y), clipped to the texture; a glyph atlas grows this way.
  void Update(const Image& region, int x, int y);
  /// Hands the pixels and the regions written to the graphics device now, where one is open, rather than at the
  /// first draw, and lets go of the memory copy unless it is kept: the pictures of one load then pass through memory
  /// one at a time instead of all waiting there for the first frame.
  void Upload() const;

 private:
  friend class GraphicsDevice;
  friend class RenderTexture;
  struct PendingRegion {
    int x, y;
    Image pixels;  ///< Empty when the region is to be read from the memory copy.
    int width, height;
  };
  bool Unreadable() const;
  bool HasMemoryCopy() const { return settings_.alphaOnly ? !alpha_.empty() : !pixels_.empty(); }
  void LetGoOfPixels() const;

  int width_ = 0;
  int height_ = 0;
  TextureSettings settings_;
  // Let go once uploaded unless `keepPixels`, hence mutable. A texture of alpha alone keeps `alpha_` instead.
  mutable Image pixels_;
  mutable std::vector<uint8_t> alpha_;
  bool renderTarget_ = false;  ///< Storage only, drawn into by a RenderTexture.
  // The device's copy: a cache of the pixels above, hence mutable.
  mutable unsigned glName_ = 0;
  mutable int generation_ = 0;
  mutable bool reallocate_ = true;
  mutable std::vector<PendingRegion> pending_;
};

}  // namespace engine
