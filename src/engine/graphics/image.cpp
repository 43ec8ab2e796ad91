#include "engine/graphics/image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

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

Color Image::GetPixelBilinear(float u, float v, bool repeat) const {
  if (empty() || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
  // Position in pixel units, measured from the centre of pixel (0, 0).
  float fx = u * static_cast<float>(width_) - 0.5f;
  float fy = v * static_cast<float>(height_) - 0.5f;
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
  Color c00 = GetPixel(wrap(x0, width_), wrap(y0, height_));
  Color c10 = GetPixel(wrap(x0 + 1, width_), wrap(y0, height_));
  Color c01 = GetPixel(wrap(x0, width_), wrap(y0 + 1, height_));
  Color c11 = GetPixel(wrap(x0 + 1, width_), wrap(y0 + 1, height_));
  Color bottom = Color::LerpUnclamped(c00, c10, tx);
  Color top = Color::LerpUnclamped(c01, c11, tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

void Image::Blit(const Image& source, int x, int y) {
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
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                     pixels_.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                     pixels_.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
  }
}

}  // namespace engine
