#pragma once
// Tilts a UI object a little towards the pointer, smoothing the motion every frame on game time (so it rests
// while the game is paused).
#include "engine/core/behaviour.h"
#include "engine/core/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace ui_graphics {

class PointerTiltEffect final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PointerTiltEffect>& type);

  /// The largest tilt, degrees: x about the vertical axis, y about the horizontal one.
  engine::Vector2 tiltRange{5, 3};
  /// The pointer followed so far, each axis -1..1 from the screen's centre.
  engine::Vector2 smoothedPointer{0, 0};

 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> cachedTransform_;
  engine::Quaternion restRotation_;
};

}  // namespace ui_graphics
