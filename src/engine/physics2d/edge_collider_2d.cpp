/*
 * Stores an open line of points with a radius, calls ShapeChanged when either is set, and hands
 * the line over as separate segments when BuildShape runs.
 */
#include "engine/physics2d/edge_collider_2d.h"

namespace engine {

void EdgeCollider2D::Describe(TypeInfo<EdgeCollider2D>& type) {
  type.Base<Collider2D>().Field("points", &EdgeCollider2D::points_).Field("edgeRadius", &EdgeCollider2D::edgeRadius_);
}

void EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
  points_.assign(points.begin(), points.end());
  ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  if (radius == edgeRadius_) return;
  edgeRadius_ = radius;
  ShapeChanged();
}

void EdgeCollider2D::BuildShape(ColliderShape2D& shape) const {
  shape.SetEdgeRadius(edgeRadius_);
  int segments = 0;
  // Starting at 1 skips empty and single-point lists, which then reach Fail below; (0, 0), (0, 0),
  // (1, 0) makes one segment.
  for (size_t i = 1; i < points_.size(); ++i) {
    if (points_[i].Equals(points_[i - 1])) continue;  // a repeated point adds nothing
    shape.AddSegment(points_[i - 1] + offset(), points_[i] + offset());
    ++segments;
  }
  if (segments == 0) shape.Fail("an edge needs at least two different points");
}

}  // namespace engine
