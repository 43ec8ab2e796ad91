/*
 * Moves a block through one of several modes, held as flags: resting, falling, sliding after
 * TryPush, moving for a set time after TryMove, driven after SetDrive, or frozen. PhysicsStep
 * reads the flags in a fixed order, sets velocity or position for the mode and then hands over to
 * GravityBody::PhysicsStep, which it skips for held or frozen blocks. TryPush and TryMove refuse a
 * block that is frozen or already under way, so the two do not overlap. Gravity events cut a
 * motion short or snap the block to whole cells, and BlockSettled tells listeners that a timed
 * move has ended.
 */
#include "gameplay/devices/gravity_block.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "foundation/tuning/remote_tuning.h"
#include "gameplay/content_names.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/landed_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/pause_menu_state.h"

namespace gameplay {

using engine::RigidbodyConstraints2D;
using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
Vector2 CellOffset() {
  foundation::GameManager* game = foundation::GameManager::Instance();
  return game ? game->CellOffset() : Vector2(0.5f, 0.5f);
}

/// Whether the position has reached or passed the target along the direction of motion.
bool Reached(Vector2 p, Vector2 target, Vector2 direction) {
  switch (GravityDirection::DirectionIndex(direction)) {
    case GravityDirection::kDown:
      return p.y <= target.y;
    case GravityDirection::kRight:
      return p.x >= target.x;
    case GravityDirection::kUp:
      return p.y >= target.y;
    default:
      return p.x <= target.x;
  }
}
}  // namespace

void GravityBlock::Describe(engine::TypeInfo<GravityBlock>& type) {
  type.Field("groundMask", &GravityBlock::groundMask)
      .Field("squeezeMask", &GravityBlock::squeezeMask)
      .Field("spriteRenderer", &GravityBlock::spriteRenderer)
      .Field("audioSource", &GravityBlock::audioSource)
      .Method("StopMove", &GravityBlock::StopMove)
      .Method("Freeze", &GravityBlock::Freeze)
      .Method("ClearDrive", &GravityBlock::ClearDrive)
      .Method("HideForCarrier", &GravityBlock::HideForCarrier)
      .Method("ShowForCarrier", &GravityBlock::ShowForCarrier)
      .Method("PlayLandingSound", &GravityBlock::PlayLandingSound)
      .Method("LandOnBeam", &GravityBlock::LandOnBeam);
}

void GravityBlock::Awake() {
  SetRamp(TuningTriple::FromArray(foundation::RemoteTuning::GetBlockTuning()));
  boxCollider = GetComponent<engine::BoxCollider2D>();
  engine::Vector3 extents = boxCollider->bounds().extents;
  halfHeight = extents.y;
  halfWidth = extents.x;
  if (foundation::ThemeContentCatalog* theme = foundation::ThemeContentCatalog::Instance())
    landClip = theme->blockClip();
}

void GravityBlock::Start() {
  BuildContactFilter();
  // Clears isFrozen too, so HideForCarrier has to come after Start, or the hidden block would be
  // let loose.
  isFrozen = isDriven = isSliding = isMoving = false;
  isGrounded = true;
  useGravity = true;
  player = nullptr;
  ApplyConstraints(CurrentGravity());
}

void GravityBlock::OnEnable() {
  GravityBody::OnEnable();
  GameEventBus::StartListening(GameEvent::GravityChanged, {this, &GravityBlock::OnGravityChanged});
  GameEventBus::StartListening(GameEvent::GravitySetNotice, {this, &GravityBlock::SnapToGrid});
  GameEventBus::StartListening(GameEvent::BlockLanded, {this, &GravityBlock::FadeLandingVolume});
  GameEventBus::StartListening(GameEvent::BlocksRestartNotice, {this, &GravityBlock::ResetLandingVolume});
}

