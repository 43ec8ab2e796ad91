#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace engine::detail {

/// Splits a simple polygon (convex or concave, either winding) into convex pieces of at most
/// `maxVertices` corners, each counter-clockwise. Repeated and collinear corners are dropped
/// first. Returns false, with `error` set, for a polygon with no area or one that crosses itself.
bool DecomposePolygon(std::span<const Vector2> polygon, int maxVertices, std::vector<std::vector<Vector2>>& pieces,
                      std::string& error);

}  // namespace engine::detail
