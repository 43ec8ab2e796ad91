#pragma once
// Exact geometry on convex pieces of collider outlines, used by queries and contact messages.
// A piece is a point, a segment or a convex polygon, grown by a radius: its outline is what the
// game sees. Box2D's solver skin never enters these routines.
#include <array>

#include "engine/core/vector.h"

class b2Fixture;

namespace engine::detail {

constexpr int kMaxPieceVertices = 8;
/// Gaps at or below this count as touching.
constexpr float kTouchTolerance = 1e-5f;

struct Convex2D {
  std::array<Vector2, kMaxPieceVertices> points{};
  /// Outward normal of face i, which runs from points[i] to points[i + 1]. A segment has two
  /// faces, one each way; a point has none.
  std::array<Vector2, kMaxPieceVertices> normals{};
  int count = 0;  ///< 1: point, 2: segment, 3..8: polygon in counter-clockwise order.
  float radius = 0;

  int faceCount() const { return count >= 3 ? count : (count == 2 ? 2 : 0); }
  /// Fills the normals from the points.
  void ComputeNormals();
  void Translate(Vector2 delta);
  Vector2 Centroid() const;
  /// The axis-aligned box of the outline.
  void Bounds(Vector2& lower, Vector2& upper) const;
};

/// A fixture's piece in world space, grown by `radius` (the collider's outline radius).
Convex2D ConvexOf(const b2Fixture& fixture, float radius);

struct Separation2D {
  float distance = 0;  ///< Between the outlines; negative when they overlap.
  Vector2 normal;      ///< From a toward b.
  Vector2 pointA;      ///< On a's outline (or core, when the cores overlap).
  Vector2 pointB;
};

/// How far apart `a` (moved by `offsetA`) and `b` are. Among equally good separating axes, the one
/// along which `motion` approaches least is reported, so a shape sliding along a flat face reads
/// that face and not a neighbouring corner.
Separation2D Separate(const Convex2D& a, Vector2 offsetA, const Convex2D& b, Vector2 motion = {});

/// Whether p lies inside or on the outline.
bool Contains(const Convex2D& c, Vector2 p);

struct RayResult2D {
  float t = 0;
  Vector2 normal;
};
/// First entry of the ray p + t d (d a unit vector, 0 <= t <= maxT) into an outline that does not
/// contain p.
bool RayCast(const Convex2D& c, Vector2 p, Vector2 d, float maxT, RayResult2D& out);

struct SweepResult2D {
  float t = 0;
  Vector2 normal;  ///< From b toward the moving shape.
  Vector2 point;   ///< On b's outline.
  bool startedInside = false;
};
/// Moves `a` along the unit vector `dir` up to maxT and reports where it first meets `b`. Shapes
/// that only touch, or slide along each other, do not count as meeting.
bool Sweep(const Convex2D& a, Vector2 dir, float maxT, const Convex2D& b, SweepResult2D& out);

}  // namespace engine::detail
