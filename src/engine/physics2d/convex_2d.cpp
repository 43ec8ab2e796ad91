/*
 * Answers distance, containment, ray and sweep questions about points, segments and convex
 * polygons grown by a radius. ConvexOf copies a Box2D fixture into such a piece in world space,
 * leaving the solver skin of edges and polygons behind, and the other routines work on that copy
 * alone. Separate is the central measurement, which Sweep repeats at advancing offsets, while
 * Contains and RayCast work straight from the corners and face normals. The normals have to match
 * the corners, so code that fills in points by hand must call ComputeNormals before asking
 * anything that uses faces.
 */
#include "engine/physics2d/convex_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
/// Below this core distance the closest-point normal is unreliable and the separating-axis test
/// takes over.
constexpr float kSatSwitch = 1e-4f;
/// A sweep that touches looks this far ahead to tell a real meeting from a graze.
constexpr float kProbeStep = 1e-3f;
constexpr int kMaxSweepIterations = 48;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

float PointSegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 e = b - a;
  float len2 = Vector2::Dot(e, e);
  float s = len2 > 0 ? std::clamp(Vector2::Dot(p - a, e) / len2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + e * s)).magnitude();
}

/// The ray's entry into a circle, from outside.
bool RayCircle(Vector2 center, float radius, Vector2 p, Vector2 d, float& t, Vector2& normal) {
  Vector2 m = p - center;
  float b = Vector2::Dot(m, d);
  float c = Vector2::Dot(m, m) - radius * radius;
  // The entry solves t² + 2bt + c = 0, which needs d to be a unit vector. From (-3, 0) along (1,
  // 0) to a unit circle at the origin, b = -3, c = 8 and disc = 1, so t = 3 - 1 = 2.
  float disc = b * b - c;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  // The nearer root is negative when p is inside the circle or already past it, and neither is an
  // entry.
  if (t < 0) return false;
  normal = (p + d * t - center).normalized();
  return true;
}
}  // namespace

void Convex2D::ComputeNormals() {
  if (count == 2) {
    Vector2 e = points[1] - points[0];
    Vector2 n = Vector2(e.y, -e.x).normalized();
    normals[0] = n;
    normals[1] = -n;
    return;
  }
  for (int i = 0; i < count && count >= 3; ++i) {
    Vector2 e = points[static_cast<size_t>((i + 1) % count)] - points[static_cast<size_t>(i)];
    // A quarter turn clockwise points outward only for counter-clockwise corners: a bottom edge
    // (1, 0) gives (0, -1).
    normals[static_cast<size_t>(i)] = Vector2(e.y, -e.x).normalized();
  }
}

void Convex2D::Translate(Vector2 delta) {
  for (int i = 0; i < count; ++i) points[static_cast<size_t>(i)] += delta;
}

Vector2 Convex2D::Centroid() const {
  Vector2 sum;
  for (int i = 0; i < count; ++i) sum += points[static_cast<size_t>(i)];
  return count > 0 ? sum / static_cast<float>(count) : sum;
}

// Needs at least one point, since points[0] is read whatever count says.
void Convex2D::Bounds(Vector2& lower, Vector2& upper) const {
  lower = upper = points[0];
  for (int i = 1; i < count; ++i) {
    lower = Vector2::Min(lower, points[static_cast<size_t>(i)]);
    upper = Vector2::Max(upper, points[static_cast<size_t>(i)]);
  }
  lower -= Vector2(radius, radius);
  upper += Vector2(radius, radius);
}

Convex2D ConvexOf(const b2Fixture& fixture, float radius) {
  Convex2D c;
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  const b2Shape* shape = fixture.GetShape();
  switch (shape->GetType()) {
    case b2Shape::e_circle: {
      const auto* circle = static_cast<const b2CircleShape*>(shape);
      c.count = 1;
      c.points[0] = FromB2(b2Mul(xf, circle->m_p));
      c.radius = circle->m_radius;  // circles carry no skin
      return c;
    }
    case b2Shape::e_edge: {
      const auto* edge = static_cast<const b2EdgeShape*>(shape);
      c.count = 2;
      c.points[0] = FromB2(b2Mul(xf, edge->m_vertex1));
      c.points[1] = FromB2(b2Mul(xf, edge->m_vertex2));
      c.radius = radius;
      c.ComputeNormals();
      return c;
    }
    case b2Shape::e_polygon: {
      const auto* polygon = static_cast<const b2PolygonShape*>(shape);
      c.count = polygon->m_count;
      for (int i = 0; i < c.count; ++i) {
        c.points[static_cast<size_t>(i)] = FromB2(b2Mul(xf, polygon->m_vertices[i]));
        c.normals[static_cast<size_t>(i)] = FromB2(b2Mul(xf.q, polygon->m_normals[i]));
      }
      c.radius = radius;
      return c;
    }
    default:
      return c;
  }
}