void GravityBlock::OnDisable() {
  GravityBody::OnDisable();
  GameEventBus::StopListening(GameEvent::GravityChanged, {this, &GravityBlock::OnGravityChanged});
  GameEventBus::StopListening(GameEvent::GravitySetNotice, {this, &GravityBlock::SnapToGrid});
  GameEventBus::StopListening(GameEvent::BlockLanded, {this, &GravityBlock::FadeLandingVolume});
  GameEventBus::StopListening(GameEvent::BlocksRestartNotice, {this, &GravityBlock::ResetLandingVolume});
}

void GravityBlock::ApplyConstraints(int gravity) {
  // Only the gravity axis stays free.
  if (gravity == GravityDirection::kRight || gravity == GravityDirection::kLeft)
    body->SetConstraints(RigidbodyConstraints2D::FreezeAll & ~RigidbodyConstraints2D::FreezePositionX);
  else if (gravity == GravityDirection::kDown || gravity == GravityDirection::kUp)
    body->SetConstraints(RigidbodyConstraints2D::FreezeAll & ~RigidbodyConstraints2D::FreezePositionY);
}

Vector2 GravityBlock::GetTargetPoint(int d) const {
  // Ground and push probes start from this point, kSkin beyond the face on side d, so that they
  // begin clear of the block's own box.
  return GetBodySidePoint(*boxCollider, *body, d) + GravityDirection::ToVector2(d) * kSkin + CellOffset();
}

void GravityBlock::PhysicsStep() {
  LevelManager* manager = LevelManager::Instance();
  if (manager->inputBlocked || manager->goalReached || manager->IsInState<PauseMenuState>()) return;
  // Held bodies wait out the player's turn jump where they are.
  if (isHeld) return;
  if (isFrozen) {
    isGrounded = true;
    if (gravityScale != 1) StopScaleRamp();
    velocity = {0, 0};
    velocityOverride = true;
    return;
  }
  const int gravity = manager->gravity;
  if (isMoving || isSliding || pushedByPiston) {
    isGrounded = false;
  } else {
    engine::Vector2 target = GetTargetPoint(gravity);
    engine::Vector3 origin(target.x, target.y, 0);
    isGrounded = isDriven ? CheckGround(boxCollider.Get(), groundMask, driveAxis, origin, halfWidth)
                          : CheckGround(boxCollider.Get(), groundMask, origin, halfWidth);
    if (isGrounded) {
      if (gravityScale != 1) StopScaleRamp();
      velocity = {0, 0};
      velocityOverride = true;
      if (isDriven && !DriveBlocked()) velocity = driveVelocity;
    }
  }

  const float speed = isMoving ? moveSpeed : (isSliding ? kSlideSpeed : 0.0f);
  if (isMoving || isSliding) {
    velocityOverride = true;
    velocity = moveDirection * speed;
    // A step can overshoot, so the block is put back on the target: moving right to x = 4 and now
    // at 4.1, it is set to 4, and the equality test then zeroes velocity. isSliding stays set
    // after that until another call, such as StopMove, clears it.
    if (Reached(body->position(), moveTarget, moveDirection)) body->SetPosition(moveTarget);
    if (body->position() == moveTarget) velocity = {0, 0};
  }

  engine::Vector3 p = transform().position();
  if (IsOutsideLevelBounds(p.x, p.y)) {
    engine::Destroy(gameObject());
    return;
  }

  if (player) {
    if (!player->boxCollider || (!IsRestingOnDefault(*player->boxCollider, true) && !isMoving)) {
      player->ClearMoveTarget(isDriven);
      player = nullptr;
    } else if (isSliding) {
      // Carry the player ahead of the pushed face.
      Vector2 dir = moveDirection;
      // This picks the axis of motion. Pushed right, dir and a are (1, 0): the player's x becomes
      // q.x + h + kSkin, just ahead of the face, while its y stays pp.y.
      Vector2 a(std::fabs(dir.x), std::fabs(dir.y));
      Vector2 q = GetTargetPoint(GravityDirection::DirectionIndex(dir)) + velocity * engine::Time::deltaTime();
      Vector2 pp = player->body->position();
      float h = player->halfHeight;
      player->body->SetPosition(
          {pp.x * a.y + q.x * a.x + dir.x * (h + kSkin), q.y * a.y + pp.y * a.x + dir.y * (h + kSkin)});
    }
  }

  // In free fall the coordinate across gravity is rounded, so the block keeps to one column:
  // falling down at x = 2.98 it goes to 3 and y is left alone. The comparison avoids setting a
  // position that would not change.
  if (!isGrounded && !isSliding && !isMoving) {
    Vector2 q = body->position();
    if (GravityDirection::IsVertical(gravity))
      q.x = static_cast<float>(engine::Mathf::RoundToInt(q.x));
    else
      q.y = static_cast<float>(engine::Mathf::RoundToInt(q.y));
    if (!(q.x == body->position().x && q.y == body->position().y)) body->SetPosition(q);
  }

  GravityBody::PhysicsStep();
  velocityOverride = false;
}

