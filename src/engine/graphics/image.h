#pragma once
// Pixels in memory: 8-bit RGBA, not premultiplied, rows from the bottom up so that (0, 0) is the lower-left pixel
// and uv (0, 0) its outer corner, as textures count.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  /// Four bytes a pixel, row after row from the bottom.
  const uint8_t* data() const { return pixels_.data(); }
  uint8_t* data() { return pixels_.data(); }
  size_t byteSize() const { return pixels_.size(); }

  /// Coordinates outside the image are clamped to its edge; an empty image reads clear.
  Color32 GetPixel(int x, int y) const;
  /// Does nothing outside the image.
  void SetPixel(int x, int y, Color32 color);
  /// Samples between pixel centres; uv (0, 0) is the lower-left corner, (1, 1) the upper right. Outside 0..1 the
  /// edge is clamped, or the image tiles when `repeat`.
  Color GetPixelBilinear(float u, float v, bool repeat = false) const;
  /// Copies `source` with its lower-left corner at (x, y), clipped to this image.
  void Blit(const Image& source, int x, int y);
  void FlipVertically();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
