#pragma once
// The level's exit. When the player touches it (and is neither turning nor dying) it takes the
// player, draws it onto the target point with short rotate and move tweens, and then raises
// GoalReached. Every contact also points the camera director's goal focus at the target.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace gameplay {

class GoalTrigger final : public engine::Behaviour {
 public:
  /// Seconds of each of the two tweens.
  static constexpr float kCaptureTime = 0.1f;

  static void Describe(engine::TypeInfo<GoalTrigger>& type);

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// A contact that is already going on when the goal appears counts as well.
  void OnTriggerStay2D(engine::Collider2D& other) override;

  engine::Ref<engine::Transform> target;          ///< The point the player is drawn onto.
  engine::Ref<engine::AudioSource> captureSound;  ///< Its own source: the player going in.

 private:
  void Capture(engine::Collider2D& other);
  engine::Coroutine RotateRoutine(engine::Ref<engine::Transform> player);
  engine::Coroutine MoveRoutine(engine::Ref<engine::Transform> player);
};

}  // namespace gameplay
