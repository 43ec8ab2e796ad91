/*
 * Moves its object to the player's position frame by frame, with the target looked up by tag.
 * Start makes the first lookup, and the GameplayStarted handler repeats it only if that found
 * nothing. The handler is registered only while the component is enabled.
 */
#include "gameplay/level/tagged_object_follower.h"

#include "engine/core/transform.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/level/camera_points.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

void TaggedObjectFollower::OnEnable() {
  GameEventBus::StartListening(GameEvent::GameplayStarted, {this, &TaggedObjectFollower::OnGameplayStarted});
}

void TaggedObjectFollower::OnDisable() {
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &TaggedObjectFollower::OnGameplayStarted});
}

void TaggedObjectFollower::Start() { target = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag); }

void TaggedObjectFollower::OnGameplayStarted() {
  const engine::Vector3 spawn = CameraPoints::introStartPosition;
  // Depth is fixed at 1 here, but Update copies the target's z too once there is a target.
  transform().SetPosition({spawn.x, spawn.y, 1});
  // The scene's objects start before the start sequence makes the player: take it now.
  if (!target) target = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag);
}

void TaggedObjectFollower::Update() {
  if (target) transform().SetPosition(target->transform().position());
}

}  // namespace gameplay
