#include "engine/ui/ui_camera.h"

namespace engine::ui {

namespace {
/// How far in front of the screen an overlay ray starts, in screen pixels.
constexpr float kOverlayRayStart = 1000;
}  // namespace

void UICamera::ScreenRay(const Camera*, Vector2 screenPoint, Vector3& origin, Vector3& direction) {
  origin = {screenPoint.x, screenPoint.y, -kOverlayRayStart};
  direction = Vector3::forward();
}

Vector2 UICamera::WorldToScreen(const Camera*, Vector3 world) { return {world.x, world.y}; }

}  // namespace engine::ui
