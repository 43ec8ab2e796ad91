#pragma once
// A side-view platformer character: the input reads the virtual horizontal axis and jump button and the left
// Control key, and drives the mover, which runs, crouches, jumps and faces left or right on a 2D body and feeds
// its animator.
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/assets/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace samples {

/// The tag of the player's object: the same text the game marks its own player with.
inline constexpr std::string_view kPlayerTag = "Player";

class PlatformerMover2D final : public engine::Behaviour {
 public:
  static constexpr std::string_view kFeetProbeChildName = "Feet";
  static constexpr std::string_view kHeadProbeChildName = "Head";
  // Parameters of the character's animator controller.
  static constexpr std::string_view kGroundParam = "Ground";
  static constexpr std::string_view kVerticalSpeedParam = "VerticalSpeed";
  static constexpr std::string_view kCrouchParam = "Crouch";
  static constexpr std::string_view kSpeedParam = "Speed";
  static constexpr float kFeetProbeRadius = 0.2f;
  static constexpr float kHeadProbeRadius = 0.01f;

  static void Describe(engine::TypeInfo<PlatformerMover2D>& type);
  void Awake() override;
  void FixedUpdate() override;

  /// Moves with `move` (-1..1) of the run speed, crouching (and kept crouching under a low ceiling) and jumping as
  /// asked; steering only on the ground unless `steerInAir`, jumping only from the ground.
  void Drive(float move, bool crouch, bool jump);
  void TurnAround();

  float runSpeed = 10;      ///< Units per second at full input.
  float jumpImpulse = 400;  ///< The upward force given once for a jump.
  float crouchFactor = 0.36f;
  bool steerInAir = false;
  engine::LayerMask groundLayers;  ///< What counts as ground and ceiling.
  engine::Ref<engine::Transform> feetProbe;
  bool onGround = false;
  engine::Ref<engine::Transform> headProbe;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Rigidbody2D> body;
  bool facesRight = true;
};

class PlatformerInput2D final : public engine::Behaviour {
 public:
  /// The virtual button that jumps.
  static constexpr const char* kJumpButtonName = "Jump";

  static void Describe(engine::TypeInfo<PlatformerInput2D>& type);
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  engine::Ref<PlatformerMover2D> character;
  /// A press seen in any frame, kept until the next physics step uses it.
  bool jumpRequested = false;
};

}  // namespace samples