// Measures the bare cores first and takes the radii off afterwards. The offset is added to a's
// corners, so both transforms stay identity, and motion matters only once the cores touch.
Separation2D Separate(const Convex2D& a, Vector2 offsetA, const Convex2D& b, Vector2 motion) {
  b2Vec2 va[kMaxPieceVertices], vb[kMaxPieceVertices];
  for (int i = 0; i < a.count; ++i) va[i] = ToB2(a.points[static_cast<size_t>(i)] + offsetA);
  for (int i = 0; i < b.count; ++i) vb[i] = ToB2(b.points[static_cast<size_t>(i)]);
  b2DistanceInput input;
  input.proxyA.Set(va, a.count, 0.0f);
  input.proxyB.Set(vb, b.count, 0.0f);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache;
  // b2Distance reads the cache before writing it; a zero count makes it start afresh.
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &input);

  Separation2D s;
  const Vector2 pA = FromB2(out.pointA), pB = FromB2(out.pointB);
  const float radii = a.radius + b.radius;
  if (out.distance > kSatSwitch) {
    s.normal = (pB - pA) / out.distance;
    s.distance = out.distance - radii;
    s.pointA = pA + s.normal * a.radius;
    s.pointB = pB - s.normal * b.radius;
    return s;
  }

  // The cores touch or overlap: separating axes give a signed separation and a normal.
  struct Axis {
    float separation;
    Vector2 normal;
  };
  std::array<Axis, 2 * kMaxPieceVertices> axes;
  int axisCount = 0;
  for (int i = 0; i < a.faceCount(); ++i) {
    Vector2 n = a.normals[static_cast<size_t>(i)];
    Vector2 origin = a.points[static_cast<size_t>(i)] + offsetA;
    float sep = kInfinity;
    for (int j = 0; j < b.count; ++j) sep = std::min(sep, Vector2::Dot(n, b.points[static_cast<size_t>(j)] - origin));
    axes[static_cast<size_t>(axisCount++)] = {sep, n};
  }
  for (int j = 0; j < b.faceCount(); ++j) {
    Vector2 n = b.normals[static_cast<size_t>(j)];
    Vector2 origin = b.points[static_cast<size_t>(j)];
    float sep = kInfinity;
    for (int i = 0; i < a.count; ++i)
      sep = std::min(sep, Vector2::Dot(n, a.points[static_cast<size_t>(i)] + offsetA - origin));
    // Negated so that an axis from either piece points from a toward b.
    axes[static_cast<size_t>(axisCount++)] = {sep, -n};
  }
  if (axisCount == 0) {  // two points
    s.distance = out.distance - radii;
    // Two coinciding points have no direction between them, so the motion supplies one, or
    // straight up when there is none.
    Vector2 fallback = motion.sqrMagnitude() > 0 ? motion.normalized() : Vector2(0, 1);
    s.normal = out.distance > 0 ? (pB - pA) / out.distance : fallback;
  } else {
    float best = -kInfinity;
    for (int i = 0; i < axisCount; ++i) best = std::max(best, axes[static_cast<size_t>(i)].separation);
    float leastApproach = kInfinity;
    for (int i = 0; i < axisCount; ++i) {
      const Axis& axis = axes[static_cast<size_t>(i)];
      // Axes within the tolerance of the best count as ties. For motion (1, 0), a tie between (1,
      // 0) and (0, -1) goes to (0, -1), whose approach is 0 rather than 1; with no motion the
      // first tied axis wins.
      if (axis.separation < best - kTouchTolerance) continue;
      float approach = Vector2::Dot(motion, axis.normal);
      if (approach < leastApproach) {
        leastApproach = approach;
        s.normal = axis.normal;
      }
    }
    s.distance = best - radii;
  }
  s.pointA = pA + s.normal * a.radius;
  s.pointB = pB - s.normal * b.radius;
  return s;
}

bool Contains(const Convex2D& c, Vector2 p) {
  if (c.count >= 3) {
    float maxSeparation = -kInfinity;
    for (int i = 0; i < c.count; ++i)
      maxSeparation = std::max(maxSeparation,
                               Vector2::Dot(c.normals[static_cast<size_t>(i)], p - c.points[static_cast<size_t>(i)]));
    if (maxSeparation <= 0) return true;
    if (c.radius <= 0) return false;
    // Face separations read too small beyond a corner, so the true distance to the edges decides.
    // For a square from (0, 0) to (1, 1) and p = (2, 2), the largest separation is 1 but the
    // distance is about 1.41, so a radius of 1.2 does not reach p.
    float nearest = kInfinity;
    for (int i = 0; i < c.count; ++i)
      nearest = std::min(nearest, PointSegmentDistance(p, c.points[static_cast<size_t>(i)],
                                                       c.points[static_cast<size_t>((i + 1) % c.count)]));
    return nearest <= c.radius;
  }
  if (c.count == 2) return PointSegmentDistance(p, c.points[0], c.points[1]) <= c.radius;
  if (c.count == 1) return (p - c.points[0]).magnitude() <= c.radius;
  return false;
}

