/*
 * Picks a wall tile's collider shape from its sprite's name: BuildCollider gets the number from
 * TileNumber and makes either a polygon from CornerPoints or a slightly rounded box.
 */
#include "gameplay/building/tile_collider_builder.h"

#include <cstdint>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"

namespace gameplay {

using engine::Vector2;

void TileColliderBuilder::Describe(engine::TypeInfo<TileColliderBuilder>& type) { (void)type; }

// Digits join across other characters, so "wall_1_5" gives 15. Checking the limit after each digit
// stops the 64-bit value long before it could overflow.
int TileColliderBuilder::TileNumber(std::string_view name) {
  int64_t value = 0;
  bool any = false;
  for (char c : name) {
    if (c < '0' || c > '9') continue;
    any = true;
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<int32_t>::max()) return 0;
  }
  return any ? static_cast<int>(value) : 0;
}

// The points follow the outline in order, since consecutive ones form the polygon's edges. Any
// other number gets the shape of 18, so the caller checks the range first.
std::array<Vector2, 6> TileColliderBuilder::CornerPoints(int number) {
  switch (number) {
    case 15:  // the lower right quarter missing
      return {{{0, 2}, {0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}};
    case 16:  // lower left
      return {{{1, 1}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}}};
    case 17:  // upper right
      return {{{0, 2}, {0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}}};
    default:  // 18: upper left
      return {{{0, 1}, {0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}}};
  }
}

void TileColliderBuilder::BuildCollider() {
  const engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
  const engine::Sprite* sprite = renderer ? renderer->sprite.Get() : nullptr;
  // A missing renderer or sprite gives an empty name, hence number 0 and a box.
  const int number = TileNumber(sprite ? std::string_view(sprite->name()) : std::string_view());
  if (auto* box = GetComponent<engine::BoxCollider2D>()) engine::Destroy(box);
  if (auto* polygon = GetComponent<engine::PolygonCollider2D>()) engine::Destroy(polygon);
  if (number >= kFirstCornerNumber && number <= kLastCornerNumber) {
    auto& polygon = gameObject().AddComponent<engine::PolygonCollider2D>();
    polygon.SetAutoTiling(true);
    const std::array<Vector2, 6> points = CornerPoints(number);
    polygon.SetPoints(std::span<const Vector2>(points.begin(), points.size()));
    return;
  }
  auto& box = gameObject().AddComponent<engine::BoxCollider2D>();
  box.SetAutoTiling(true);
  // The size is read after auto tiling is switched on, because the shrink starts from the tiled
  // size. A side of 1 becomes 0.99, and the 0.005 radius at both ends restores 1.
  const Vector2 size = box.size();
  box.SetSize(Vector2(size.x - kBoxShrink, size.y - kBoxShrink));
  box.SetEdgeRadius(kBoxEdgeRadius);
}

}  // namespace gameplay
