/*
 * Works out corrected positions on a whole-number grid; no body is moved and no state is kept
 * here. SnapToSurface casts rays to find a surface, while the other methods are plain arithmetic
 * on their arguments. The caller writes the returned point to the body.
 */
#include "gameplay/player/player_move_helper.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/physics2d/physics_2d.h"
#include "gameplay/gravity/gravity_direction.h"

namespace gameplay {

using engine::Vector2;

Vector2 PlayerMoveHelper::RoundToGrid(float x, float y) {
  return {static_cast<float>(engine::Mathf::RoundToInt(x)), static_cast<float>(engine::Mathf::RoundToInt(y))};
}

// The absolute axis components act as 0 or 1 masks, so axis must be a unit grid axis. With axis
// (1, 0), p (2.3, 5.1), halfWidth 0.3, dir 1 and s 0.02 the result is (2.32, 5.1).
Vector2 PlayerMoveHelper::EdgePoint(Vector2 axis, Vector2 p, float halfWidth, int dir, float s) {
  Vector2 c = RoundToGrid(p.x, p.y);
  float ax = std::fabs(axis.x), ay = std::fabs(axis.y);
  float e = (halfWidth + s) * static_cast<float>(dir);
  return {p.x * ay + (c.x + e) * ax, (c.y + e) * ay + p.y * ax};
}

Vector2 PlayerMoveHelper::EdgePointToward(Vector2 v, Vector2 p, float halfWidth, float s) {
  Vector2 c = RoundToGrid(p.x, p.y);
  float ax = std::fabs(v.x), ay = std::fabs(v.y);
  float e = halfWidth + s;
  return {v.x * e + p.x * ay + c.x * ax, v.y * e + c.y * ay + p.y * ax};
}

// dir has priority: the ray against it is cast only when the first one finds nothing.
Vector2 PlayerMoveHelper::SnapToSurface(int dir, int mask, Vector2 p, float reach, float offset) {
  Vector2 along = GravityDirection::ToVector2(dir);
  Vector2 back = GravityDirection::ToVector2(GravityDirection::Opposite(dir));
  engine::RaycastHit2D first = engine::Physics2D::Raycast(p, along, reach, mask);
  if (first) return first.point + back.normalized() * offset;
  engine::RaycastHit2D second = engine::Physics2D::Raycast(p, back, reach, mask);
  if (second) return second.point + along.normalized() * offset;
  return p;
}

Vector2 PlayerMoveHelper::SettlePoint(Vector2 p, int dir, float s) {
  Vector2 c = RoundToGrid(p.x, p.y);
  float shift = static_cast<float>(dir) * s;
  switch (dir) {
    case GravityDirection::kRight:
    case GravityDirection::kLeft:
      return {p.x, c.y - shift};
    case GravityDirection::kDown:
    case GravityDirection::kUp:
      return {c.x - shift, p.y};
    default:
      return {0, 0};
  }
}

Vector2 PlayerMoveHelper::CellClamp(Vector2 p, float halfWidth, float s, int gravity) {
  if (gravity < 0 || gravity > 3) return {0, 0};
  bool vertical = GravityDirection::IsVertical(gravity);
  float v = vertical ? p.x : p.y;
  float lo = v - halfWidth, hi = v + halfWidth;
  if (!(lo > std::floor(v) && hi < std::ceil(v))) {
    float g = static_cast<float>(engine::Mathf::RoundToInt(v));
    v = v <= g ? g - halfWidth - 2 * s : g + halfWidth + 2 * s;
  }
  return vertical ? Vector2(v, p.y) : Vector2(p.x, v);
}

}  // namespace gameplay
