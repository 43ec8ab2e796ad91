/*
 * Runs the player's walking, falling and placement. Awake gathers the child objects and PlaceAt
 * puts the player into the level. Each PhysicsStep then tests for ground, escape and ledges,
 * settles the velocity and hands over to GravityBody::PhysicsStep. Move and Stop set the walking
 * flag and velocity that this step reads, and Update copies the resulting flags to the animator.
 * Gravity and the goal and failure flags come from LevelManager, and outcomes such as landing,
 * settling or death go out on GameEventBus.
 */
#include "gameplay/player/player_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/tuning/remote_tuning.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/carrier_block.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/layers.h"
#include "gameplay/level/landing_hint_markers.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/level_complete_state.h"

namespace gameplay {

using engine::Vector2;
using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {}  // namespace

void PlayerController::Describe(engine::TypeInfo<PlayerController>& type) {
  type.Field("groundMask", &PlayerController::groundMask)
      .Field("landAnimation", &PlayerController::landAnimation)
      .Field("turnAnimation", &PlayerController::turnAnimation)
      .Field("celebrateAnimation", &PlayerController::celebrateAnimation)
      .Field("deathAnimation", &PlayerController::deathAnimation)
      .Field("footstepSource", &PlayerController::footstepSource)
      .Field("turnSource", &PlayerController::turnSource)
      .Field("deathSource", &PlayerController::deathSource)
      .Field("winSource", &PlayerController::winSource)
      .Field("effectSource", &PlayerController::effectSource)
      .Field("escapeMax", &PlayerController::escapeMax)
      .Field("escapeMin", &PlayerController::escapeMin)
      .Method("PlayFootstep", &PlayerController::PlayFootstep)
      .Method("ResetWalkSpeed", &PlayerController::ResetWalkSpeed)
      .Method("ReleaseMove", &PlayerController::ReleaseMove)
      .Method("ClampToCell", &PlayerController::ClampToCell);
}

void PlayerController::Awake() {
  SetRamp(TuningTriple::FromArray(foundation::RemoteTuning::GetPlayerTuning()));
  if (engine::GameObject* hints = engine::GameObject::Find(names::kLandingHintsObject))
    landingHints = hints->GetComponent<LandingHintMarkers>();
  engine::Transform& root = transform();
  spriteTransform = root.Find(names::kPlayerSprite);
  groundProbe = root.Find(names::kPlayerGroundProbe);
  ledgeProbe = root.Find(names::kPlayerLedgeProbe);
  if (engine::Transform* marker = root.Find(names::kPlayerGroundedMarker)) groundedMarker = &marker->gameObject();
  colliderTransform = root.Find(names::kPlayerCollider);
  if (spriteTransform) {
    spriteRenderer = spriteTransform->GetComponent<engine::SpriteRenderer>();
    animator = spriteTransform->GetComponent<engine::Animator>();
  }
  body = GetComponent<engine::Rigidbody2D>();
  if (colliderTransform) boxCollider = colliderTransform->GetComponent<engine::BoxCollider2D>();
  landedWait = 0.25f;
  if (turnAnimation) {
    // The clip's length is divided by 5.5, and the jump time lies four frame-rate fractions of the
    // result earlier. A clip of 1.1 s at 20 frames per second gives 0.2 and 0.16.
    turnTime = turnAnimation->length() / 5.5f;
    turnJumpTime = turnTime - 4 * turnTime / turnAnimation->frameRate;
  }
  if (landAnimation) {
    // A clip of 0.6 s at 12 frames per second gives a landTime of 0.4 and a lead of 0.1.
    // GroundBelowProbe uses the difference, 0.3, to set how far down it looks.
    landTime = landAnimation->length() / 1.5f;
    landLeadTime = landTime / landAnimation->frameRate * 3;
  }
  if (deathAnimation) deathTime = deathAnimation->length();
}

void PlayerController::Start() {
  BuildContactFilter();
  UseThemeSoundSet();
  if (foundation::ThemeContentCatalog* theme = foundation::ThemeContentCatalog::Instance()) {
    auto sounds = theme->sounds();
    // Death and turn clips are taken here, whereas PlaceAt refreshes only the footstep and effect
    // clips.
    deathClips = {sounds.clipB, sounds.clipC};
    turnClips = sounds.extraClips;
  }
}

void PlayerController::OnEnable() {
  GravityBody::OnEnable();
  GameEventBus::StartListening(GameEvent::PlayerEnteredZone, {this, &PlayerController::EnterSlowZone});
  GameEventBus::StartListening(GameEvent::PlayerLeftZone, {this, &PlayerController::LeaveSlowZone});
  GameEventBus::StartListening(GameEvent::GravitySwitchUsed, {this, &PlayerController::OnGravitySwitchUsed});
  // A fall left owing starts once the listeners are in place. The flag is cleared first, so one
  // debt starts one fall.
  if (fallOwed) {
    fallOwed = false;
    BeginFall();
  }
}

// Mirrors OnEnable: a listener added there needs its counterpart here, or it would stay registered
// while the player is disabled.
void PlayerController::OnDisable() {
  GravityBody::OnDisable();
  GameEventBus::StopListening(GameEvent::PlayerEnteredZone, {this, &PlayerController::EnterSlowZone});
  GameEventBus::StopListening(GameEvent::PlayerLeftZone, {this, &PlayerController::LeaveSlowZone});
  GameEventBus::StopListening(GameEvent::GravitySwitchUsed, {this, &PlayerController::OnGravitySwitchUsed});
}

// The axis turns with the player, so velocities built on it run along whatever surface the player
// is rotated to stand on.
Vector2 PlayerController::RightAxis() const {
  Vector3 r = transform().right();
  return {r.x, r.y};
}

// On a contact surface the surface's own direction replaces the level's gravity, which matters to
// Move when it works out the walking sign.
int PlayerController::EffectiveGravity() const {
  return surfaceMode ? surfaceDirection : LevelManager::Instance()->gravity;
}

bool PlayerController::InFallingState() const { return LevelManager::Instance()->IsInState<FallingState>(); }

void PlayerController::SetAnimatorBool(std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void PlayerController::ShowLandingHints() {
  if (landingHints) landingHints->Show(LevelManager::Instance()->gravity);
}

void PlayerController::HideLandingHints() {
  if (landingHints) landingHints->Hide();
}

void PlayerController::PhysicsStep() {
  LevelManager* manager = LevelManager::Instance();
  // Leaving here skips the base step as well. The probes are checked because the code below uses
  // them without further tests.
  if (!manager || manager->inputBlocked || !groundProbe || !ledgeProbe || isPlacing || isTurning ||
      manager->goalReached || manager->playerFailed)
    return;
  CheckFallOut();
  // While the player is held, isGrounded keeps its last value and the base step at the end is left
  // out.
  if (!isHeld) {
    Vector3 origin = groundProbe->position();
    isGrounded = CheckGround(boxCollider.Get(), groundMask, origin, halfWidth);
  }
  if (surfaceMode || forceGrounded) isGrounded = true;
  if (groundedMarker) groundedMarker->SetActive(isGrounded);
  // Raised on each step spent off the ground, not just the first, so listeners have to cope with
  // repeats.
  if (!isGrounded) GameEventBus::TriggerEvent(GameEvent::GravityTurnFinished);
  // Needs the fresh isGrounded from above. It also comes before PlayerLanded is raised, so on the
  // step that lands it still sees the falling state and leaves ledges alone.
  SnapWhenSettled();
  if (isGrounded) {
    if (InFallingState()) GameEventBus::TriggerEvent(GameEvent::PlayerLanded);
    leftSurface = false;
  }
  if (surfaceMode) {
    if (animator) animator->speed = isWalking ? 0.5f : 1.0f;
  } else if (!inSlowZone) {
    // Walking keeps the velocity that Move set, and the override flag marks it as chosen here.
    if (isWalking) {
      velocityOverride = true;
    } else if (onConveyor && isGrounded) {
      // The belt carries only a player standing on it: one that has just met its trigger falls the rest of
      // the way first, or it would hang just above the belt, never landing.
      velocityOverride = true;
      velocity = RightAxis() * static_cast<float>(conveyorDirection) * conveyorSpeed;
    } else {
      velocityOverride = hasMoveVelocity;
    }
    // While walking on a belt, the animation speed chosen by Move is left as it is.
    if (animator && !(isWalking && onConveyor)) animator->speed = 1;
  }
  // Comes last so that an imposed move velocity wins over walking and belt speed, in surface mode
  // and slow zones too.
  if (hasMoveVelocity) velocity = moveVelocity;
  if (!isHeld) GravityBody::PhysicsStep();
}

void PlayerController::CheckFallOut() {
  Vector2 p = body->position();
  // At most one direction is requested per step, and x is tested before y: beyond both the right
  // and upper limits, only right is asked for.
  if (p.x > escapeMax.x)
    GameEventBus::TriggerEvent(GameEvent::GravityRightRequested);
  else if (p.x < escapeMin.x)
    GameEventBus::TriggerEvent(GameEvent::GravityLeftRequested);
  else if (p.y > escapeMax.y)
    GameEventBus::TriggerEvent(GameEvent::GravityUpRequested);
  else if (p.y < escapeMin.y)
    GameEventBus::TriggerEvent(GameEvent::GravityDownRequested);
  if (IsOutsideLevelBounds(p.x, p.y)) {
    LevelManager* manager = LevelManager::Instance();
    // The details of the death are stored before the event goes out, so that its listeners can
    // read them.
    manager->hazardDeath = false;
    manager->killerName = names::kFellOutKiller;
    manager->killerPosition = p.ToString();
    GameEventBus::TriggerEvent(GameEvent::PlayerKilled);
  }
}

void PlayerController::SnapWhenSettled() {
  // The probe moves to the side the player faces, so the ray below tests the ground ahead and not
  // behind.
  ledgeProbe->SetLocalPosition(facingNegative ? ledgeProbeBack : ledgeProbeFront);
  // A player moved from outside is not stopped at ledges: both flags are dropped and the walking
  // speed is restored.
  if (externallyMoved) {
    ledgeAhead = stoppedAtLedge = false;
  } else {
    if (!isGrounded || InFallingState()) return;
    LevelManager* manager = LevelManager::Instance();
    Vector3 probe = ledgeProbe->position();
    Vector2 down = GravityDirection::ToVector2(manager->gravity);
    bool noGround = !engine::Physics2D::Raycast({probe.x, probe.y}, down, 0.05f, groundMask);
    // In surface mode, missing ground counts as a ledge only if the surface's direction matches
    // the level's gravity.
    ledgeAhead = noGround && (!surfaceMode || surfaceDirection == manager->gravity);
    // Runs once on reaching an edge. On later steps stoppedAtLedge is set, so the code returns
    // further down with walkSpeed still 0, until the probe finds ground again.
    if (ledgeAhead && !stoppedAtLedge) {
      ledgeAhead = false;
      stoppedAtLedge = true;
      walkSpeed = 0;
      velocity = {0, 0};
      // With settling on hold the player stops but is neither snapped nor marked, so the ledge is
      // tested afresh on the next step.
      if (holdSettle) {
        stoppedAtLedge = false;
        return;
      }
      body->SetPosition(PlayerMoveHelper::SettlePoint(body->position(), manager->gravity, 0.01f));
      if (!manager->IsInState<LevelCompleteState>()) GameEventBus::TriggerEvent(GameEvent::PlayerSettled);
      return;
    }
    if (ledgeAhead || !stoppedAtLedge) return;
    stoppedAtLedge = false;
  }
  walkSpeed = surfaceMode ? slowWalkFactor * kWalkSpeed : kWalkSpeed;
}

void PlayerController::Move() {
  HideLandingHints();
  int g = EffectiveGravity();
  if (!isGrounded) return;
  int s = walkDirection;
  // Turns the walking direction into a sign along RightAxis. With gravity up and the player upside
  // down, right is (-1, 0): direction 1 becomes -1, and the product still points to positive x.
  if (g == GravityDirection::kUp || g == GravityDirection::kLeft) s = -s;
  float b = static_cast<float>(s);
  Vector2 right = RightAxis();
  if (!stoppedAtLedge) {
    isWalking = true;
    facingNegative = s < 0;
    if (spriteRenderer) spriteRenderer->flipX = !facingNegative;
    if (onConveyor) {
      // With a walking speed of 3 and a belt speed of 1, going with the belt gives 4 and going
      // against it gives 2, with the animation at half speed.
      bool against = (b < 0) != (conveyorDirection < 0);
      float speed = against ? walkSpeed - conveyorSpeed : walkSpeed + conveyorSpeed;
      if (animator) animator->speed = against ? 0.5f : 1.0f;
      velocity = right * b * speed;
      return;
    }
    if (hasMoveVelocity) {
      // The sign comes from x, or from y when x is 0: a move velocity of (0, -2) counts as
      // negative, so walking with b = 1 is against it.
      float reference = moveVelocity.x != 0 ? moveVelocity.x : moveVelocity.y;
      if ((b < 0) != (reference < 0)) {
        velocity = {0, 0};
        return;
      }
    }
    velocity = right * b * walkSpeed;
    return;
  }
  // Reached only when stopped at a ledge. Either way the body is repositioned and walkSpeed,
  // zeroed on stopping, is restored. The mark itself stays until SnapWhenSettled clears it.
  bool towardFacing = facingNegative ? s < 0 : s > 0;
  if (towardFacing) {
    velocity = {0, 0};
    body->SetPosition(PlayerMoveHelper::EdgePoint(right, body->position(), halfWidth, walkDirection, 0.01f));
    walkSpeed = kWalkSpeed;
  } else {
    body->SetPosition(PlayerMoveHelper::EdgePointToward(right * b, body->position(), halfWidth, 0.01f));
    walkSpeed = surfaceMode ? slowWalkFactor * kWalkSpeed : kWalkSpeed;
  }
}

void PlayerController::Stop() {
  isWalking = false;
  if (animator) animator->speed = 1;
  velocity = {0, 0};
  if (spriteTransform) spriteTransform->SetLocalPosition(spriteRestPosition);
  // Hints stay hidden on contact surfaces, on belts and once the player is marked for death.
  if (!surfaceMode && !onConveyor && !deathMarked) ShowLandingHints();
}

// Leaves the player hidden, without collision or gravity. PlaceAt switches the sprite and collider
// back on and decides about gravity.
void PlayerController::Init() {
  if (spriteTransform) spriteTransform->gameObject().SetActive(false);
  if (colliderTransform) colliderTransform->gameObject().SetActive(false);
  velocity = {0, 0};
  useGravity = false;
}

// Returns 0 for a contact surface, 1 for a conveyor and -1 for anything else or no hit within
// 0.25. The kind is read from the object's name, so renaming such objects changes how the player
// starts. If a name holds both markers, the contact surface wins.
int PlayerController::ProbeStartSurface() const {
  Vector3 origin = groundProbe->position();
  Vector2 down = GravityDirection::ToVector2(LevelManager::Instance()->gravity);
  int mask = layers::Mask(names::kSurfaceLayer);
  engine::RaycastHit2D hit = engine::Physics2D::Raycast({origin.x, origin.y}, down, 0.25f, mask);
  if (!hit) return -1;
  const std::string& name = hit.collider->gameObject().name();
  if (name.find(names::kContactSurfaceMarker) != std::string::npos) return 0;
  if (name.find(names::kConveyorMarker) != std::string::npos) return 1;
  return -1;
}

void PlayerController::PlaceAt(Vector3 position, Vector3 eulerAngles) {
  transform().SetPosition(position);
  transform().SetEulerAngles(eulerAngles);
  // Keeps PhysicsStep from acting until the placement is complete.
  isPlacing = true;
  reachedGoal = deathMarked = isHeld = false;
  if (spriteTransform) {
    spriteTransform->gameObject().SetActive(true);
    spriteTransform->SetLocalPosition({0, 0, 0});
  }
  if (colliderTransform) colliderTransform->gameObject().SetActive(true);
  if (boxCollider) boxCollider->SetEnabled(true);
  body->SetPosition({position.x, position.y});
  // Bounds are read after the collider is switched on and the player turned. They follow the world
  // axes, so sideways gravity swaps the two: extents of (0.3, 0.5) upright become (0.5, 0.3) on
  // the side, and halfWidth is 0.3 both times.
  Vector3 extents = boxCollider->bounds().extents;
  if (GravityDirection::IsVertical(LevelManager::Instance()->gravity)) {
    halfHeight = extents.y;
    halfWidth = extents.x;
  } else {
    halfHeight = extents.x;
    halfWidth = extents.y;
  }
  if (animator) {
    // Drops triggers left pending from an earlier run, which could otherwise fire after the new
    // placement.
    animator->ResetTrigger(Anim::kDie);
    animator->ResetTrigger(Anim::kCelebrate);
  }
  nearGround = isWalking = externallyMoved = leftSurface = carried = false;
  // The probe is a child of the player, so this has to follow the move and turn above.
  int probe = ProbeStartSurface();
  if (probe == 0) {
    useGravity = false;
    surfaceMode = true;
    onConveyor = false;
    HideLandingHints();
  } else {
    useGravity = true;
    surfaceMode = false;
    onConveyor = probe == 1;
  }
  UseThemeSoundSet();
  walkSpeed = kWalkSpeed;
  isPlacing = false;
}

void PlayerController::UseThemeSoundSet() {
  UseThemeFootsteps();
  if (foundation::ThemeContentCatalog* theme = foundation::ThemeContentCatalog::Instance())
    if (effectSource) effectSource->SetClip(theme->sounds().clipA);
}

void PlayerController::UseThemeFootsteps() {
  if (foundation::ThemeContentCatalog* theme = foundation::ThemeContentCatalog::Instance())
    footstepClips = theme->sounds().footstepClips;
}

void PlayerController::PlayFootstep() {
  if (footstepClips.empty() || !footstepSource) return;
  // The upper bound is exclusive, so the clip count itself is never used as an index.
  footstepSource->SetClip(
      footstepClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(footstepClips.size())))]);
  footstepSource->Play();
}

