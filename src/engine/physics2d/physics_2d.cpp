/*
 * Holds the program-wide 2D physics settings and turns each public query into a call on the detail
 * query functions. A query first has its numbers checked and returns an empty result if they are
 * refused; then it becomes a ray or a convex piece, gets a scope made of a filter and the current
 * settings, and is passed on. The plain forms build their filter from a mask and depth range
 * through QueryFilter, while the filter forms use the caller's as it is. The layer matrix lives
 * beside the settings and is kept symmetric by making every edit through IgnoreLayerCollision.
 */
#include "engine/physics2d/physics_2d.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_tracker_2d.h"
#include "engine/physics2d/queries_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine {

// An index of 0 answers false before Get is called. Get is asked again on each test, so a stored
// hit can turn false later, once its collider no longer resolves.
RaycastHit2D::operator bool() const { return collider.handle().index != 0 && collider.Get() != nullptr; }

namespace {
// In the matrix, bit c of row r set means that layers r and c collide. Each pair is stored twice,
// in row r and in row c, and the two bits must agree because readers look at one row only.
struct Settings {
  Vector2 gravity{0, -9.81f};
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  bool autoSimulation = true;
  std::array<int, Physics2D::kLayerCount> matrix;
  Settings() { matrix.fill(Physics2D::kAllLayers); }
};
// Created on first use. ResetSettings assigns over this same object, so references to it stay
// valid.
Settings& Current() {
  static Settings settings;
  return settings;
}

// `what` is the public method's name, so the logged error points at the call the user made.
// Callers must stop on false, since the number would index outside the matrix.
bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < Physics2D::kLayerCount) return true;
  Debug::LogError(fmt::format("Physics2D.{}: layer {} is outside 0..31", what, layer));
  return false;
}

// Reads queriesStartInColliders at the moment of the query, for plain and filter forms alike.
// queriesHitTriggers is not applied here: it enters through QueryFilter, so a caller's own filter
// brings its own choice about triggers.
detail::QueryScope Scope(const ContactFilter2D& filter) {
  return {filter, nullptr, nullptr, Physics2D::queriesStartInColliders()};
}

// Gives the multi-hit cast a result span of just one slot. When nothing is written, the hit is
// returned as it was constructed.
RaycastHit2D First(std::span<const detail::Convex2D> shape, Vector2 direction, float distance,
                   const ContactFilter2D& filter) {
  RaycastHit2D hit;
  detail::CastQuery(shape, direction, distance, Scope(filter), std::span<RaycastHit2D>(&hit, 1));
  return hit;
}

std::vector<RaycastHit2D> All(std::span<const detail::Convex2D> shape, Vector2 direction, float distance,
                              const ContactFilter2D& filter) {
  std::vector<RaycastHit2D> hits;
  detail::CastAllQuery(shape, direction, distance, Scope(filter), hits);
  return hits;
}

// The single slot starts out null, so null comes back when nothing overlaps. Which of several
// overlapping colliders fills it is up to OverlapQuery.
Collider2D* FirstOverlap(const detail::Convex2D& shape, const ContactFilter2D& filter) {
  Collider2D* found = nullptr;
  detail::OverlapQuery(std::span<const detail::Convex2D>(&shape, 1), Scope(filter), std::span<Collider2D*>(&found, 1));
  return found;
}

std::vector<Collider2D*> AllOverlaps(const detail::Convex2D& shape, const ContactFilter2D& filter) {
  std::vector<Collider2D*> found;
  detail::OverlapAllQuery(std::span<const detail::Convex2D>(&shape, 1), Scope(filter), found);
  return found;
}

// Reuses the ray check for any pair of a vector and a number by supplying a fixed valid direction
// and passing the number as the distance. Callers therefore also send box sizes, angles and radii
// through it.
bool ValidPoint(Vector2 p, float size, const char* what) { return detail::ValidQuery(p, Vector2::right(), size, what); }

