#pragma once
// Lets the mouse (or the first finger) pick up a 3D body and drag it about on a soft spring, at the distance at
// which it was picked up.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {
class Camera;
class SpringJoint;
}  // namespace engine

namespace samples {

class MouseDragRigidbody final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MouseDragRigidbody>& type);

  void Update() override;
  /// The camera on this object, else the main camera.
  engine::Camera* FindCamera() const;
  engine::Coroutine DragObject(float distance);

  static constexpr float kPickDistance = 100;
  static constexpr int kPickLayers = -5;  ///< Every layer but 2, the one that rays ignore.
  static constexpr float kSpring = 50;
  static constexpr float kDamper = 5;
  static constexpr float kMaxDistance = 0.2f;
  static constexpr float kDragWhileHeld = 10;
  static constexpr float kAngularDragWhileHeld = 5;
  static constexpr const char* kAnchorName = "Drag anchor";

  /// The spring on the anchor object, made at the first pick and kept for later ones.
  engine::Ref<engine::SpringJoint> springJoint;
};

}  // namespace samples
