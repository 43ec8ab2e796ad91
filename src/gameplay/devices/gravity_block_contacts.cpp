// The gravity block's contacts: its landing sound, carrying and pushing the player, and killing
// the player when it comes down on it or squeezes it against something.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/landed_state.h"
#include "gameplay/states/level_failed_state.h"

namespace gameplay {

using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
/// How far the squeeze rays look past the block's face.
constexpr float kSqueezeReach = 0.5f;

PlayerController* PlayerOf(engine::Collision2D& c) {
  return c.gameObject ? c.gameObject->GetComponent<PlayerController>() : nullptr;
}

bool IsPlayer(engine::Collision2D& c) { return c.gameObject && c.gameObject->CompareTag(names::kPlayerTag); }
}  // namespace

// Casts three parallel rays along v, from the middle of the face and from near both its ends, and
// needs at least two hits on a single ray. One hit alone is no squeeze: the player with nothing
// behind it within reach still has room.
bool GravityBlock::SqueezeTest(Vector2 v) const {
  const int d = GravityDirection::DirectionIndex(v);
  const Vector2 p = GetTargetPoint(d);
  const engine::Vector3 e = boxCollider->bounds().extents;
  // The outer rays are spread across the push, along y for a horizontal one, and stay 0.01 inside
  // the face's edges so that they do not graze what lies flush beside the block. A half extent of
  // 0.5 gives offsets of 0.49 either way.
  const Vector2 inset = (d == GravityDirection::kRight || d == GravityDirection::kLeft) ? Vector2(0, e.y - 0.01f)
                                                                                        : Vector2(e.x - 0.01f, 0);
  for (Vector2 from : {p, p - inset, p + inset})
    if (engine::Physics2D::RaycastAll(from, v, kSqueezeReach, squeezeMask).size() > 1) return true;
  return false;
}

// The level manager's record of the death is filled in before the event is raised, so listeners
// find this block's name and position already there.
void GravityBlock::KillPlayer() {
  LevelManager* manager = LevelManager::Instance();
  manager->hazardDeath = false;
  manager->killerName = gameObject().name();
  manager->killerPosition = transform().position().ToString();
  GameEventBus::TriggerEvent(GameEvent::PlayerKilled);
}

void GravityBlock::CarryPlayer(PlayerController& carried) {
  if (isMoving) {
    carried.useGravity = false;
    carried.hasMoveVelocity = true;
    // The speed is one over the duration, so a move of 0.5 seconds hands over 2 units per second,
    // which makes one unit over the whole move.
    carried.moveVelocity = moveDirection * moveSpeed;
    carried.externallyMoved = true;
    carried.ledgeAhead = carried.stoppedAtLedge = false;
  } else {
    // No velocity is handed over on this path, only flags; forceGrounded goes back to false when
    // the block is driven without sliding.
    carried.useGravity = false;
    carried.carried = true;
    carried.forceGrounded = isSliding;
    if (isDriven) {
      carried.externallyMoved = true;
      carried.ledgeAhead = carried.stoppedAtLedge = false;
    }
  }
}

void GravityBlock::OnCollisionEnter2D(engine::Collision2D& c) {
  if (isFrozen && !collideWhileFrozen) return;
  LevelManager* manager = LevelManager::Instance();
  if (!IsPlayer(c)) {
    if (manager->IsInState<LevelFailedState>() || !c.gameObject || !c.collider) return;
    if (c.gameObject->CompareTag(names::kBlockContactTag) && isGrounded && IsRestingOnDefault(*c.collider, false)) {
      if (audioSource) audioSource->SetClip(landClip);
      PlayLandingSound();
    }
    return;
  }
  PlayerController* contact = PlayerOf(c);
  if (!contact || !c.collider) return;
  // Tested before the block can take the player on, so a player underneath is killed and not
  // carried. The falling state is left out because the stay handler marks the death there.
  if (!manager->IsInState<FallingState>() && IsRestingOn(*c.collider, false, contact->ledgeAhead)) {
    KillPlayer();
    return;
  }
  // A player already held is kept. A block in a timed move takes on a player touched from any
  // side; otherwise the player has to stand on the block.
  if (!player && (IsRestingOnDefault(*c.collider, true) || isMoving)) player = contact;
  if ((isMoving || isSliding || isDriven) && player) {
    CarryPlayer(*player);
    if (SqueezeTest(moveDirection)) KillPlayer();
  }
}

void GravityBlock::OnCollisionStay2D(engine::Collision2D& c) {
  if (isFrozen && !collideWhileFrozen) return;
  if (!IsPlayer(c) || !c.collider) return;
  PlayerController* contact = PlayerOf(c);
  if (!contact) return;
  LevelManager* manager = LevelManager::Instance();
  // In the landed state only the crush test runs; carrying, squeezing and nudging are skipped.
  if (manager->IsInState<LandedState>()) {
    if (IsRestingOn(*c.collider, false, contact->ledgeAhead)) KillPlayer();
    return;
  }
  // During a fall the death is only marked on the player; the kill event is not raised from here.
  if (manager->IsInState<FallingState>()) {
    if (IsRestingOnDefault(*c.collider, false)) {
      manager->hazardDeath = false;
      contact->deathMarked = true;
    }
    return;
  }
  if (!player && IsRestingOnDefault(*c.collider, true)) player = contact;
  if ((isMoving || isSliding || isDriven) && player) {
    CarryPlayer(*player);
    if (SqueezeTest(moveDirection)) {
      KillPlayer();
      return;
    }
  }
  // One nudge per settled move: the flag survives while the player stands on top and is used up by
  // the first contact from elsewhere.
  if (justSettled && !IsRestingOnDefault(*c.collider, true)) {
    contact->NudgeOffConveyor(moveDirection);
    justSettled = false;
  }
}

}  // namespace gameplay
