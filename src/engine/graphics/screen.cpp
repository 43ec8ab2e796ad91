/*
 * Answers size and scale queries from the current graphics device's window, and from values kept
 * here when no device exists. A design size set while a device exists is stored but does not show
 * in the results until there is none.
 */
#include "engine/graphics/screen.h"

#include "engine/graphics/graphics_device.h"
#include "engine/platform/window.h"

namespace engine {

namespace {
Vector2Int designSize{1080, 1920};
/// A 5.5-inch phone of 1080 x 1920 pixels.
constexpr float kDefaultDpi = 401;
float screenDpi = kDefaultDpi;
}  // namespace

int Screen::width() {
  GraphicsDevice* device = GraphicsDevice::Current();
  return device != nullptr ? device->window().designSize().x : designSize.x;
}

int Screen::height() {
  GraphicsDevice* device = GraphicsDevice::Current();
  return device != nullptr ? device->window().designSize().y : designSize.y;
}

void Screen::SetDesignSize(Vector2Int size) {
  if (size.x > 0 && size.y > 0) designSize = size;
}

float Screen::dpi() { return screenDpi; }

void Screen::SetDpi(float dpi) {
  // NaN fails this comparison as well, so the last usable value stays.
  if (dpi > 0) screenDpi = dpi;
}

float Screen::pixelScale() {
  GraphicsDevice* device = GraphicsDevice::Current();
  if (device == nullptr) return 1;
  float scale = device->window().mapping().scale();
  return scale > 0 ? scale : 1;
}

}  // namespace engine
