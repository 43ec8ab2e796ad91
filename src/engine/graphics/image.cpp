/*
 * Implements pixel access, sampling, copying and flipping over one packed array of four bytes a
 * pixel, with no padding between rows. Each method finds a pixel at (y * width + x) * 4.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

// Negative sizes become 0, giving an empty image. The byte count is multiplied as size_t so that
// large sizes do not overflow int.
Image::Image(int width, int height, Color32 fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
}

Color32 Image::GetPixel(int x, int y) const {
  if (empty()) return Color32(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color32(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

// Clamping or tiling is settled by SampleBilinear before it asks for a pixel, so GetPixel's own
// clamp changes nothing here.
Color Image::GetPixelBilinear(float u, float v, bool repeat) const {
  return SampleBilinear(width_, height_, u, v, repeat, [this](int x, int y) { return Color(GetPixel(x, y)); });
}

void Image::Blit(const Image& source, int x, int y) {
  // The overlap in this image's pixels. A source 5 wide at x = -2 covers columns 0 to 2 here, read
  // from its columns 2 to 4.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + source.width_, width_), y1 = std::min(y + source.height_, height_);
  if (x0 >= x1 || y0 >= y1) return;
  size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
  for (int row = y0; row < y1; ++row) {
    const uint8_t* from = &source.pixels_[(static_cast<size_t>(row - y) * source.width_ + (x0 - x)) * 4];
    std::memcpy(&pixels_[(static_cast<size_t>(row) * width_ + x0) * 4], from, rowBytes);
  }
}

void Image::FlipVertically() {
  size_t rowBytes = static_cast<size_t>(width_) * 4;
  // Rows swap in pairs from the outside in; with an odd height the middle row stays.
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                     pixels_.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                     pixels_.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
  }
}

}  // namespace engine
