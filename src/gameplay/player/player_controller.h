#pragma once
// The character: a gravity body with its own fixed step. It walks along the current floor when the
// playing state tells it to, stops at ledges, notices leaving the ground and landing, turns gravity
// outward when it strays past the level's edge, and drives its animator and sounds. Its reactions to
// gravity turns, devices, death and the goal are in player_reactions.cpp.
//
// The object is a small hierarchy: the root carries this component and the Rigidbody2D; named
// children carry the sprite with its SpriteRenderer and Animator, the box collider, the ground
// probe point, the ledge probe point and the grounded marker.
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/coroutine.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/gravity/gravity_body.h"
#include "gameplay/player/player_move_helper.h"

namespace gameplay {

class LandingHintMarkers;

class PlayerController final : public GravityBody {
 public:
  /// The animator's parameters and the state that ends a long fall.
  struct Anim {
    static constexpr std::string_view kGrounded = "Grounded";
    static constexpr std::string_view kWalking = "Walking";
    static constexpr std::string_view kNearGround = "NearGround";
    static constexpr std::string_view kPlainFall = "PlainFall";
    static constexpr std::string_view kLongFall = "LongFall";
    static constexpr std::string_view kGroundBelowOnTurn = "GroundBelowOnTurn";
    static constexpr std::string_view kHeld = "Held";
    static constexpr std::string_view kStoppedAtLedge = "StoppedAtLedge";
    static constexpr std::string_view kDie = "Die";
    static constexpr std::string_view kCelebrate = "Celebrate";
    static constexpr std::string_view kLandingState = "Landing";
  };
  static constexpr float kWalkSpeed = 3.0f;  ///< Units per second.
  static constexpr float kSettleWait = 0.15f;

  static void Describe(engine::TypeInfo<PlayerController>& type);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void PhysicsStep() override;

  // Walking and spawning.
  void Move();
  void Stop();
  void PlaceAt(engine::Vector3 position, engine::Vector3 eulerAngles);
  void Init();
  void UseThemeSoundSet();
  void UseThemeFootsteps();
  void PlayFootstep();
  void ResetWalkSpeed();

  // Turns, landings and what devices, blocks, the goal and the states call.
  void PlayTurnClip();
  void BeginFall();
  void OnLanded();
  void OnGravitySwitchUsed();
  void EnterSlowZone();
  void LeaveSlowZone();
  void EnterConveyor(int direction, float speed);
  void LeaveConveyor();
  void EnterSurface(int direction);
  void LeaveSurface();
  void EnterCarrier();
  void StayOnCarrier();
  void RestoreFootsteps();
  void EnterBeam();
  void LeaveBeam();
  void ClearMoveTarget(bool settleHold);
  void EndForcedMove() { ClearMoveTarget(false); }
  /// Puts a standing player just past the grid line ahead along v (used after a conveyor or a timed move).
  void NudgeOffConveyor(engine::Vector2 v);
  void ReleaseMove();
  void StartCarry(bool external, bool grounded);
  void SetMoveVelocity(engine::Vector2 v);
  void ClampToCell();
  void EnterGoal();
  void Die();
  void Celebrate();

  /// Whether ground lies within reach along gravity: the distance walked during the land animation.
  bool GroundBelowProbe(bool forTurn);

  void SetWalkDirection(int value) { walkDirection = value; }
  bool SurfaceMode() const { return surfaceMode; }
  bool OnConveyor() const { return onConveyor; }
  void SetNearGround(bool value) { nearGround = value; }
  float LandedWait() const { return landedWait; }
  bool IsTurning() const { return isTurning; }
  float HalfHeight() const { return halfHeight; }
  bool LedgeAhead() const { return ledgeAhead; }
  void SetPlainFall(bool value) { plainFall = value; }
  float DeathTime() const { return deathTime; }
  void SetSkipTurnClip(bool value) { skipTurnClip = value; }
  int SurfaceDirection() const { return surfaceDirection; }
  bool HasMoveVelocity() const { return hasMoveVelocity; }
  bool LongFallAfterTurn() const { return longFallAfterTurn; }
  static float SettleWait() { return kSettleWait; }
  /// The player's local right axis in world space.
  engine::Vector2 RightAxis() const;
  /// The direction the player stands against: the surface's on a contact surface, else gravity.
  int EffectiveGravity() const;

