#include "engine/graphics/texture.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureSettings settings)
    : Texture2D(Image(std::max(width, 1), std::max(height, 1)), settings) {}

Texture2D::Texture2D(Image image, TextureSettings settings)
    : width_(image.width()), height_(image.height()), settings_(settings), pixels_(std::move(image)) {}

Texture2D::~Texture2D() {
  GraphicsDevice* device = GraphicsDevice::Current();
  if (glName_ != 0 && device != nullptr && generation_ == GraphicsDevice::Generation()) device->DeleteTexture(glName_);
}

bool Texture2D::Unreadable() const {
  if (settings_.keepPixels && !pixels_.empty()) return false;
  Debug::LogError(fmt::format("Texture '{}' is not readable: create it with keepPixels to read its pixels", name()));
  return true;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (Unreadable()) return Color32(0, 0, 0, 0);
  return pixels_.GetPixel(x, y);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (Unreadable()) return Color::clear();
  return pixels_.GetPixelBilinear(u, v, settings_.repeat);
}

void Texture2D::SetPixels(Image image) {
  if (image.empty()) image = Image(1, 1);
  width_ = image.width();
  height_ = image.height();
  pixels_ = std::move(image);
  reallocate_ = true;
  pending_.clear();
}

void Texture2D::Update(const Image& region, int x, int y) {
  if (region.empty()) return;
  if (!pixels_.empty()) {
    pixels_.Blit(region, x, y);
    if (!reallocate_) pending_.push_back({x, y, Image(), region.width(), region.height()});
  } else {
    pending_.push_back({x, y, region, region.width(), region.height()});
  }
}

}  // namespace engine
