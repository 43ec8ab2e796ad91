#pragma once
// Pixels in memory: 8-bit RGBA, not premultiplied, rows from the bottom up so that (0, 0) is the lower-left pixel
// and uv (0, 0) its outer corner, as textures count.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Samples `pixel(x, y)` (a Color) of a width x height grid between pixel centres; uv (0, 0) is the lower-left
/// corner, (1, 1) the upper right. Outside 0..1 the edge is clamped, or the grid tiles when `repeat`.
template <class Pixel>
Color SampleBilinear(int width, int height, float u, float v, bool repeat, Pixel pixel) {
  if (width <= 0 || height <= 0 || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
  // Position in pixel units, measured from the centre of pixel (0, 0).
  float fx = u * static_cast<float>(width) - 0.5f;
  float fy = v * static_cast<float>(height) - 0.5f;
  float x0f = std::floor(fx);
  float y0f = std::floor(fy);
  float tx = fx - x0f;
  float ty = fy - y0f;
  auto wrap = [repeat](long i, int size) {
    if (repeat) {
      long m = i % size;
      return static_cast<int>(m < 0 ? m + size : m);
    }
    return static_cast<int>(std::clamp<long>(i, 0, size - 1));
  };
  long x0 = std::lround(x0f), y0 = std::lround(y0f);
  Color c00 = pixel(wrap(x0, width), wrap(y0, height));
  Color c10 = pixel(wrap(x0 + 1, width), wrap(y0, height));
  Color c01 = pixel(wrap(x0, width), wrap(y0 + 1, height));
  Color c11 = pixel(wrap(x0 + 1, width), wrap(y0 + 1, height));
  Color bottom = Color::LerpUnclamped(c00, c10, tx);
  Color top = Color::LerpUnclamped(c01, c11, tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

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