bool GravityBlock::DriveBlocked() const {
  Vector2 n = driveVelocity.normalized();
  Vector2 from = GetBodySidePointToward(*boxCollider, *body, n) + n * kSkin + CellOffset();
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, n, kSkin, groundMask);
  if (!hit) return false;
  engine::GameObject& other = hit.collider->gameObject();
  if (other.name().find(names::kBlockNameMarker) == std::string::npos) return true;
  GravityBlock* block =
      hit.transform ? hit.transform->GetComponent<GravityBlock>() : other.GetComponent<GravityBlock>();
  // Another driven block ahead does not count as an obstacle, so a row of them can travel
  // together; a block at rest does, as does whatever lacks the name marker.
  return !(block && block->isDriven);
}

// Starts a slide at kSlideSpeed toward the target, if three short rays find nothing ahead. The
// target must lie in direction dir, since Reached tests along that axis. A refused push returns
// false and changes nothing.
bool GravityBlock::TryPush(int dir, bool pistonFlag, float targetX, float targetY) {
  if (isFrozen || isSliding || isMoving) return false;
  for (const engine::RaycastHit2D& hit : CastThreeRays(dir, groundMask, GetTargetPoint(dir), halfWidth, kSkin))
    if (hit.collider) return false;
  isGrounded = false;
  isSliding = true;
  isDriven = false;
  pushedByPiston = pistonFlag;
  moveDirection = GravityDirection::ToVector2(dir);
  moveTarget = {targetX, targetY};
  velocity = {0, 0};
  return true;
}

engine::CoroutineHandle GravityBlock::TryMove(int dir, float targetX, float targetY, float duration, float startX,
                                              float startY) {
  if (isFrozen || isSliding || isMoving) return {};
  for (const engine::RaycastHit2D& hit : CastThreeRays(dir, groundMask, GetTargetPoint(dir), halfWidth, kSkin))
    if (hit.collider) return {};
  // A startX near kStayPut means that the block sets out from where it is; a smaller value moves
  // it to the start point first, after the rays have tested the old place.
  if (startX < kStayPut - 1) body->SetPosition({startX, startY});
  const Vector2 remembered = velocity;
  pushedByPiston = false;
  isGrounded = false;
  isSliding = false;
  isMoving = true;
  isDriven = false;
  moveDirection = GravityDirection::ToVector2(dir);
  moveTarget = {targetX, targetY};
  // One cell in the given time: a duration of 0.25 gives speed 4. The duration must be above 0.
  moveSpeed = 1 / duration;
  settleRoutine_ = StartCoroutine(SettleRoutine(duration, remembered));
  return settleRoutine_;
}

// Ends a timed move by the clock, not by arrival: PhysicsStep does the travelling, and when time
// is up the block is set on the exact target. isMoving is cleared and the position set before
// BlockSettled goes out, so that listeners that recount find the block at rest.
engine::Coroutine GravityBlock::SettleRoutine(float duration, Vector2 rememberedVelocity) {
  float elapsed = 0;
  while (elapsed < duration) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  isMoving = false;
  useGravity = true;
  body->SetPosition(moveTarget);
  velocity = rememberedVelocity;
  justSettled = true;
  GameEventBus::TriggerEvent(GameEvent::BlockSettled);
}

