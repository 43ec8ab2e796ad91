/*
 * Stores closed paths and, when the shape is built, passes each non-empty one to AddPolygon,
 * shifted by the collider's offset. The stored points stay without the offset, and both setters
 * finish with ShapeChanged.
 */
#include "engine/physics2d/polygon_collider_2d.h"

#include <fmt/format.h>

namespace engine {

void PolygonCollider2D::Describe(TypeInfo<PolygonCollider2D>& type) {
  type.Base<Collider2D>()
      .Field("paths", &PolygonCollider2D::paths_)
      .Field("autoTiling", &PolygonCollider2D::autoTiling_);
}

const std::vector<Vector2>& PolygonCollider2D::points() const {
  static const std::vector<Vector2> none;
  return paths_.empty() ? none : paths_.front();
}

void PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
  // The paths are a scene field and may be empty, and front() needs an element.
  if (paths_.empty()) paths_.emplace_back();
  paths_.front().assign(points.begin(), points.end());
  ShapeChanged();
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
  if (index < 0 || static_cast<size_t>(index) >= paths_.size())
    throw IndexOutOfRangeError(fmt::format("path {} is out of range ({} paths)", index, paths_.size()));
  paths_[static_cast<size_t>(index)].assign(points.begin(), points.end());
  ShapeChanged();
}

void PolygonCollider2D::BuildShape(ColliderShape2D& shape) const {
  std::vector<Vector2> moved;
  for (const auto& path : paths_) {
    if (path.empty()) continue;
    // One buffer serves all paths, so the previous path's corners must go first.
    moved.clear();
    for (const Vector2& p : path) moved.push_back(p + offset());
    shape.AddPolygon(moved);
  }
}

}  // namespace engine