// The midpoint and the absolute differences make the order of the corners irrelevant: (3, 1) and
// (1, 5) give a box centred on (2, 3) with size (2, 4), and so does any other opposite pair of its
// corners.
detail::Convex2D AreaPiece(Vector2 a, Vector2 b) {
  return detail::BoxPiece((a + b) * 0.5f, Vector2(std::fabs(b.x - a.x), std::fabs(b.y - a.y)), 0);
}
}  // namespace

// ---- settings ----

Vector2 Physics2D::gravity() { return Current().gravity; }
void Physics2D::SetGravity(Vector2 gravity) {
  // One bad component refuses the whole vector, and the previous gravity stays in force.
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
    Debug::LogError("Physics2D.gravity: the value is not a finite number and is ignored");
    return;
  }
  Current().gravity = gravity;
}
bool Physics2D::queriesHitTriggers() { return Current().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { Current().queriesHitTriggers = hit; }
bool Physics2D::queriesStartInColliders() { return Current().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool hit) { Current().queriesStartInColliders = hit; }
bool Physics2D::autoSimulation() { return Current().autoSimulation; }
void Physics2D::SetAutoSimulation(bool automatic) { Current().autoSimulation = automatic; }
// Replaces the whole struct, so a setting added to Settings later is reset here without further
// code.
void Physics2D::ResetSettings() { Current() = Settings(); }

int Physics2D::GetLayerCollisionMask(int layer) {
  // A bad layer yields an empty mask, which reads as colliding with nothing.
  if (!ValidLayer(layer, "GetLayerCollisionMask")) return 0;
  return Current().matrix[static_cast<size_t>(layer)];
}

// Goes layer by layer instead of storing the mask in one row, because the other rows must change
// too. With layer 3 and mask 1, row 3 ends up as 1, row 0 gains bit 3 and rows 1 to 31 lose it.
void Physics2D::SetLayerCollisionMask(int layer, int mask) {
  if (!ValidLayer(layer, "SetLayerCollisionMask")) return;
  for (int other = 0; other < kLayerCount; ++other)
    IgnoreLayerCollision(layer, other, !LayerMask(mask).Contains(other));
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA, "IgnoreLayerCollision") || !ValidLayer(layerB, "IgnoreLayerCollision")) return;
  auto& matrix = Current().matrix;
  // Changes one direction of the pair and is run for both. From the defaults, ignoring layers 1
  // and 2 clears bit 2 in row 1 (-1 becomes -5) and bit 1 in row 2 (-1 becomes -3). When both
  // layers are the same, the second run changes nothing.
  auto set = [&](int row, int column) {
    int& bits = matrix[static_cast<size_t>(row)];
    bits = ignore ? bits & ~LayerBit(column) : bits | LayerBit(column);
  };
  set(layerA, layerB);
  set(layerB, layerA);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  // Out-of-range layers answer false without an error, unlike in the other matrix methods. One row
  // is enough below because the matrix is symmetric.
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
  return !LayerMask(Current().matrix[static_cast<size_t>(layerA)]).Contains(layerB);
}

bool Physics2D::Simulate(float seconds) { return detail::Simulation2D::Get().Step(seconds); }
void Physics2D::SyncTransforms() { detail::Simulation2D::Get().Sync(); }

ContactFilter2D Physics2D::QueryFilter(int layerMask, float minDepth, float maxDepth) {
  ContactFilter2D filter;
  filter.useTriggers = queriesHitTriggers();
  filter.SetLayerMask(layerMask);
  // With both bounds infinite the filter gets no depth range at all. A single finite bound is
  // enough to set one, and the other side then stays infinite.
  if (minDepth > -kInfinity || maxDepth < kInfinity) filter.SetDepth(minDepth, maxDepth);
  return filter;
}

// ---- rays ----

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, float minDepth,
                                float maxDepth) {
  if (!detail::ValidQuery(origin, direction, distance, "Raycast")) return {};
  return detail::RaycastNearest(origin, direction, distance, Scope(QueryFilter(layerMask, minDepth, maxDepth)));
}

