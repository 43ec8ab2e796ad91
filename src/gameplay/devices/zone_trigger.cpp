/*
 * Passes the player's trigger contacts on as game events and stays silent for other colliders.
 */
#include "gameplay/devices/zone_trigger.h"

#include "foundation/events/game_event_bus.h"
#include "gameplay/devices/player_kill.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

void ZoneTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (killing::IsPlayer(other)) GameEventBus::TriggerEvent(GameEvent::PlayerEnteredZone);
}

// Sends the entry event again on each stay callback, so listeners must accept it many times per
// visit.
void ZoneTrigger::OnTriggerStay2D(engine::Collider2D& other) {
  if (killing::IsPlayer(other)) GameEventBus::TriggerEvent(GameEvent::PlayerEnteredZone);
}

void ZoneTrigger::OnTriggerExit2D(engine::Collider2D& other) {
  if (killing::IsPlayer(other)) GameEventBus::TriggerEvent(GameEvent::PlayerLeftZone);
}

}  // namespace gameplay
