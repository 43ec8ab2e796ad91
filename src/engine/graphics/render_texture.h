#pragma once
// An offscreen target to draw into, whose colour is a texture that materials can then show.
#include <memory>

#include "engine/graphics/texture.h"

namespace engine {

class RenderTexture {
 public:
  RenderTexture(int width, int height, TextureSettings settings = {});
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return color_->width(); }
  int height() const { return color_->height(); }
  const std::shared_ptr<Texture2D>& colorTexture() const { return color_; }

 private:
  friend class GraphicsDevice;
  std::shared_ptr<Texture2D> color_;
  // The device's framebuffer with a depth and stencil buffer, made at first use.
  unsigned framebuffer_ = 0;
  unsigned depthStencil_ = 0;
  int generation_ = 0;
};

}  // namespace engine
