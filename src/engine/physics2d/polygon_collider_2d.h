#pragma once
#include <span>
#include <vector>

#include "engine/physics2d/collider_2d.h"

namespace engine {

/// One or more closed outlines, convex or not; each is split into convex pieces of at most
/// eight corners. A path that has no area or crosses itself is left out with an error.
class PolygonCollider2D final : public Collider2D {
 public:
  static void Describe(TypeInfo<PolygonCollider2D>& type);

  /// The first path.
  const std::vector<Vector2>& points() const;
  void SetPoints(std::span<const Vector2> points);
  void SetPoints(std::initializer_list<Vector2> points) {
    SetPoints(std::span<const Vector2>(points.begin(), points.size()));
  }
  int pathCount() const { return static_cast<int>(paths_.size()); }
  void SetPath(int index, std::span<const Vector2> points);
  /// Kept for the sprite tiling flag of scenes; the paths are always as given.
  bool autoTiling() const { return autoTiling_; }
  void SetAutoTiling(bool autoTiling) { autoTiling_ = autoTiling; }

 protected:
  void BuildShape(ColliderShape2D& shape) const override;

 private:
  /// A unit square until told otherwise.
  std::vector<std::vector<Vector2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  bool autoTiling_ = false;
};

}  // namespace engine
