/*
 * Recognises the player by tag and carries out a kill by recording it in the level manager, then
 * raising the event. Without a level manager the record is skipped but the event still goes out.
 */
#include "gameplay/devices/player_kill.h"

#include "engine/core/transform.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/level/level_manager.h"

namespace gameplay::killing {

bool IsPlayer(const engine::Collider2D& collider) {
  if (collider.CompareTag(names::kPlayerTag)) return true;
  engine::Rigidbody2D* body = collider.attachedRigidbody();
  // Catches a collider on an untagged child whose body sits on the tagged object.
  return body && body->CompareTag(names::kPlayerTag);
}

bool IsPlayer(const engine::GameObject& object) {
  return object.CompareTag(names::kPlayerTag) || object.transform().root().CompareTag(names::kPlayerTag);
}

void RaisePlayerKilled() { foundation::GameEventBus::TriggerEvent(foundation::GameEvent::PlayerKilled); }

void KillPlayer(bool hazardDeath) {
  if (LevelManager* manager = LevelManager::Instance()) manager->hazardDeath = hazardDeath;
  RaisePlayerKilled();
}

void KillPlayer(bool hazardDeath, const engine::GameObject& killer) {
  // Name and position are stored as values here, so the record does not depend on the killer
  // staying alive.
  if (LevelManager* manager = LevelManager::Instance()) {
    manager->hazardDeath = hazardDeath;
    manager->killerName = killer.name();
    manager->killerPosition = killer.transform().position().ToString();
  }
  RaisePlayerKilled();
}

}  // namespace gameplay::killing
