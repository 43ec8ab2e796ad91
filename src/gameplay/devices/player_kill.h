#pragma once
// How everything in a level kills the player: it writes the death record into the level manager and
// raises PlayerKilled. The event carries no payload, so the record is written first; the failed state
// and the player's death sound read it.
#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"

namespace gameplay::killing {

/// Whether a collider belongs to the player: its own object or its body's object has the player tag.
bool IsPlayer(const engine::Collider2D& collider);
/// Whether an object is, or is part of, the player (itself or its root has the player tag).
bool IsPlayer(const engine::GameObject& object);

/// Raises PlayerKilled and leaves the whole record as it is.
void RaisePlayerKilled();
/// Writes only which death sound plays, then raises PlayerKilled.
void KillPlayer(bool hazardDeath);
/// Writes the sound flag and the killer's name and position, then raises PlayerKilled.
void KillPlayer(bool hazardDeath, const engine::GameObject& killer);

}  // namespace gameplay::killing
