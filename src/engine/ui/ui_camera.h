#pragma once
// What the UI asks of a camera, with the overlay rule in one place: a null camera stands for the screen itself,
// where world units are screen pixels and rays run straight into the screen.
#include "engine/core/vector.h"

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {

class UICamera {
 public:
  /// The ray through a screen point, from in front of the screen along +z.
  static void ScreenRay(const Camera* camera, Vector2 screenPoint, Vector3& origin, Vector3& direction);
  static Vector2 WorldToScreen(const Camera* camera, Vector3 world);
};

}  // namespace engine::ui
