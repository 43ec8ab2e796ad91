#pragma once
// How the devices recognise the player among the colliders that touch them: the player's box sits
// on a child of the tagged root that holds the body.
#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "gameplay/content_names.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

/// The player that owns `collider`, or null for anything else.
inline PlayerController* PlayerOfCollider(const engine::Collider2D& collider) {
  if (collider.CompareTag(names::kPlayerTag)) return collider.GetComponentInParent<PlayerController>();
  engine::Rigidbody2D* body = collider.attachedRigidbody();
  if (body && body->CompareTag(names::kPlayerTag)) return body->GetComponent<PlayerController>();
  return nullptr;
}

}  // namespace gameplay
