#include "engine/ui/ui_camera.h"

#include "engine/graphics/camera.h"

namespace engine::ui {

namespace {
/// How far in front of the screen an overlay ray starts, in screen pixels.
constexpr float kOverlayRayStart = 1000;
}  // namespace

void UICamera::ScreenRay(const Camera* camera, Vector2 screenPoint, Vector3& origin, Vector3& direction) {
  if (camera) {
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    origin = ray.origin;
    direction = ray.direction;
    return;
  }
  origin = {screenPoint.x, screenPoint.y, -kOverlayRayStart};
  direction = Vector3::forward();
}

Vector2 UICamera::WorldToScreen(const Camera* camera, Vector3 world) {
  if (camera) return camera->WorldToScreenPoint(world);
  return {world.x, world.y};
}

}  // namespace engine::ui
