#pragma once
// Gives a wall tile its collider from the number in its sprite's name: 15 to 18 are the four
// L-shaped corner pieces of a 2 by 2 block, anything else is a box the size of the tiled sprite.
#include <array>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace gameplay {

class TileColliderBuilder final : public engine::Behaviour {
 public:
  /// The box is this much smaller than the sprite on each axis...
  static constexpr float kBoxShrink = 0.01f;
  /// ...and grows back by its edge radius on every side: the sprite's rectangle with rounded corners.
  static constexpr float kBoxEdgeRadius = 0.005f;
  static constexpr int kFirstCornerNumber = 15;
  static constexpr int kLastCornerNumber = 18;

  static void Describe(engine::TypeInfo<TileColliderBuilder>& type);

  /// Replaces the tile's box or polygon collider; the sprite renderer must hold its final sprite and size.
  void BuildCollider();

  /// The decimal digits of a name run together as one number; 0 without digits or past 32 bits.
  static int TileNumber(std::string_view name);
  /// The outline of an L-shaped corner piece, in tile units with the pivot at the lower left.
  static std::array<engine::Vector2, 6> CornerPoints(int number);
};

}  // namespace gameplay