bool RayCast(const Convex2D& c, Vector2 p, Vector2 d, float maxT, RayResult2D& out) {
  if (c.count == 1) {
    float t;
    Vector2 n;
    if (!RayCircle(c.points[0], c.radius, p, d, t, n) || t > maxT) return false;
    out = {t, n};
    return true;
  }
  if (c.radius <= 0 && c.count >= 3) {
    // Clip the ray against each face's half-plane.
    float lower = 0, upper = maxT;
    int index = -1;
    for (int i = 0; i < c.count; ++i) {
      Vector2 n = c.normals[static_cast<size_t>(i)];
      float numerator = Vector2::Dot(n, c.points[static_cast<size_t>(i)] - p);
      float denominator = Vector2::Dot(n, d);
      if (denominator == 0) {
        if (numerator < 0) return false;
      } else if (denominator < 0 && numerator < lower * denominator) {
        // The entry is the last crossing into a half-plane. For a box from 0 to 1 on both axes and
        // a ray from (-2, 0.5) along (1, 0), the left face sets lower to 2 and the right face sets
        // upper to 3, so the hit is at 2.
        lower = numerator / denominator;
        index = i;
      } else if (denominator > 0 && numerator < upper * denominator) {
        upper = numerator / denominator;
      }
      if (upper < lower) return false;
    }
    // No face moved lower, so p was already inside or on the outline and there is no entry to
    // report.
    if (index < 0) return false;
    out = {lower, c.normals[static_cast<size_t>(index)]};
    return true;
  }
  if (c.radius <= 0 && c.count == 2) {
    Vector2 e = c.points[1] - c.points[0];
    float denominator = Cross(d, e);
    if (std::fabs(denominator) <= 1e-12f) return false;  // parallel: a line has no inside to enter
    Vector2 w = c.points[0] - p;
    float t = Cross(w, e) / denominator;
    float s = Cross(w, d) / denominator;
    if (t < 0 || t > maxT || s < 0 || s > 1) return false;
    Vector2 n = c.normals[0];
    out = {t, Vector2::Dot(n, d) > 0 ? -n : n};
    return true;
  }
  // A rounded outline: its faces pushed out by the radius, joined by circles at the corners.
  float best = kInfinity;
  Vector2 bestNormal;
  for (int i = 0; i < c.faceCount(); ++i) {
    Vector2 n = c.normals[static_cast<size_t>(i)];
    float denominator = Vector2::Dot(n, d);
    if (denominator >= 0) continue;
    Vector2 v0 = c.points[static_cast<size_t>(i)] + n * c.radius;
    Vector2 v1 = c.points[static_cast<size_t>((i + 1) % c.count)] + n * c.radius;
    float t = Vector2::Dot(n, v0 - p) / denominator;
    if (t < 0 || t >= best) continue;
    Vector2 e = v1 - v0;
    float s = Vector2::Dot(p + d * t - v0, e) / Vector2::Dot(e, e);
    // Hits past either end of the pushed-out face belong to the corner circles below.
    if (s < 0 || s > 1) continue;
    best = t;
    bestNormal = n;
  }
  for (int i = 0; i < c.count; ++i) {
    float t;
    Vector2 n;
    // Whole circles are tested, yet an arc buried in the outline cannot win, because a ray from
    // outside meets the outline before it.
    if (RayCircle(c.points[static_cast<size_t>(i)], c.radius, p, d, t, n) && t < best) {
      best = t;
      bestNormal = n;
    }
  }
  if (best > maxT) return false;
  out = {best, bestNormal};
  return true;
}

bool Sweep(const Convex2D& a, Vector2 dir, float maxT, const Convex2D& b, SweepResult2D& out) {
  Separation2D s = Separate(a, {}, b, dir);
  // Overlap deeper than the tolerance has no first contact, so it is reported at t = 0 with the
  // normal straight against the move.
  if (s.distance < -kTouchTolerance) {
    out = {0, -dir, s.pointB, true};
    return true;
  }
  // Conservative advancement: the outlines' distance is convex along a straight move, so each
  // step to the root of its tangent never passes the first contact.
  float t = 0;
  for (int i = 0; i < kMaxSweepIterations; ++i) {
    const float approach = Vector2::Dot(dir, s.normal);
    if (s.distance <= kTouchTolerance) {
      // Sliding along a flat face leaves the distance ahead near 0, which is no hit; moving
      // straight in from a gap of 0 gives about -0.001, well past the tolerance, which is one.
      Separation2D ahead = Separate(a, dir * (t + kProbeStep), b, dir);
      if (ahead.distance >= -kTouchTolerance) return false;  // a graze: by convexity it never closes
      float refined = approach > 0 ? t + std::max(s.distance, 0.0f) / approach : t;
      out = {std::min(refined, maxT), -s.normal, s.pointB, false};
      return true;
    }
    if (approach <= 1e-6f) return false;  // moving apart or alongside
    // A gap of 2 that closes by 0.5 per unit of travel advances t by 4.
    t += s.distance / approach;
    if (t > maxT) return false;
    s = Separate(a, dir * t, b, dir);
  }
  // The steps ran out while the shapes were still closing in, so the position reached counts as
  // the meeting.
  out = {t, -s.normal, s.pointB, false};
  return true;
}

}  // namespace engine::detail
