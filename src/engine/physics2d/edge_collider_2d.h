/*
 * Declares a collider whose shape is a line through a list of points, changed only through setters
 * so that the shape can follow.
 */
#pragma once
#include <span>
#include <vector>

#include "engine/physics2d/collider_2d.h"

namespace engine {

/// An open line through its points, solid from both sides, thickened by `edgeRadius`.
class EdgeCollider2D final : public Collider2D {
 public:
  static void Describe(TypeInfo<EdgeCollider2D>& type);

  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::span<const Vector2> points);
  void SetPoints(std::initializer_list<Vector2> points) {
    SetPoints(std::span<const Vector2>(points.begin(), points.size()));
  }
  int pointCount() const { return static_cast<int>(points_.size()); }
  // Counts repeated points too, so it can exceed the segments BuildShape adds: three points with
  // two equal neighbours give 2 here but one segment.
  int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShape(ColliderShape2D& shape) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float edgeRadius_ = 0;
};

}  // namespace engine
