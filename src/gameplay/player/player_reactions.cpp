// What happens to the player from outside its own walking: the start of a fall after a gravity
// turn, the short jump and the rotation onto the new floor, the landing, and the calls of devices,
// blocks, the goal and the level states.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/coroutine_delays.h"
#include "foundation/tweens/transform_tweens.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/layers.h"
#include "gameplay/level/landing_hint_markers.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/pause_menu_state.h"

namespace gameplay {

using engine::Vector2;
using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::ThemeContentCatalog;

namespace {
int Gravity() { return LevelManager::Instance()->gravity; }

// The member pointer picks which loaded list to copy. Without a theme catalog the result is empty,
// so a caller that assigns it to footstepClips drops the old clips too.
std::vector<engine::Ref<engine::AudioClip>> ThemeList(
    std::vector<engine::Ref<engine::AudioClip>> ThemeContentCatalog::LoadedLists::*list) {
  ThemeContentCatalog* theme = ThemeContentCatalog::Instance();
  if (!theme) return {};
  return theme->sounds().*list;
}
}  // namespace

void PlayerController::PlayTurnClip() {
  // The skip request is good for one call: it is used up here, and the next turn sounds again.
  if (skipTurnClip) {
    skipTurnClip = false;
    return;
  }
  int g = Gravity();
  // turnClips is indexed by gravity direction, so the order of its entries matters; a direction
  // without a clip stays silent.
  if (!turnSource || g < 0 || g >= static_cast<int>(turnClips.size())) return;
  turnSource->SetClip(turnClips[static_cast<size_t>(g)]);
  turnSource->Play();
}

// Runs only in FallingState, which calls it on entry. It stops the previous turn, moves the body
// clear of surfaces, picks one of four kinds of fall, and then starts a jump with a rotation, a
// rotation alone, or only a short delay.
void PlayerController::BeginFall() {
  LevelManager* manager = LevelManager::Instance();
  if (!manager->IsInState<FallingState>()) return;
  // A turn taken while the player travels through a portal: the jump and the rotation need the
  // player in the scene, so the whole start waits until it comes out.
  if (!enabled() || !gameObject().activeInHierarchy()) {
    fallOwed = true;
    return;
  }
  HideLandingHints();
  velocity = {0, 0};
  if (turnRoutine) StopCoroutine(turnRoutine);
  // With gravity off, as on a contact surface, the player does not fall; by now its velocity is
  // zeroed and a running turn is stopped.
  if (!useGravity) return;
  isWalking = false;
  walkSpeed = kWalkSpeed;
  // Both flags can outlast ReleaseMove, which gives gravity back but leaves them set, so a new
  // fall has to end the old move here.
  if (carried || hasMoveVelocity) ClearMoveTarget(false);
  // isWalking has to be cleared before this, because LeaveConveyor keeps the velocity and skips
  // the nudge for a walking player.
  if (onConveyor) LeaveConveyor();
  float reach = boxCollider->size().y + 0.01f + 0.1f;
  // Leaves a gap of 0.11 between box and surface: with halfHeight 0.4 the centre ends 0.51 away.
  // Gravity's side is tried first, then the opposite one.
  float offset = halfHeight + 0.01f + 0.1f;
  body->SetPosition(PlayerMoveHelper::SnapToSurface(manager->gravity, groundMask, body->position(), reach, offset));
  bool third = false;
  // The order of the cases is a priority: a gravity switch beats leaving a contact surface, and
  // both beat a pending turn. Only the pending turn probes for ground, and only it can show the
  // long fall.
  if (switchTurn) {
    nearGround = groundBelowOnTurn = plainFall = longFallAfterTurn = false;
  } else if (leftSurface) {
    plainFall = true;
    nearGround = groundBelowOnTurn = longFallAfterTurn = false;
  } else if (manager->gravityChangePending) {
    third = true;
    groundBelowOnTurn = GroundBelowProbe(true);
    longFallAfterTurn = !groundBelowOnTurn;
    plainFall = false;
  } else {
    plainFall = true;
    groundBelowOnTurn = longFallAfterTurn = false;
    // The ground went without a turn, say a carrier gave way under a walk that went on past its
    // ledge: the box may still rest on the ledge's corner by less than the ground rays' inset, where
    // no ray sees it and the fall cannot start. Clear it into the cell it falls through.
    body->SetPosition(PlayerMoveHelper::CellClamp(body->position(), halfWidth, 0.01f, manager->gravity));
  }
  SetAnimatorBool(Anim::kLongFall, third && longFallAfterTurn);
  SetAnimatorBool(Anim::kGroundBelowOnTurn, groundBelowOnTurn);
  SetAnimatorBool(Anim::kPlainFall, plainFall);
  gravityScale = rampStartScale;
  // A turn with no ground close below gets the jump first. BodyMoveFinished is not sent here,
  // because TurnJumpRoutine sends it once the jump is over.
  if (!switchTurn && !groundBelowOnTurn && manager->gravityChangePending) {
    turnRoutine = StartCoroutine(TurnJumpRoutine(manager->gravity, turnJumpTime));
    return;
  }
  // What reaches this branch is a fall without a turn: the player already stands along gravity, so
  // nothing rotates and only the forced move is ended after a short wait.
  if (!leftSurface && !switchTurn && (!groundBelowOnTurn || !manager->gravityChangePending)) {
    turnRoutine = StartCoroutine(foundation::CoroutineDelays::AfterShortWait({this, &PlayerController::EndForcedMove}));
    GameEventBus::TriggerEvent(GameEvent::BodyMoveFinished);
    return;
  }
  // Left for this point are a gravity switch, a left surface with no turn pending, and a turn with
  // ground close below: these rotate at once. The two flags are used up here so that they don't
  // shape the next fall.
  turnRoutine = StartCoroutine(RotateToGravityRoutine(manager->gravity));
  switchTurn = false;
  leftSurface = false;
  GameEventBus::TriggerEvent(GameEvent::BodyMoveFinished);
}

// Lifts the sprite, waits, then hands over to the rotation. It does not wait for the rotation, so
// BodyMoveFinished goes out while that may still be running.
engine::Coroutine PlayerController::TurnJumpRoutine(int direction, float wait) {
  if (spriteTransform) foundation::TweenExtensions::LocalMoveTo(*spriteTransform, 0, 0.2f, 0, 0.001f);
  GameEventBus::TriggerEvent(GameEvent::BodyMoveStarted);
  SetAnimatorBool(Anim::kHeld, isHeld);
  isGrounded = false;
  while (wait > 0) {
    // Time is taken off before yielding, so a wait shorter than one frame adds no frame. With wait
    // 0.05 and frames of 0.02 it yields twice.
    wait -= engine::Time::deltaTime();
    if (wait > 0) co_await engine::NextFrame();
  }
  longFallAfterTurn = false;
  isTurning = true;
  // Storing the rotation in turnRoutine lets a later BeginFall stop it in place of this finished
  // jump.
  turnRoutine = StartCoroutine(RotateToGravityRoutine(direction));
  GameEventBus::TriggerEvent(GameEvent::BodyMoveFinished);
}

engine::Coroutine PlayerController::RotateToGravityRoutine(int direction) {
  isTurning = true;
  Vector3 target = GravityDirection::ToRotation(direction);
  engine::Ref<foundation::TweenRotation> tween = &foundation::TweenExtensions::RotateTo(
      transform(), foundation::TweenBase::defaultEase, target.x, target.y, target.z, 0.05f);
  // The shorter way between 270 and 0 degrees.
  float from = std::nearbyint(tween->fromValue.z), to = std::nearbyint(tween->toValue.z);
  // Without this a turn from 0 to 270 would sweep three quarters of a circle; from 360 to 270 it
  // is a quarter. The next line does the same for 270 to 0, ending at 360.
  if (from == 0 && to == 270) tween->fromValue.z = 360;
  if (from == 270 && to == 0) tween->toValue.z = 360;
  // The reference turns null when the tween is gone, which ends the loop. Until then grounding is
  // cleared every frame, so the half-turned box does not count as standing.
  while (tween) {
    isGrounded = false;
    co_await engine::NextFrame();
  }
  if (isHeld) {
    GameEventBus::TriggerEvent(GameEvent::BodyMoveStarted);
    SetAnimatorBool(Anim::kHeld, isHeld);
  }
  isTurning = false;
  // The turned box may now straddle a grid line across the current gravity, so it is pushed back
  // into one cell.
  body->SetPosition(PlayerMoveHelper::CellClamp(body->position(), halfWidth, 0.01f, Gravity()));
}

// Called by FallingState before it changes to LandedState. It settles the body sideways, resets
// the fall's flags and animation, and for a player already marked dead looks for a block resting
// on its head.
void PlayerController::OnLanded() {
  LevelManager* manager = LevelManager::Instance();
  if (manager->playerFailed) return;
  if (!manager->goalReached) {
    if (effectSource) effectSource->Play();
    // On a contact surface the player keeps its own floor: a turn's "landing" must not push it
    // toward that floor by the difference between its half width and half height.
    if (!surfaceMode)
      body->SetPosition(PlayerMoveHelper::SnapToSurface(GravityDirection::Perpendicular(manager->gravity), groundMask,
                                                        body->position(), boxCollider->size().x + 0.01f,
                                                        halfWidth + 0.01f));
  }
  // Takes back the sprite lift that TurnJumpRoutine gave.
  if (!surfaceMode && spriteTransform) spriteTransform->SetLocalPosition({0, 0, 0});
  isWalking = nearGround = holdSettle = false;
  if (groundBelowOnTurn) {
    groundBelowOnTurn = false;
    SetAnimatorBool(Anim::kGroundBelowOnTurn, false);
  }
  SetAnimatorBool(Anim::kLongFall, false);
  if (manager->IsInState<PauseMenuState>() || !deathMarked) return;
  Vector3 up = transform().up();
  Vector2 head = body->position() + Vector2(up.x, up.y) * halfHeight;
  Vector2 against = GravityDirection::ToVector2(GravityDirection::Opposite(manager->gravity));
  int mask = layers::Mask(names::kBlockLayer);
  // Looks half a unit from the head against gravity. Only a block that is not sliding counts as
  // the killer.
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(head, against, 0.5f, mask);
  if (!hit) return;
  GravityBlock* block = hit.collider->gameObject().GetComponent<GravityBlock>();
  // The block component may sit on the collider's own object or on the one hit.transform names, so
  // both are tried.
  if (!block && hit.transform) block = hit.transform->GetComponent<GravityBlock>();
  if (!block || block->isSliding) return;
  // Die reads this flag to choose the sound, so it and the killer's details are set before the
  // event goes out.
  manager->hazardDeath = false;
  manager->killerName = hit.collider->gameObject().name();
  manager->killerPosition = hit.transform ? hit.transform->position().ToString() : names::kNoKillerPosition;
  GameEventBus::TriggerEvent(GameEvent::PlayerKilled);
}

void PlayerController::OnGravitySwitchUsed() {
  // Must be set before BeginFall, which then skips the jump and the ground probe. If BeginFall
  // returns early, the flag waits for the fall that does start.
  switchTurn = true;
  velocity = {0, 0};
  BeginFall();
}

void PlayerController::EnterSlowZone() {
  inSlowZone = true;
  velocityOverride = true;
  // Replaces the falling speed outright: gravity (0, -10) at scale 1 and factor 0.5 gives (0, -5).
  // A grounded player keeps its velocity.
  if (!isGrounded) velocity = engine::Physics2D::gravity() * gravityScale * slowFallFactor;
  if (surfaceMode) walkSpeed = slowWalkFactor * kWalkSpeed;
}

void PlayerController::LeaveSlowZone() {
  inSlowZone = false;
  velocityOverride = false;
  walkSpeed = kWalkSpeed;
}

void PlayerController::EnterConveyor(int direction, float speed) {
  footstepClips = ThemeList(&ThemeContentCatalog::LoadedLists::clipListB);
  onConveyor = true;
  externallyMoved = true;
  conveyorDirection = direction;
  conveyorSpeed = speed;
}

// Direction and speed stay stored after leaving, and the nudge needs them. externallyMoved is
// cleared 0.1 seconds later, so the ledge test stays off while the player comes clear.
void PlayerController::LeaveConveyor() {
  UseThemeFootsteps();
  onConveyor = false;
  if (!isWalking) velocity = {0, 0};
  NudgeOffConveyor(RightAxis() * static_cast<float>(conveyorDirection) * conveyorSpeed);
  StartCoroutine(ClearExternalRoutine());
}

void PlayerController::NudgeOffConveyor(Vector2 v) {
  if (isWalking || LevelManager::Instance()->gravityChangePending) return;
  Vector2 p = body->position();
  Vector2 c = PlayerMoveHelper::RoundToGrid(p.x, p.y);
  if (std::nearbyint(v.x) != 0)
    p.x = v.x > 0 ? c.x + halfWidth + 0.02f : c.x - halfWidth - 0.02f;
  else
    p.y = v.y > 0 ? c.y + halfWidth + 0.02f : c.y - halfWidth - 0.02f;
  body->SetPosition(p);
}

void PlayerController::EnterSurface(int direction) {
  footstepClips = ThemeList(&ThemeContentCatalog::LoadedLists::clipListC);
  surfaceMode = true;
  // With gravity off BeginFall returns early, so a turn does not pull the player from the surface.
  useGravity = false;
  surfaceDirection = direction;
  HideLandingHints();
}

void PlayerController::LeaveSurface() {
  UseThemeFootsteps();
  surfaceMode = false;
  useGravity = true;
  // Tells the next BeginFall to treat this as a plain fall, without a ground probe.
  leftSurface = true;
  // Sent only when gravity was turned away from the surface while the player was on it.
  if (Gravity() != surfaceDirection) GameEventBus::TriggerEvent(GameEvent::GravityTurnFinished);
}

void PlayerController::EnterCarrier() {
  externallyMoved = true;
  footstepClips = ThemeList(&ThemeContentCatalog::LoadedLists::clipListD);
}

// Uses the same footsteps as EnterCarrier but lets the ledge test run again.
void PlayerController::StayOnCarrier() {
  externallyMoved = false;
  footstepClips = ThemeList(&ThemeContentCatalog::LoadedLists::clipListD);
}

void PlayerController::RestoreFootsteps() { UseThemeFootsteps(); }

void PlayerController::EnterBeam() {
  if (ThemeContentCatalog* theme = ThemeContentCatalog::Instance())
    if (effectSource) effectSource->SetClip(theme->sounds().clipD);
  footstepClips = ThemeList(&ThemeContentCatalog::LoadedLists::clipListE);
}

void PlayerController::LeaveBeam() { UseThemeSoundSet(); }

// Ends a carry or a timed move. After a timed move externallyMoved holds for another 0.1 seconds;
// otherwise it drops at once.
void PlayerController::ClearMoveTarget(bool settleHold) {
  useGravity = true;
  forceGrounded = false;
  carried = false;
  holdSettle = settleHold;
  isGrounded = false;
  if (hasMoveVelocity) {
    hasMoveVelocity = false;
    StartCoroutine(ClearExternalRoutine());
  } else {
    externallyMoved = false;
  }
  moveVelocity = {100, 100};
}

engine::Coroutine PlayerController::ClearExternalRoutine() {
  co_await engine::WaitForSeconds(0.1f);
  externallyMoved = false;
}

// Gives gravity back without ending the move: carried and hasMoveVelocity stay set until
// ClearMoveTarget.
void PlayerController::ReleaseMove() {
  useGravity = true;
  forceGrounded = false;
  if (!hasMoveVelocity) externallyMoved = false;
}

void PlayerController::StartCarry(bool external, bool grounded) {
  useGravity = false;
  carried = true;
  forceGrounded = grounded;
  if (external) {
    externallyMoved = true;
    // No ledge test runs while the player is moved from outside, so an old result would otherwise
    // linger.
    ledgeAhead = false;
  }
}

void PlayerController::SetMoveVelocity(Vector2 v) {
  useGravity = false;
  hasMoveVelocity = true;
  moveVelocity = v;
  externallyMoved = true;
  ledgeAhead = false;
}

void PlayerController::ClampToCell() {
  body->SetPosition(PlayerMoveHelper::CellClamp(body->position(), halfWidth, 0.01f, Gravity()));
}

void PlayerController::EnterGoal() {
  // From here on FallingState ignores a death.
  reachedGoal = true;
  if (spriteTransform) spriteTransform->SetLocalPosition({0, 0, 0});
}

void PlayerController::Die() {
  deathMarked = true;
  // Gravity goes off together with the collider; otherwise the body would drop through the floor
  // during the animation.
  useGravity = false;
  isWalking = false;
  if (boxCollider) boxCollider->SetEnabled(false);
  velocity = {0, 0};
  if (spriteTransform) spriteTransform->SetLocalPosition(spriteRestPosition);
  if (animator) animator->SetTrigger(Anim::kDie);
  if (deathSource && deathClips.size() >= 2) {
    // Entry 1 is for a hazard, entry 0 for other deaths, so hazardDeath must be set before this
    // call.
    deathSource->SetClip(deathClips[LevelManager::Instance()->hazardDeath ? 1 : 0]);
    deathSource->Play();
  }
}

void PlayerController::Celebrate() {
  if (animator) animator->SetTrigger(Anim::kCelebrate);
  if (spriteTransform) spriteTransform->SetLocalPosition({0, 0.05f, 0});
  useGravity = false;
  isWalking = false;
  if (boxCollider) boxCollider->SetEnabled(false);
  if (winSource) winSource->Play();
  StartCoroutine(CelebrateRoutine());
}

engine::Coroutine PlayerController::CelebrateRoutine() {
  co_await engine::WaitForSeconds(celebrateAnimation ? celebrateAnimation->length() : 0.0f);
  // Time freezes only after the clip's length has passed, or at once when no clip is set.
  engine::Time::SetTimeScale(0);
  LevelManager::Instance()->levelCompleted = false;
  GameEventBus::TriggerEvent(GameEvent::LevelCompleteCleared);
}

}  // namespace gameplay