void PlayerController::ResetWalkSpeed() { walkSpeed = surfaceMode ? slowWalkFactor * kWalkSpeed : kWalkSpeed; }

void PlayerController::Update() {
  LevelManager* manager = LevelManager::Instance();
  if (!manager) return;
  if (manager->goalReached) {
    SetAnimatorBool(Anim::kGrounded, false);
    SetAnimatorBool(Anim::kWalking, false);
    SetAnimatorBool(Anim::kNearGround, false);
    return;
  }
  // Landing ends a plain fall: the scale ramp stops and the player counts as near the ground
  // without a probe.
  if (isGrounded && plainFall) {
    nearGround = true;
    plainFall = false;
    StopScaleRamp();
    SetAnimatorBool(Anim::kPlainFall, false);
  } else if (!isGrounded && !isTurning && !groundBelowOnTurn && !plainFall) {
    nearGround = GroundBelowProbe(false);
    if (nearGround) StopScaleRamp();
  }
  // The long-fall flag is held until the landing state is playing on layer 0.
  if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(Anim::kLandingState))
    SetAnimatorBool(Anim::kLongFall, false);
  SetAnimatorBool(Anim::kNearGround, nearGround);
  SetAnimatorBool(Anim::kGrounded, isGrounded);
  SetAnimatorBool(Anim::kWalking, isWalking);
  SetAnimatorBool(Anim::kStoppedAtLedge, stoppedAtLedge);
}

