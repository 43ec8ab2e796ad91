/*
 * Hands a screenshot request to the scene pass in progress, or with none running reads the
 * device's window at once and writes the pixels as a PNG.
 */
#include "engine/graphics/screen_capture.h"

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/image_codec.h"
#include "engine/graphics/scene_renderer.h"
#include "engine/platform/window.h"

namespace engine {

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
  if (SceneRenderer* pass = SceneRenderer::Current()) return pass->Capture(path);
  GraphicsDevice* device = GraphicsDevice::Current();
  if (device == nullptr) {
    Debug::LogError(fmt::format("No screenshot was saved to '{}': nothing is drawn without a window", path));
    return false;
  }
  return SaveFrame(*device, path);
}

bool ScreenCapture::SaveFrame(GraphicsDevice& device, const std::string& path) {
  if (!device.window().CanDraw()) {
    Debug::LogError(fmt::format("No screenshot was saved to '{}': the window cannot draw", path));
    return false;
  }
  RenderTexture* target = device.renderTarget();
  // ReadPixels must see the window and not a texture being drawn into, so the target is unset for
  // the read and put back before the file is written.
  device.SetRenderTarget(nullptr);
  Image image = device.ReadPixels(device.window().viewport());
  device.SetRenderTarget(target);
  return SavePng(image, path);
}

}  // namespace engine
