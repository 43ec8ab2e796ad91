#pragma once
// The player's placement geometry: cell edges, surfaces and the grid. Pure; `s` is a small skin
// distance that the caller gives.
#include "engine/core/vector.h"

namespace gameplay {

class PlayerMoveHelper {
 public:
  static engine::Vector2 RoundToGrid(float x, float y);
  /// The point `halfWidth` + s from the centre of p's cell along `axis`, toward `dir`, keeping p's other coordinate.
  static engine::Vector2 EdgePoint(engine::Vector2 axis, engine::Vector2 p, float halfWidth, int dir, float s);
  /// The same toward the signed axis v.
  static engine::Vector2 EdgePointToward(engine::Vector2 v, engine::Vector2 p, float halfWidth, float s);
  /// Rays along dir and against it: the first hit places p `offset` from that surface; no hit keeps p.
  static engine::Vector2 SnapToSurface(int dir, int mask, engine::Vector2 p, float reach, float offset);
  /// Settles p onto its cell across gravity, `s` back from the grid line.
  static engine::Vector2 SettlePoint(engine::Vector2 p, int dir, float s);
  /// Pushes the coordinate across gravity off the nearest grid line when the body straddles it.
  static engine::Vector2 CellClamp(engine::Vector2 p, float halfWidth, float s, int gravity);
};

}  // namespace gameplay
