#pragma once
// Records its object's pose and the objects under it when the scene starts, and can put the pose back a while
// later, letting go of anything that was parented under it since and stopping its 3D body.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace engine {
class Rigidbody;
}

namespace samples {

class PoseRestorer final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PoseRestorer>& type);

  void Start() override;
  /// Puts the pose back after `delay` seconds of game time; every call makes its own reset.
  void DelayedReset(float delay) { StartCoroutine(ResetAfterDelay(delay)); }
  engine::Coroutine ResetAfterDelay(float delay);

  /// Sent to the object's components once the pose is back; one of them must have it.
  static constexpr const char* kResetMessage = "OnPoseRestored";

  engine::Vector3 originalPosition;  ///< World.
  engine::Quaternion originalRotation;
  std::vector<engine::Ref<engine::Transform>> originalStructure;  ///< Its own transform and those under it.
  engine::Ref<engine::Rigidbody> body;                            ///< Stopped at the reset, when there is one.
};

}  // namespace samples
