/*
 * Adds wear to the falling that GravityBlock runs. A collision counts as a landing if the ground
 * probe finds support, and it raises a flag that the next PhysicsStep lowers, so several contacts
 * between two steps count once.
 */
#include "gameplay/devices/breakable_block.h"

#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "gameplay/content_names.h"

namespace gameplay {

void BreakableBlock::Describe(engine::TypeInfo<BreakableBlock>& type) {
  type.Base<GravityBlock>().Field("hitCount", &BreakableBlock::hitCount);
}

void BreakableBlock::Start() {
  GravityBlock::Start();
  std::vector<engine::Sprite*> sprites = engine::Resources::LoadAll<engine::Sprite>(names::kCrackedBlockSprites);
  crackedSprite = sprites.empty() ? nullptr : sprites.front();
}

void BreakableBlock::PhysicsStep() {
  GravityBlock::PhysicsStep();
  hitThisStep = false;
}

void BreakableBlock::OnCollisionEnter2D(engine::Collision2D& collision) {
  GravityBlock::OnCollisionEnter2D(collision);
  if (hitThisStep || !spriteRenderer || !body) return;
  engine::Vector2 target = GetTargetPoint(CurrentGravity());
  if (!CheckGround(boxCollider.Get(), groundMask, engine::Vector3(target.x, target.y, 0), halfWidth)) return;
  hitThisStep = true;
  // The tests use the count before the increment: the second landing reads 1 and swaps the sprite,
  // the fourth reads 3 and destroys the block.
  const int before = hitCount++;
  if (before == kCrackAfter) spriteRenderer->sprite = crackedSprite;
  if (before == kBreakAfter) engine::Destroy(gameObject());
}

}  // namespace gameplay
