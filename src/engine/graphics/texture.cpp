/*
 * Keeps a texture's pixels in memory, as a full image or as alpha bytes, until the graphics device
 * takes them. Writes go to the memory copy where there is one and are also queued for a device
 * copy that already exists; without a memory copy the queue itself carries the pixels. Reading
 * back needs both keepPixels and a memory copy.
 */
#include "engine/graphics/texture.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"

namespace engine {

namespace {
// Takes the fourth byte of each four-byte pixel, in the image's own row order.
std::vector<uint8_t> AlphaOf(const Image& image) {
  std::vector<uint8_t> alpha(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
  const uint8_t* from = image.data() + 3;
  for (uint8_t& a : alpha) {
    a = *from;
    from += 4;
  }
  return alpha;
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureSettings settings) : settings_(settings) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  if (!settings_.keepPixels) return;  // the device clears its copy
  if (settings_.alphaOnly) {
    alpha_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  } else {
    pixels_ = Image(width_, height_);
  }
}

// The size is read in the initialiser list, before the body moves the image away.
Texture2D::Texture2D(Image image, TextureSettings settings)
    : width_(image.width()), height_(image.height()), settings_(settings) {
  if (settings_.alphaOnly) {
    alpha_ = AlphaOf(image);
  } else {
    pixels_ = std::move(image);
  }
}

Texture2D::~Texture2D() {
  GraphicsDevice* device = GraphicsDevice::Current();
  // The name goes back only to a device of the generation it was recorded under; under another
  // generation the same number could stand for a different texture.
  if (glName_ != 0 && device != nullptr && generation_ == GraphicsDevice::Generation()) device->DeleteTexture(glName_);
}

bool Texture2D::Unreadable() const {
  if (settings_.keepPixels && HasMemoryCopy()) return false;
  Debug::LogError(fmt::format("Texture '{}' is not readable: create it with keepPixels to read its pixels", name()));
  return true;
}

void Texture2D::LetGoOfPixels() const {
  pixels_ = Image();
  // Assigning a new vector gives the storage back, whereas clear() would keep its capacity.
  alpha_ = std::vector<uint8_t>();
}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (Unreadable()) return Color32(0, 0, 0, 0);
  if (!settings_.alphaOnly) return pixels_.GetPixel(x, y);
  // Coordinates outside give the nearest edge pixel: in a 4x4 texture (5, 1) becomes (3, 1), which
  // is byte 7.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return Color32(255, 255, 255, alpha_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (Unreadable()) return Color::clear();
  if (!settings_.alphaOnly) return pixels_.GetPixelBilinear(u, v, settings_.repeat);
  return SampleBilinear(width_, height_, u, v, settings_.repeat,
                        [this](int x, int y) { return Color(GetPixel(x, y)); });
}

void Texture2D::SetAlpha(int width, int height, std::vector<uint8_t> alpha) {
  if (!settings_.alphaOnly) {
    Debug::LogError(fmt::format("Texture '{}' has colour: give it an image, or make it of alpha alone", name()));
    return;
  }
  // The sides are widened before multiplying, so a large size cannot overflow int and match by
  // accident.
  if (width <= 0 || height <= 0 || alpha.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Debug::LogError(
        fmt::format("Texture '{}': {} bytes of alpha are no {}x{} picture", name(), alpha.size(), width, height));
    return;
  }
  width_ = width;
  height_ = height;
  alpha_ = std::move(alpha);
  // The size may have changed, so the device storage has to be made anew. Queued regions belong to
  // the old picture and are dropped.
  reallocate_ = true;
  pending_.clear();
}

void Texture2D::Upload() const {
  if (GraphicsDevice* device = GraphicsDevice::Current()) device->PrepareTexture(*this);
}

void Texture2D::Update(const Image& region, int x, int y) {
  if (region.empty()) return;
  if (HasMemoryCopy()) {
    if (settings_.alphaOnly) {
      // Clips to the texture: a region 4 wide at x = -2 fills columns 0 and 1 from its own columns
      // 2 and 3.
      for (int row = std::max(y, 0); row < std::min(y + region.height(), height_); ++row)
        for (int column = std::max(x, 0); column < std::min(x + region.width(), width_); ++column)
          alpha_[static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column)] =
              region.GetPixel(column - x, row - y).a;
    } else {
      pixels_.Blit(region, x, y);
    }
    // While reallocate_ is set the memory copy already holds this write, so nothing is queued.
    // Afterwards the entry has an empty image, which tells the device to read the region from the
    // memory copy.
    if (!reallocate_) pending_.push_back({x, y, Image(), region.width(), region.height()});
  } else {
    // The queue keeps its own copy of the pixels, so the caller may change or drop the region at
    // once.
    pending_.push_back({x, y, region, region.width(), region.height()});
  }
}

}  // namespace engine