// Tells whether there is firm ground close below the body. Apart from the answer, a hit on a beam
// also changes the effect clip.
bool PlayerController::GroundBelowProbe(bool forTurn) {
  Vector2 p = body->position();
  Vector2 down = GravityDirection::ToVector2(LevelManager::Instance()->gravity);
  // The distance covered at walking speed in the landing time less its lead: a speed of 5 with
  // times of 0.4 and 0.1 looks 1.5 ahead.
  float reach = walkSpeed * (landTime - landLeadTime);
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(p, down, reach, groundMask);
  if (!hit) return false;
  engine::GameObject& other = hit.collider->gameObject();
  if (layers::IsOn(other, names::kBlockLayer)) {
    // During a turn a block does not count as ground; otherwise it counts only while it is
    // grounded itself.
    if (forTurn) return false;
    GravityBlock* block = other.GetComponent<GravityBlock>();
    return block && block->isGrounded;
  }
  if (layers::IsOn(other, names::kCarrierLayer)) {
    engine::Transform* parent = other.transform().parent();
    CarrierBlock* carrier = parent ? parent->GetComponent<CarrierBlock>() : nullptr;
    // A cracked carrier is not ground, but an object on that layer without a CarrierBlock on its
    // parent is.
    return !(carrier && carrier->IsCracked());
  }
  if (!layers::IsOn(other, names::kBeamLayer)) return true;
  // The beam's clip stays on the effect source until UseThemeSoundSet puts clipA back, as PlaceAt
  // does.
  if (foundation::ThemeContentCatalog* theme = foundation::ThemeContentCatalog::Instance())
    if (effectSource) effectSource->SetClip(theme->sounds().clipD);
  return true;
}

}  // namespace gameplay
