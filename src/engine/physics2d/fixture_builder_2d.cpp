/*
 * Turns the pieces of a collider's shape into Box2D fixtures on a body. BuildFixtures moves each
 * piece through the frame, picks a circle, edge or polygon by its corner count and appends the
 * fixture it creates. A piece that cannot be used is counted as dropped, with the latest reason
 * left in error, and the remaining pieces still go in. MakePolygon tidies the corners before it
 * writes the polygon's fields. Each fixture carries the address of its collider, which OwnerOf
 * reads back.
 */
#include "engine/physics2d/fixture_builder_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
/// Box2D merges corners closer than this; two of them make a polygon that aborts.
constexpr float kWeld = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-6f;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// The first four numbers are the 2x2 part, row by row, and the last two are the shift added after
// it.
Vector2 Apply(const Frame2D& f, Vector2 p) { return {f[0] * p.x + f[1] * p.y + f[4], f[2] * p.x + f[3] * p.y + f[5]}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float Area(const std::array<Vector2, b2_maxPolygonVertices>& v, int n) {
  float area = 0;
  for (int i = 0; i < n; ++i) area += Cross(v[static_cast<size_t>(i)], v[static_cast<size_t>((i + 1) % n)]);
  return area * 0.5f;
}

/// A convex polygon as Box2D stores it, filled in directly so that nothing can trip its checks.
bool MakePolygon(const std::array<Vector2, ColliderShape2D::kMaxPieceVertices>& input, int count, float radius,
                 b2PolygonShape& out) {
  std::array<Vector2, b2_maxPolygonVertices> v;
  int n = 0;
  for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
    Vector2 p = input[static_cast<size_t>(i)];
    // Compared with every corner kept so far, not just the previous one, so a last corner that
    // repeats the first goes too.
    bool welded = false;
    for (int k = 0; k < n; ++k)
      if ((p - v[static_cast<size_t>(k)]).sqrMagnitude() < kWeld * kWeld) welded = true;
    if (!welded) v[static_cast<size_t>(n++)] = p;
  }
  if (n < 3) return false;
  // The turn test and the normals below assume counter-clockwise corners, whose area is positive;
  // a mirroring frame reverses the order.
  if (Area(v, n) < 0) std::reverse(v.begin(), v.begin() + n);
  // Drop corners where the outline runs straight on; any that turn the wrong way mean it is not convex.
  for (int i = 0; i < n && n >= 3;) {
    Vector2 a = v[static_cast<size_t>((i + n - 1) % n)], b = v[static_cast<size_t>(i)],
            c = v[static_cast<size_t>((i + 1) % n)];
    float turn = Cross(b - a, c - b);
    float scale = (b - a).magnitude() * (c - b).magnitude();
    // Turn divided by scale is the sine of the angle between the two edges, so these limits do not
    // depend on the polygon's size.
    if (turn <= 1e-6f * scale) {
      if (turn < -1e-4f * scale) return false;
      std::copy(v.begin() + i + 1, v.begin() + n, v.begin() + i);
      --n;
      // Removing a corner gives its neighbours new edges, so the check starts over.
      i = 0;
      continue;
    }
    ++i;
  }
  if (n < 3 || Area(v, n) <= kMinArea) return false;

  out.m_count = n;
  b2Vec2 centroid(0, 0);
  float area = 0;
  for (int i = 0; i < n; ++i) {
    Vector2 p1 = v[static_cast<size_t>(i)], p2 = v[static_cast<size_t>((i + 1) % n)];
    out.m_vertices[i].Set(p1.x, p1.y);
    Vector2 edge = p2 - p1;
    Vector2 normal = Vector2(edge.y, -edge.x).normalized();
    out.m_normals[i].Set(normal.x, normal.y);
    // Centroid by triangles fanned from the origin.
    float a = 0.5f * Cross(p1, p2);
    area += a;
    // The triangle from the origin to p1 and p2 has its centroid at (p1 + p2) / 3, weighted here
    // by its signed area, so the parts outside the polygon cancel out.
    centroid += (a / 3.0f) * b2Vec2(p1.x + p2.x, p1.y + p2.y);
  }
  centroid *= 1.0f / area;
  out.m_centroid = centroid;
  out.m_radius = radius + kSolverSkin;
  return true;
}
}  // namespace

int BuildFixtures(const ColliderShape2D& shape, const Frame2D& frame, b2Body& body, const FixtureMaterial& material,
                  Collider2D& owner, std::vector<b2Fixture*>& fixtures, float& outlineRadius, std::string& error) {
  // A circle grows with the larger scale of the two axes; edge radii are world distances.
  const float scale = std::max(std::hypot(frame[0], frame[2]), std::hypot(frame[1], frame[3]));
  int dropped = 0;
  outlineRadius = 0;
  for (const ColliderShape2D::Piece& piece : shape.pieces()) {
    std::array<Vector2, ColliderShape2D::kMaxPieceVertices> points;
    bool finite = piece.count >= 1 && piece.count <= ColliderShape2D::kMaxPieceVertices;
    for (int i = 0; i < piece.count && finite; ++i) {
      points[static_cast<size_t>(i)] = Apply(frame, piece.points[static_cast<size_t>(i)]);
      finite = Finite(points[static_cast<size_t>(i)]);
    }
    const float radius = std::isfinite(piece.radius) ? std::max(piece.radius, 0.0f) : 0.0f;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    const b2Shape* made = nullptr;
    if (!finite) {
      error = "a corner of its outline is not a finite number";
    } else if (piece.count == 1) {
      // Axis scales of 2 and 3 turn a radius of 0.5 into 1.5.
      float r = radius * scale;
      if (r > kWeld * 0.01f && std::isfinite(r)) {
        circle.m_p.Set(points[0].x, points[0].y);
        circle.m_radius = r;  // no skin: the solver keeps circles at their outline
        made = &circle;
      } else {
        error = "the circle has no radius";
      }
    } else if (piece.count == 2) {
      if ((points[1] - points[0]).magnitude() >= kWeld) {
        edge.SetTwoSided(b2Vec2(points[0].x, points[0].y), b2Vec2(points[1].x, points[1].y));
        edge.m_radius = radius + kSolverSkin;
        made = &edge;
      } else {
        error = "an edge has no length";
      }
    } else if (MakePolygon(points, piece.count, radius, polygon)) {
      made = &polygon;
    } else {
      error = "a polygon piece has no area";
    }
    if (!made) {
      ++dropped;
      continue;
    }
    // A circle leaves this alone, as its radius is kept in its own shape; among the other pieces
    // the last one made decides.
    if (piece.count >= 2) outlineRadius = radius;
    b2FixtureDef def;
    def.shape = made;
    def.density = 1.0f;
    def.friction = material.friction;
    def.restitution = material.bounciness;
    def.isSensor = material.sensor;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
    // CreateFixture copies the shape, so the local shapes may go out of scope. The owner is held
    // only by address and must outlive the fixture, and the world must not be in the middle of a
    // step.
    fixtures.push_back(body.CreateFixture(&def));
  }
  return dropped;
}

Collider2D& OwnerOf(b2Fixture& fixture) {
  // Box2D keeps the owner as a number; BuildFixtures put a Collider2D's address there.
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace engine::detail