// Layers, depth and triggers come from `filter` alone. The hits go into the caller's storage, and
// a refused query returns 0 and leaves that storage untouched.
int Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance) {
  if (!detail::ValidQuery(origin, direction, distance, "Raycast")) return 0;
  return detail::RaycastQuery(origin, direction, distance, Scope(filter), results);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                float minDepth, float maxDepth) {
  std::vector<RaycastHit2D> hits;
  if (!detail::ValidQuery(origin, direction, distance, "RaycastAll")) return hits;
  detail::RaycastAllQuery(origin, direction, distance, Scope(QueryFilter(layerMask, minDepth, maxDepth)), hits);
  return hits;
}

// Differs from the filter form only in building its filter from the mask and depths.
int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               int layerMask, float minDepth, float maxDepth) {
  if (!detail::ValidQuery(origin, direction, distance, "RaycastNonAlloc")) return 0;
  return detail::RaycastQuery(origin, direction, distance, Scope(QueryFilter(layerMask, minDepth, maxDepth)), results);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask, float minDepth, float maxDepth) {
  Vector2 d = end - start;
  const float length = d.magnitude();
  // The unnormalised difference serves as direction and its length as distance: from (1, 1) to (4,
  // 5) that is (3, 4) and 5. When both ends coincide there is no direction to take, so an
  // arbitrary one is used with distance 0.
  return Raycast(start, length > 0 ? d : Vector2::right(), length, layerMask, minDepth, maxDepth);
}

// ---- shape casts ----

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask, float minDepth, float maxDepth) {
  // The second check is not about a point: it passes the size as the vector and the angle as the
  // number, so that all five inputs are covered.
  if (!detail::ValidQuery(origin, direction, distance, "BoxCast") || !ValidPoint(size, angle, "BoxCast")) return {};
  // The span given to the cast refers to this local and does not own it, so the piece has to be a
  // named variable that outlives the call.
  const detail::Convex2D box = detail::BoxPiece(origin, size, angle);
  return First(std::span(&box, 1), direction, distance, QueryFilter(layerMask, minDepth, maxDepth));
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, int layerMask, float minDepth, float maxDepth) {
  if (!detail::ValidQuery(origin, direction, distance, "BoxCastAll") || !ValidPoint(size, angle, "BoxCastAll"))
    return {};
  const detail::Convex2D box = detail::BoxPiece(origin, size, angle);
  return All(std::span(&box, 1), direction, distance, QueryFilter(layerMask, minDepth, maxDepth));
}

int Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance) {
  if (!detail::ValidQuery(origin, direction, distance, "BoxCast") || !ValidPoint(size, angle, "BoxCast")) return 0;
  const detail::Convex2D box = detail::BoxPiece(origin, size, angle);
  return detail::CastQuery(std::span(&box, 1), direction, distance, Scope(filter), results);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                                   float minDepth, float maxDepth) {
  // The origin is checked twice only because ValidPoint needs a vector to go with the radius.
  if (!detail::ValidQuery(origin, direction, distance, "CircleCast") || !ValidPoint(origin, radius, "CircleCast"))
    return {};
  const detail::Convex2D circle = detail::CirclePiece(origin, radius);
  return First(std::span(&circle, 1), direction, distance, QueryFilter(layerMask, minDepth, maxDepth));
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layerMask, float minDepth, float maxDepth) {
  if (!detail::ValidQuery(origin, direction, distance, "CircleCastAll") || !ValidPoint(origin, radius, "CircleCastAll"))
    return {};
  const detail::Convex2D circle = detail::CirclePiece(origin, radius);
  return All(std::span(&circle, 1), direction, distance, QueryFilter(layerMask, minDepth, maxDepth));
}

int Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, const ContactFilter2D& filter,
                          std::span<RaycastHit2D> results, float distance) {
  if (!detail::ValidQuery(origin, direction, distance, "CircleCast") || !ValidPoint(origin, radius, "CircleCast"))
    return 0;
  const detail::Convex2D circle = detail::CirclePiece(origin, radius);
  return detail::CastQuery(std::span(&circle, 1), direction, distance, Scope(filter), results);
}

// ---- overlaps ----

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, float minDepth, float maxDepth) {
  // A point is treated as a circle of radius 0, so it takes the same overlap path as the other
  // shapes.
  if (!ValidPoint(point, 0, "OverlapPoint")) return nullptr;
  return FirstOverlap(detail::CirclePiece(point, 0), QueryFilter(layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, float minDepth, float maxDepth) {
  if (!ValidPoint(point, 0, "OverlapPointAll")) return {};
  return AllOverlaps(detail::CirclePiece(point, 0), QueryFilter(layerMask, minDepth, maxDepth));
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask, float minDepth, float maxDepth) {
  if (!ValidPoint(point, radius, "OverlapCircle")) return nullptr;
  return FirstOverlap(detail::CirclePiece(point, radius), QueryFilter(layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask, float minDepth,
                                                     float maxDepth) {
  if (!ValidPoint(point, radius, "OverlapCircleAll")) return {};
  return AllOverlaps(detail::CirclePiece(point, radius), QueryFilter(layerMask, minDepth, maxDepth));
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask, float minDepth,
                                  float maxDepth) {
  // Each check takes one number, so the angle goes with the point and the size is paired with a
  // harmless 0.
  if (!ValidPoint(point, angle, "OverlapBox") || !ValidPoint(size, 0, "OverlapBox")) return nullptr;
  return FirstOverlap(detail::BoxPiece(point, size, angle), QueryFilter(layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask,
                                                  float minDepth, float maxDepth) {
  if (!ValidPoint(point, angle, "OverlapBoxAll") || !ValidPoint(size, 0, "OverlapBoxAll")) return {};
  return AllOverlaps(detail::BoxPiece(point, size, angle), QueryFilter(layerMask, minDepth, maxDepth));
}

Collider2D* Physics2D::OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask, float minDepth, float maxDepth) {
  // Both corners are checked before AreaPiece combines them into a centre and size.
  if (!ValidPoint(pointA, 0, "OverlapArea") || !ValidPoint(pointB, 0, "OverlapArea")) return nullptr;
  return FirstOverlap(AreaPiece(pointA, pointB), QueryFilter(layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 pointA, Vector2 pointB, int layerMask, float minDepth,
                                                   float maxDepth) {
  if (!ValidPoint(pointA, 0, "OverlapAreaAll") || !ValidPoint(pointB, 0, "OverlapAreaAll")) return {};
  return AllOverlaps(AreaPiece(pointA, pointB), QueryFilter(layerMask, minDepth, maxDepth));
}

// Calls OverlapQuery directly, because FirstOverlap has room for one result and AllOverlaps
// allocates a vector.
int Physics2D::OverlapCircle(Vector2 point, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results) {
  if (!ValidPoint(point, radius, "OverlapCircle")) return 0;
  const detail::Convex2D circle = detail::CirclePiece(point, radius);
  return detail::OverlapQuery(std::span(&circle, 1), Scope(filter), results);
}

int Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results) {
  if (!ValidPoint(point, angle, "OverlapBox") || !ValidPoint(size, 0, "OverlapBox")) return 0;
  const detail::Convex2D box = detail::BoxPiece(point, size, angle);
  return detail::OverlapQuery(std::span(&box, 1), Scope(filter), results);
}

// ---- pairs ----

ColliderDistance2D Physics2D::Distance(const Collider2D& a, const Collider2D& b) { return a.Distance(b); }
// The first collider answers, with the second as its argument.
bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) { return a.IsTouching(b); }
bool Physics2D::IsTouchingLayers(const Collider2D& collider, int layerMask) {
  return collider.IsTouchingLayers(layerMask);
}

}  // namespace engine