void GravityBlock::StopMove() {
  if (!body) return;
  if (player) {
    player->useGravity = true;
    player->forceGrounded = false;
    if (!player->hasMoveVelocity) player->externallyMoved = false;
    player = nullptr;
  }
  velocity = {0, 0};
  useGravity = true;
  isSliding = isMoving = pushedByPiston = false;
}

void GravityBlock::Freeze() {
  isFrozen = true;
  isGrounded = true;
  boxCollider->SetSize({1, 1});
  velocity = {0, 0};
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Discrete);
}

void GravityBlock::SetDrive(int axis, Vector2 v) {
  isDriven = true;
  isSliding = false;
  driveVelocity = v;
  driveAxis = axis;
  // Axis 1 is horizontal and other values vertical, so a drive of (-2, 0) on axis 1 gives
  // direction (-1, 0).
  moveDirection = axis == 1 ? Vector2(engine::Mathf::Sign(v.x), 0) : Vector2(0, engine::Mathf::Sign(v.y));
}

void GravityBlock::HideForCarrier() {
  // Frozen as well as without a collider: PhysicsStep then stops before the ground probe, and the
  // block does not fall out of the carrier.
  isFrozen = true;
  boxCollider->SetEnabled(false);
}

void GravityBlock::ShowForCarrier() {
  isFrozen = false;
  boxCollider->SetEnabled(true);
}

void GravityBlock::PlayLandingSound() {
  // BlockLanded makes the listening blocks lower their volume, so a run of landings grows quieter
  // until BlocksRestartNotice brings it back to full.
  GameEventBus::TriggerEvent(GameEvent::BlockLanded);
  if (audioSource) audioSource->Play();
}

void GravityBlock::LandOnBeam() {
  if (foundation::ThemeContentCatalog* theme = foundation::ThemeContentCatalog::Instance())
    if (audioSource) audioSource->SetClip(theme->sounds().clipD);
  PlayLandingSound();
}

void GravityBlock::OnGravityChanged() {
  LevelManager* manager = LevelManager::Instance();
  if (player) {
    player->ClearMoveTarget(false);
    player = nullptr;
  }
  isDriven = false;
  if (manager->gravityChangePending) {
    // True unless the new gravity points straight against the motion: a slide to the right is
    // ended by gravity down, up or right, and goes on under gravity left.
    const bool along = manager->gravity != GravityDirection::Opposite(GravityDirection::DirectionIndex(moveDirection));
    if (isSliding && !isFrozen && along) StopMove();
    if (isMoving && along) {
      // Stopping the routine also means that BlockSettled is not raised for this move, so the
      // block is placed on its target here.
      if (settleRoutine_) StopCoroutine(settleRoutine_);
      isMoving = false;
      body->SetPosition(moveTarget);
    }
  }
  ApplyConstraints(manager->gravity);
}

void GravityBlock::SnapToGrid() {
  if (isFrozen) return;
  const int against = GravityDirection::Opposite(CurrentGravity());
  // A motion straight against gravity is left to finish, by the same rule as in OnGravityChanged;
  // rounding its position would throw the block off its path.
  if ((isSliding || isMoving) && GravityDirection::DirectionIndex(moveDirection) == against) return;
  velocity = {0, 0};
  isDriven = false;
  Vector2 p = body->position();
  body->SetPosition(
      Vector2(static_cast<float>(engine::Mathf::RoundToInt(p.x)), static_cast<float>(engine::Mathf::RoundToInt(p.y))));
}

void GravityBlock::FadeLandingVolume() {
  if (audioSource && audioSource->volume() > kQuietestVolume)
    audioSource->SetVolume(audioSource->volume() - kVolumeStep);
}

void GravityBlock::ResetLandingVolume() {
  if (audioSource) audioSource->SetVolume(1.0f);
}

}  // namespace gameplay
