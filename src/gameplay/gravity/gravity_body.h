#pragma once
// A body that falls along the current gravity with the game's own kinematic step: each fixed step
// it sets its velocity from the physics gravity and a scale, sweeps its shape along the move, stops
// 0.01 short of what it would hit, and moves there. It also answers the ground question the player
// and the blocks ask every step, nudges settled bodies onto the grid, and ramps its fall speed
// after a gravity turn. The engine adds no motion of its own: the body is kinematic.
#include <array>
#include <vector>

#include "engine/assets/layer_mask.h"
#include "engine/core/coroutine.h"
#include "engine/physics2d/contact_filter_2d.h"
#include "gameplay/gravity/gravity_aware_behaviour.h"

namespace gameplay {

/// One fall-speed ramp: the scale a fall starts at, the scale it ends at, and seconds between.
struct TuningTriple {
  float rampStartScale = 0;
  float rampTargetScale = 0;
  float rampDuration = 0;
  static TuningTriple FromArray(const std::array<float, 3>& values) { return {values[0], values[1], values[2]}; }
};

class GravityBody : public GravityAwareBehaviour {
 public:
  static constexpr int kHitCapacity = 16;
  /// How far short of a surface a falling body stops, and how far its ground rays reach.
  static constexpr float kSkin = 0.01f;

  void OnEnable() override;
  void OnDisable() override;
  /// The fixed step; subclasses override it and call this one last.
  void FixedUpdate() override { PhysicsStep(); }
  virtual void PhysicsStep();

  /// Ignores triggers and keeps the layers the object's own layer collides with.
  void BuildContactFilter();
  void CastAndMove(engine::Vector2 move, engine::Vector2 expectedNormal);
  void ToggleHold() { isHeld = !isHeld; }
  void StartScaleRamp();
  void StopScaleRamp();
  /// Whether something directly under the face at `origin` counts as ground (snapAxis: 0 pulls x
  /// to the grid, 1 pulls y, anything else both).
  virtual bool CheckGround(const engine::Collider2D* ignore, int mask, int snapAxis, engine::Vector3 origin,
                           float halfWidth);
  bool CheckGround(const engine::Collider2D* ignore, int mask, engine::Vector3 origin, float halfWidth) {
    return CheckGround(ignore, mask, -1, origin, halfWidth);
  }
  /// Outside the game manager's level bounds, strictly.
  static bool IsOutsideLevelBounds(float x, float y);

  engine::Rigidbody2D* Body() const { return body.Get(); }
  bool IsGrounded() const { return isGrounded; }

  float gravityScale = 1;
  float baseGravityScale = 1;
  bool isGrounded = false;
  bool useGravity = false;
  bool velocityOverride = false;  ///< The step keeps the velocity the subclass set.
  engine::Ref<engine::Rigidbody2D> body;
  engine::Vector2 velocity;  ///< Units per second.
  engine::ContactFilter2D contactFilter;
  std::array<engine::RaycastHit2D, kHitCapacity> hitBuffer;
  std::vector<engine::RaycastHit2D> hitList;
  bool isHeld = false;  ///< Flipped by every BodyMoveStarted: held bodies neither fall nor step.
  float rampStartScale = 0;
  float rampTargetScale = 0;
  float rampDuration = 0;

 protected:
  void SetRamp(const TuningTriple& triple);

 private:
  engine::Coroutine ScaleLerpRoutine();
  std::vector<engine::CoroutineHandle> ramps_;
};

/// A gravity body that removes itself once it has left the level.
class OutOfBoundsBody final : public GravityBody {
 public:
  void Start() override { cachedBody = GetComponent<engine::Rigidbody2D>(); }
  void PhysicsStep() override;
  void OnReset() {}

  engine::Ref<engine::Rigidbody2D> cachedBody;
};

}  // namespace gameplay
