#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace engine {

/// A collider's outline in its own local space, as convex pieces: what a collider type hands to
/// the physics when its shape changes. Polygons and segments are grown by the edge radius.
class ColliderShape2D {
 public:
  static constexpr int kMaxPieceVertices = 8;

  struct Piece {
    std::array<Vector2, kMaxPieceVertices> points{};
    int count = 0;     ///< 1: circle, 2: segment, 3..8: convex polygon.
    float radius = 0;  ///< The circle's radius, or the edge radius.
  };

  /// The radius of polygons and segments added from now on.
  void SetEdgeRadius(float radius) { edgeRadius_ = radius; }
  void AddCircle(Vector2 center, float radius);
  void AddBox(Vector2 center, Vector2 size);
  /// Any simple polygon, convex or not, in either winding. False (and an error) when it has no
  /// area or crosses itself.
  bool AddPolygon(std::span<const Vector2> points);
  void AddSegment(Vector2 a, Vector2 b);
  /// Records why the shape is unusable; the collider then has no outline and says so in the log.
  void Fail(std::string reason);

  const std::vector<Piece>& pieces() const { return pieces_; }
  const std::string& error() const { return error_; }
  void Clear();

 private:
  std::vector<Piece> pieces_;
  float edgeRadius_ = 0;
  std::string error_;
};

}  // namespace engine
