/*
 * Moves a body by its own sweep and decides what counts as ground. Each fixed step goes from
 * PhysicsStep to CastAndMove, which shortens the move before passing it to the rigidbody. Events
 * start and stop coroutines that change gravityScale, and the next step reads that scale.
 * CheckGround is a separate query for subclasses and callers, and it may also shift the body
 * toward the grid.
 */
#include "gameplay/gravity/gravity_body.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/layers.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
/// A normal component rounded to one decimal, halves to even, in double precision.
double RoundTenth(float v) { return std::nearbyint(static_cast<double>(v) * 10.0) / 10.0; }

}  // namespace

void GravityBody::OnEnable() {
  body = GetComponent<engine::Rigidbody2D>();
  GameEventBus::StartListening(GameEvent::BodyMoveStarted, {this, &GravityBody::ToggleHold});
  GameEventBus::StartListening(GameEvent::BodyMoveFinished, {this, &GravityBody::StartScaleRamp});
  GameEventBus::StartListening(GameEvent::GravityBodyNotice, {this, &GravityBody::StopScaleRamp});
}

// Mirrors OnEnable pair by pair; a listener left behind would still be called while the body is
// disabled.
void GravityBody::OnDisable() {
  GameEventBus::StopListening(GameEvent::BodyMoveStarted, {this, &GravityBody::ToggleHold});
  GameEventBus::StopListening(GameEvent::BodyMoveFinished, {this, &GravityBody::StartScaleRamp});
  GameEventBus::StopListening(GameEvent::GravityBodyNotice, {this, &GravityBody::StopScaleRamp});
}

// Reads the collision mask for the object's present layer, so it must be called again after the
// layer changes.
void GravityBody::BuildContactFilter() {
  contactFilter = engine::ContactFilter2D();
  contactFilter.useTriggers = false;
  contactFilter.SetLayerMask(engine::Physics2D::GetLayerCollisionMask(gameObject().layer()));
}

void GravityBody::SetRamp(const TuningTriple& triple) {
  rampStartScale = triple.rampStartScale;
  rampTargetScale = triple.rampTargetScale;
  rampDuration = triple.rampDuration;
}

void GravityBody::PhysicsStep() {
  // Sets the velocity instead of adding to it, so a fall has a steady speed unless gravityScale
  // changes. Gravity 5.5 at scale 1 moves 0.11 units in a 0.02 second step.
  if (useGravity && !isHeld && !velocityOverride) velocity = engine::Physics2D::gravity() * gravityScale;
  Vector2 move = velocity * engine::Time::deltaTime();
  CastAndMove(move, -velocity.normalized());
}

void GravityBody::CastAndMove(Vector2 move, Vector2 expectedNormal) {
  float distance = move.magnitude();
  if (distance <= 0.001f) return;
  // Looks one skin further than the move, so a surface just past its end still shortens it. For a
  // move of 0.11, a surface at 0.115 is found and the body goes 0.105.
  int count = body->Cast(move, contactFilter, hitBuffer, distance + kSkin);
  hitList.assign(hitBuffer.begin(), hitBuffer.begin() + std::min(count, kHitCapacity));
  for (const engine::RaycastHit2D& hit : hitList) {
    // Keeps surfaces that face the motion. Falling down expects (0, 1): a floor matches, while a
    // side wall with normal (1, 0) matches neither component and cannot stop the fall.
    bool facing = RoundTenth(hit.normal.x) == static_cast<double>(expectedNormal.x) ||
                  RoundTenth(hit.normal.y) == static_cast<double>(expectedNormal.y);
    if (!facing) continue;
    if (hit.transform && transform().Find(hit.transform->gameObject().name()) != nullptr) continue;
    if (hit.distance <= 0.001f) continue;
    // The result may be negative: a hit at 0.005 gives -0.005, which backs the body off to restore
    // the gap.
    distance = std::min(distance, hit.distance - kSkin);
  }
  body->MovePosition(body->position() + move.normalized() * distance);
}

void GravityBody::StartScaleRamp() {
  // Drops finished handles so the list does not grow; those kept let StopScaleRamp end each ramp
  // still running.
  std::erase_if(ramps_, [](const engine::CoroutineHandle& h) { return !h.IsRunning(); });
  ramps_.push_back(StartCoroutine(ScaleLerpRoutine()));
}

void GravityBody::StopScaleRamp() {
  for (const engine::CoroutineHandle& ramp : ramps_) StopCoroutine(ramp);
  ramps_.clear();
  gravityScale = baseGravityScale;
}

engine::Coroutine GravityBody::ScaleLerpRoutine() {
  // Copies the settings, so a later SetRamp affects only ramps started after it. The ramp begins
  // at the present scale, and a duration of 0 skips the loop and sets the target at once.
  float start = gravityScale, target = rampTargetScale, duration = rampDuration, elapsed = 0;
  while (elapsed < duration) {
    gravityScale = engine::Mathf::Lerp(start, target, elapsed / duration);
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  gravityScale = target;
}

// The first ray that hits something other than `ignore` settles the answer; later hits are not
// looked at.
bool GravityBody::CheckGround(const engine::Collider2D* ignore, int mask, int snapAxis, engine::Vector3 origin,
                              float halfWidth) {
  Hits3 hits = CastThreeRaysAlongGravity(mask, {origin.x, origin.y}, halfWidth, kSkin);
  const bool isPlayer = gameObject().CompareTag(names::kPlayerTag);
  const bool onBlockLayer = layers::IsOn(gameObject(), names::kBlockLayer);
  for (const engine::RaycastHit2D& hit : hits) {
    engine::Collider2D* collider = hit.collider.Get();
    if (!hit || collider == ignore) continue;
    engine::GameObject& other = collider->gameObject();
    if (onBlockLayer && layers::IsOn(other, names::kBlockLayer)) {
      GravityBlock* block = other.GetComponent<GravityBlock>();
      // A block lying on a block that is still falling is not grounded, so the upper one does not
      // settle early.
      if (block && !block->isGrounded) return false;
    }
    if (!isPlayer) {
      Vector2 p = body->position();
      if (std::fmod(p.x, 1.0f) != 0 || std::fmod(p.y, 1.0f) != 0) {
        Vector2 target(engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.y));
        if (snapAxis == 0) target.y = p.y;
        if (snapAxis == 1) target.x = p.x;
        // Closes a tenth of the remaining distance per call: x 2.4 moves to 2.36 on its way to 2.
        body->SetPosition(Vector2::Lerp(p, target, 0.1f));
      }
      return true;
    }
    if (!layers::IsOn(other, names::kBlockLayer)) return true;
    GravityBlock* block = other.GetComponent<GravityBlock>();
    if (block && (block->isGrounded || block->isSliding)) return true;
    // For the player, a block that is neither grounded nor sliding holds only while no gravity
    // change is pending.
    return !LevelManager::Instance()->gravityChangePending;
  }
  return false;
}

bool GravityBody::IsOutsideLevelBounds(float x, float y) {
  foundation::GameManager* game = foundation::GameManager::Instance();
  // Without a game manager the level spans -8 to 8 across and -11 to 12 upward.
  Vector2 max = game ? game->BoundsMax() : Vector2(8, 12);
  Vector2 min = game ? game->BoundsMin() : Vector2(-8, -11);
  return x > max.x || x < min.x || y > max.y || y < min.y;
}

// Replaces the base step without calling it, so this body does not sweep or move itself here.
void OutOfBoundsBody::PhysicsStep() {
  engine::Vector3 p = transform().position();
  if (IsOutsideLevelBounds(p.x, p.y)) engine::Destroy(gameObject());
}

}  // namespace gameplay
