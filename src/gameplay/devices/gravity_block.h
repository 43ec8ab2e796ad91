#pragma once
// The loose block of the puzzles: a one-cell box that falls along gravity with the gravity body's
// step, lands on the grid, can be pushed, moved, driven or held by devices, carries the player who
// stands on it, kills the player when it comes down on it or squeezes it against something, and
// plays a contact sound that grows quieter while many blocks land at once.
//
// A block's rigid-body position is the lower-left corner of its cell; the game manager's cell
// offset turns a corner into the cell's centre. A settled block sits on whole-number coordinates.
#include "engine/assets/layer_mask.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/coroutine.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/collision_2d.h"
#include "gameplay/gravity/gravity_body.h"

namespace gameplay {

class PlayerController;

class GravityBlock : public GravityBody {
 public:
  /// Units per second of a device push.
  static constexpr float kSlideSpeed = 2.0f;
  /// A start position at or beyond this leaves a timed move where the block is.
  static constexpr float kStayPut = 100.0f;
  /// The contact sound's volume steps.
  static constexpr float kVolumeStep = 0.1f;
  static constexpr float kQuietestVolume = 0.3f;

  static void Describe(engine::TypeInfo<GravityBlock>& type);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void PhysicsStep() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;

  /// Starts a device push toward `dir` that ends at the target; false when the block is busy or the
  /// cell ahead is taken.
  bool TryPush(int dir, bool pistonFlag, float targetX, float targetY);
  /// Starts a timed move; with a start below 99 the block jumps there first. Returns the settle
  /// routine, or an empty handle when the block is busy or the cell ahead is taken.
  engine::CoroutineHandle TryMove(int dir, float targetX, float targetY, float duration, float startX, float startY);
  engine::CoroutineHandle TryMoveFromHere(int dir, float targetX, float targetY, float duration) {
    return TryMove(dir, targetX, targetY, duration, kStayPut, kStayPut);
  }
  void StopMove();
  void Freeze();
  void SetDrive(int axis, engine::Vector2 v);
  void ClearDrive() { isDriven = false; }
  void HideForCarrier();
  void ShowForCarrier();
  void PlayLandingSound();
  void LandOnBeam();

  // Bus handlers.
  void OnGravityChanged();
  void SnapToGrid();
  void FadeLandingVolume();
  void ResetLandingVolume();

  /// Just outside the block's face toward d, in cell-centre coordinates.
  engine::Vector2 GetTargetPoint(int d) const;
  /// Whether a push along v would squeeze something between the block and what lies beyond.
  bool SqueezeTest(engine::Vector2 v) const;

  bool IsFrozen() const { return isFrozen; }
  bool IsDriven() const { return isDriven; }
  bool IsSliding() const { return isSliding; }
  bool IsMoving() const { return isMoving; }
  bool CollideWhileFrozen() const { return collideWhileFrozen; }
  void SetCollideWhileFrozen(bool value) { collideWhileFrozen = value; }

  engine::LayerMask groundMask;   ///< Layers of the ground test and of the path rays (scene).
  engine::LayerMask squeezeMask;  ///< Layers of the squeeze test (scene).
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::AudioSource> audioSource;  ///< The contact sound.
  float halfWidth = 0;                           ///< Half the collider's extent on x, measured when the block wakes.
  float halfHeight = 0;                          ///< Half the collider's extent on y.
  bool isSliding = false;                        ///< A device pushes the block along at the slide speed.
  bool isMoving = false;                         ///< A timed move to a target is under way.
  bool justSettled = false;  ///< A timed move just ended: the next player contact nudges the player off.
  bool pushedByPiston = false;
  engine::Vector2 moveDirection;  ///< Unit direction of the push, move or drive.
  engine::Vector2 moveTarget;
  engine::Ref<PlayerController> player;  ///< The player the block carries or pushes.
  bool isFrozen = false;                 ///< Held in place by a device or a carrier: no fall, no step.
  bool isDriven = false;                 ///< Driven along an axis by a gravity tube.
  bool collideWhileFrozen = false;
  int driveAxis = 0;  ///< 1 for a horizontal drive, else vertical; also the ground test's grid-pull axis.
  engine::Vector2 driveVelocity;
  engine::Ref<engine::AudioClip> landClip;
  float moveSpeed = 0;  ///< Of a timed move: 1 / its duration.

 protected:
  /// Raises the death of the player with this block as the killer.
  void KillPlayer();

 private:
  void ApplyConstraints(int gravity);
  bool DriveBlocked() const;
  /// Hands the player the motion of a moving, sliding or driven block; kills it when squeezed.
  void CarryPlayer(PlayerController& carried);
  engine::Coroutine SettleRoutine(float duration, engine::Vector2 rememberedVelocity);

  engine::CoroutineHandle settleRoutine_;
};

}  // namespace gameplay
