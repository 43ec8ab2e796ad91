/*
 * Collects an outline as convex pieces of at most eight points, each carrying its own radius. The
 * edge radius is copied into a piece when it is added, so it has to be set first; circles use
 * their own radius instead.
 */
#include "engine/physics2d/collider_shape_2d.h"

#include <cmath>

#include "engine/physics2d/polygon_decomposition.h"

namespace engine {

void ColliderShape2D::AddCircle(Vector2 center, float radius) {
  Piece piece;
  piece.count = 1;
  piece.points[0] = center;
  piece.radius = radius;
  pieces_.push_back(piece);
}

void ColliderShape2D::AddBox(Vector2 center, Vector2 size) {
  // Taking absolute values keeps the corners counter-clockwise for negative sizes: (-2, 4) gives
  // half extents (1, 2), like (2, 4).
  Vector2 h(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
  Piece piece;
  piece.count = 4;
  piece.points = {center + Vector2(-h.x, -h.y), center + Vector2(h.x, -h.y), center + Vector2(h.x, h.y),
                  center + Vector2(-h.x, h.y)};
  piece.radius = edgeRadius_;
  pieces_.push_back(piece);
}

bool ColliderShape2D::AddPolygon(std::span<const Vector2> points) {
  std::vector<std::vector<Vector2>> convex;
  std::string reason;
  // The vertex limit passed here is what makes each part fit the fixed array of a Piece. On
  // failure no piece is added.
  if (!detail::DecomposePolygon(points, kMaxPieceVertices, convex, reason)) {
    Fail(reason);
    return false;
  }
  for (const auto& corners : convex) {
    Piece piece;
    piece.count = static_cast<int>(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) piece.points[i] = corners[i];
    piece.radius = edgeRadius_;
    pieces_.push_back(piece);
  }
  return true;
}

void ColliderShape2D::AddSegment(Vector2 a, Vector2 b) {
  Piece piece;
  piece.count = 2;
  piece.points[0] = a;
  piece.points[1] = b;
  piece.radius = edgeRadius_;
  pieces_.push_back(piece);
}

void ColliderShape2D::Fail(std::string reason) {
  // The first reason is kept; later failures do not overwrite it.
  if (error_.empty()) error_ = std::move(reason);
}

void ColliderShape2D::Clear() {
  pieces_.clear();
  error_.clear();
  edgeRadius_ = 0;
}

}  // namespace engine
