/*
 * Each handler drops contacts that are not the player's, then hands KillPlayer a sound choice and
 * the object to record.
 */
#include "gameplay/devices/kill_triggers.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider_2d.h"
#include "gameplay/devices/player_kill.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

void GuardedHazardTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!killing::IsPlayer(other)) return;
  PlayerController* player = other.GetComponentInParent<PlayerController>();
  // A player collider with no controller on it or above it cannot count as turning, so it is
  // killed.
  if (player && player->IsTurning()) return;
  engine::Transform* parent = transform().parent();
  // A trigger without a parent is recorded under itself.
  killing::KillPlayer(false, parent ? parent->gameObject() : gameObject());
}

void SimpleHazardTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!killing::IsPlayer(other)) return;
  killing::KillPlayer(true, gameObject());
}

void KillTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!killing::IsPlayer(other)) return;
  if (killSound) killSound->Play();
  killing::KillPlayer(true, gameObject());
}

}  // namespace gameplay
