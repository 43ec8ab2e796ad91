#pragma once
// A gravity block that wears out: it shows cracks on its second hard landing and breaks on its
// fourth. A landing counts when the block touches something while it stands on ground, at most
// once a fixed step.
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "gameplay/devices/gravity_block.h"

namespace gameplay {

class BreakableBlock final : public GravityBlock {
 public:
  /// Landings counted before the one that shows the cracks, and before the one that breaks it.
  static constexpr int kCrackAfter = 1;
  static constexpr int kBreakAfter = 3;

  static void Describe(engine::TypeInfo<BreakableBlock>& type);

  void Start() override;
  void PhysicsStep() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  engine::Ref<engine::Sprite> crackedSprite;  ///< The first sprite of the cracked-block folder.
  bool hitThisStep = false;
  int hitCount = 0;
};

}  // namespace gameplay
