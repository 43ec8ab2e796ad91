/*
 * Sets up a colour texture marked as a render target, and gives the framebuffer back to the device
 * at the end.
 */
#include "engine/graphics/render_texture.h"

#include <algorithm>

#include "engine/graphics/graphics_device.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, TextureSettings settings)
    : color_(std::make_shared<Texture2D>(Image(), TextureSettings{settings.linear, false, settings.repeat, false})) {
  // A size of 0 or less becomes one pixel.
  color_->width_ = std::max(width, 1);
  color_->height_ = std::max(height, 1);
  color_->renderTarget_ = true;
  color_->SetName("render texture");
}

RenderTexture::~RenderTexture() {
  GraphicsDevice* device = GraphicsDevice::Current();
  // 0 means no framebuffer was ever made. One from another device generation is not passed to the
  // present device.
  if (framebuffer_ != 0 && device != nullptr && generation_ == GraphicsDevice::Generation()) {
    device->DeleteTarget(*this);
  }
}

}  // namespace engine
