/*
 * The player's entry is judged by the look of the beam that Start finds on the parent, and a
 * deadly entry goes on to KillPlayer.
 */
#include "gameplay/devices/hazard_trigger.h"

#include "engine/core/transform.h"
#include "gameplay/devices/laser_beam.h"
#include "gameplay/devices/player_contact.h"
#include "gameplay/devices/player_kill.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/falling_state.h"

namespace gameplay {

void HazardTrigger::Start() {
  engine::Transform* parent = transform().parent();
  beam = parent ? parent->GetComponent<LaserBeam>() : nullptr;
}

void HazardTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  PlayerController* player = PlayerOfCollider(other);
  // Without a beam on the parent there is no rule to apply, so the contact is ignored.
  if (!player || !beam) return;
  const bool deadly = beam->Variant() ? !player->isTurning && !player->longFallAfterTurn
                                      : LevelManager::Instance()->IsInState<FallingState>();
  if (deadly) killing::KillPlayer(true);
}

}  // namespace gameplay