  engine::Vector3 spriteRestPosition{0, 0.07f, 0};
  PlayerMoveHelper moveHelper;
  engine::Ref<LandingHintMarkers> landingHints;
  engine::LayerMask groundMask;  ///< Layers of the ground test and of the player's rays (scene).
  engine::Ref<engine::Transform> groundProbe;
  engine::Ref<engine::Transform> ledgeProbe;
  engine::Ref<engine::Transform> spriteTransform;
  engine::Ref<engine::Transform> colliderTransform;
  engine::Ref<engine::GameObject> groundedMarker;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AnimationClip> landAnimation;
  engine::Ref<engine::AnimationClip> turnAnimation;
  engine::Ref<engine::AnimationClip> celebrateAnimation;
  engine::Ref<engine::AnimationClip> deathAnimation;
  engine::Vector3 ledgeProbeFront{0.084f, -0.402f, 0};
  engine::Vector3 ledgeProbeBack{-0.103f, -0.402f, 0};
  float walkSpeed = kWalkSpeed;
  float landedWait = 0.25f;
  float halfWidth = 0;   ///< Across gravity, measured at spawn.
  float halfHeight = 0;  ///< Along gravity, measured at spawn.
  float turnTime = 0;
  float landTime = 0;
  float landLeadTime = 0;
  float turnJumpTime = 0;
  float deathTime = 0;
  int walkDirection = 0;
  bool isWalking = false;
  bool isTurning = false;
  bool ledgeAhead = false;
  bool stoppedAtLedge = false;
  bool facingNegative = true;
  bool isPlacing = false;
  bool nearGround = false;
  bool switchTurn = false;
  bool skipTurnClip = false;
  bool externallyMoved = false;  ///< A conveyor or a block moves the player; no ledge test meanwhile.
  bool groundBelowOnTurn = false;
  bool plainFall = false;  ///< The fall began without a gravity turn.
  bool reachedGoal = false;
  bool deathMarked = false;
  bool longFallAfterTurn = false;
  bool leftSurface = false;
  bool carried = false;
  bool holdSettle = false;
  bool forceGrounded = false;
  bool hasMoveVelocity = false;
  engine::Vector2 moveVelocity;
  bool surfaceMode = true;
  bool inSlowZone = false;
  int surfaceDirection = 0;
  float slowWalkFactor = 0.5f;
  float slowFallFactor = 0.5f;
  bool onConveyor = true;
  int conveyorDirection = 0;  ///< +1 or -1 along the player's right axis.
  float conveyorSpeed = 0;    ///< Units per second.
  engine::CoroutineHandle turnRoutine;
  /// A fall began while the player was out of sight (inside a portal); it starts when the player is back.
  bool fallOwed = false;
  engine::Vector2 escapeMax{6, 11};
  engine::Vector2 escapeMin{-6, -6};
  engine::Ref<engine::AudioSource> footstepSource;
  engine::Ref<engine::AudioSource> turnSource;
  engine::Ref<engine::AudioSource> deathSource;
  engine::Ref<engine::AudioSource> winSource;
  engine::Ref<engine::AudioSource> effectSource;
  std::vector<engine::Ref<engine::AudioClip>> footstepClips;
  std::vector<engine::Ref<engine::AudioClip>> deathClips;
  std::vector<engine::Ref<engine::AudioClip>> turnClips;

 private:
  void CheckFallOut();
  void SnapWhenSettled();
  void ShowLandingHints();
  void HideLandingHints();
  void SetAnimatorBool(std::string_view name, bool value);
  bool InFallingState() const;
  engine::Coroutine TurnJumpRoutine(int direction, float wait);
  engine::Coroutine RotateToGravityRoutine(int direction);
  engine::Coroutine CelebrateRoutine();
  engine::Coroutine ClearExternalRoutine();
  /// The start-surface probe: 0 on a contact surface, 1 on a conveyor, -1 otherwise.
  int ProbeStartSurface() const;
};

}  // namespace gameplay
