/*
 * Answers ray casts, shape casts and overlap queries against the physics world. Sync runs before
 * the broad-phase tree is read; the tree then names candidate fixtures by bounding box, the scope
 * filters them, and the rest are tested exactly as convex pieces. A collider may own several
 * fixtures, so queries that gather hits store one PieceHit per fixture, and Reduce folds these
 * into one per collider before MakeHit builds the public results. The gathered hits share one
 * static buffer, which ties these functions to one thread and one query at a time.
 */
#include "engine/physics2d/queries_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/fixture_builder_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine::detail {

namespace {
struct PieceHit {
  Collider2D* collider;
  float distance;
  Vector2 point, normal, centroid;
  // Set when the query began within the piece; Reduce sorts such a hit ahead of the collider's
  // others.
  bool inside;
};

/// Reused by every query, so that those writing into a caller's buffer allocate nothing once
/// warmed up. Queries never run game code, so they cannot nest.
std::vector<PieceHit>& Scratch() {
  static std::vector<PieceHit> scratch;
  scratch.clear();
  return scratch;
}

const b2BroadPhase& Tree() { return Simulation2D::Get().world().GetContactManager().m_broadPhase; }

bool Admits(const QueryScope& scope, const Collider2D& collider) {
  if (&collider == scope.ignoreCollider) return false;
  // Without the null test, a collider that has no body would equal a null ignoreBody and be
  // skipped.
  if (scope.ignoreBody && ColliderInternals::Attached(collider) == scope.ignoreBody) return false;
  return !scope.filter.IsFiltering(collider);
}

Convex2D PieceOf(b2Fixture& fixture) { return ConvexOf(fixture, ColliderInternals::OutlineRadius(OwnerOf(fixture))); }

RaycastHit2D MakeHit(const PieceHit& h, float length, bool finite) {
  RaycastHit2D hit;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.centroid = h.centroid;
  hit.distance = h.distance;
  // A hit at 2.5 on a cast of 10 gives 0.25. A zero length would divide by zero, and an infinite
  // cast has only its clamped length, so both give 0.
  hit.fraction = finite && length > 0 ? h.distance / length : 0;
  hit.collider = h.collider;
  Rigidbody2D* rb = ColliderInternals::Attached(*h.collider);
  hit.rigidbody = rb;
  hit.transform = rb ? &rb->transform() : &h.collider->transform();
  return hit;
}

/// One hit per collider (its nearest piece), nearest first. Colliders the query starts in are
/// dropped when the scope says so.
void Reduce(std::vector<PieceHit>& hits, bool startInColliders) {
  // Groups the hits by collider and puts the one to keep first: a piece the query began in, else
  // the nearest. The address order serves only the grouping.
  std::sort(hits.begin(), hits.end(), [](const PieceHit& a, const PieceHit& b) {
    if (a.collider != b.collider) return a.collider < b.collider;
    if (a.inside != b.inside) return a.inside;
    return a.distance < b.distance;
  });
  size_t out = 0;
  for (size_t i = 0; i < hits.size();) {
    size_t j = i;
    while (j < hits.size() && hits[j].collider == hits[i].collider) ++j;
    // The first hit speaks for the whole collider. With one piece started in and another met at 3,
    // the first is kept, or neither when starts inside are unwanted. out never passes i, so no
    // unread hit is overwritten.
    if (startInColliders || !hits[i].inside) hits[out++] = hits[i];
    i = j;
  }
  hits.resize(out);
  std::sort(hits.begin(), hits.end(), [](const PieceHit& a, const PieceHit& b) {
    // Equal distances are settled by handle index, so the order does not depend on where objects
    // sit in memory.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->handle().index < b.collider->handle().index;
  });
}

struct Ray {
  Vector2 origin, direction;
  float length;  ///< Clamped to the longest cast.
  bool finite;
  /// How far the ray looks: a little past its length, so that a surface exactly at the end of a
  /// probe (a body resting 0.01 above the floor, probing 0.01) is found despite rounding. A hit
  /// there is reported at the ray's length.
  float reach() const { return length > 0 ? length + kRayReach : 0; }
  static constexpr float kRayReach = 1e-4f;
};

// Returns false for a zero direction and leaves ray as it was. A negative distance becomes 0; one
// above the maximum, infinity included, is clamped and marked as not finite.
bool MakeRay(Vector2 origin, Vector2 direction, float distance, Ray& ray) {
  if (direction.sqrMagnitude() == 0) return false;
  ray.origin = origin;
  ray.direction = direction.normalized();
  ray.finite = distance <= Physics2D::kMaxCastDistance;
  ray.length = std::clamp(distance, 0.0f, Physics2D::kMaxCastDistance);
  return true;
}

/// Visits the pieces a ray passes, nearest-only or all of them.
struct RayVisitor {
  const Ray* ray;
  const QueryScope* scope;
  std::vector<PieceHit>* all = nullptr;  ///< Null: keep only the nearest.
  PieceHit best{};
  bool found = false;

  /// Returns the distance to clip the ray at, or a negative number to go on as before.
  float Visit(b2Fixture& fixture) {
    Collider2D& collider = OwnerOf(fixture);
    if (!Admits(*scope, collider)) return -1;
    const Convex2D piece = PieceOf(fixture);
    // Assumes a start inside: distance 0 at the origin, with the normal facing back along the ray.
    // Replaced below when the origin lies outside the piece.
    PieceHit hit{&collider, 0, ray->origin, -ray->direction, ray->origin, true};
    if (!Contains(piece, ray->origin)) {
      RayResult2D r;
      if (!RayCast(piece, ray->origin, ray->direction, ray->reach(), r)) return -1;
      Vector2 at = ray->origin + ray->direction * r.t;
      // With a length of 0.01, a surface met at 0.01005 is reported at 0.01, while the point keeps
      // the spot that was really hit.
      hit = {&collider, std::min(r.t, ray->length), at, r.normal, at, false};
    }
    // Gathering never clips the ray, since pieces farther along may belong to other colliders.
    if (all) {
      all->push_back(hit);
      return -1;
    }
    if (!found || hit.distance < best.distance) {
      best = hit;
      found = true;
    }
    return best.distance;
  }

  // The tree calls this for proxies whose boxes the ray meets. The returned fraction of the way
  // from p1 to p2 shortens the remaining search, and 0 ends it. p2 lies at reach(), hence the
  // divisor: with length 10, a nearest hit at 5 returns 5 / 10.0001.
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* proxy = static_cast<b2FixtureProxy*>(Tree().GetUserData(proxyId));
    float clip = Visit(*proxy->fixture);
    // Handing back the current fraction leaves the ray as long as it was.
    if (clip < 0) return input.maxFraction;
    return ray->length > 0 ? clip / ray->reach() : 0;
  }
  bool QueryCallback(int32 proxyId) {
    auto* proxy = static_cast<b2FixtureProxy*>(Tree().GetUserData(proxyId));
    Visit(*proxy->fixture);
    // True asks the tree to go on to the next overlap.
    return true;
  }
};

void TraceRay(const Ray& ray, RayVisitor& visitor) {
  Simulation2D::Get().Sync();
  const b2Vec2 p1(ray.origin.x, ray.origin.y);
  const b2Vec2 p2(ray.origin.x + ray.direction.x * ray.reach(), ray.origin.y + ray.direction.y * ray.reach());
  // Box2D's tree asserts that a ray has length. The end points are compared because rounding can
  // swallow a short ray: near x = 1,000,000 floats are 0.0625 apart, so a length of 0.01 leaves p2
  // equal to p1.
  if ((p2 - p1).LengthSquared() > 0) {
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = p2;
    input.maxFraction = 1;
    Tree().RayCast(&visitor, input);
  } else {
    // No length: only what the origin lies in.
    b2AABB box;
    box.lowerBound = p1;
    box.upperBound = p1;
    Tree().Query(&visitor, box);
  }
}

// Calls f for fixtures whose tree boxes meet the bounds, which are grown by the tolerance so that
// shapes just touching stay candidates. Box2D keeps its tree boxes larger than the shapes, so f
// must make its own exact test.
template <class F>
void ForFixturesIn(Vector2 lower, Vector2 upper, F&& f) {
  struct Visitor {
    F* f;
    bool QueryCallback(int32 proxyId) {
      (*f)(*static_cast<b2FixtureProxy*>(Tree().GetUserData(proxyId))->fixture);
      return true;
    }
  } visitor{&f};
  b2AABB box;
  box.lowerBound.Set(lower.x - kTouchTolerance, lower.y - kTouchTolerance);
  box.upperBound.Set(upper.x + kTouchTolerance, upper.y + kTouchTolerance);
  Tree().Query(&visitor, box);
}

// Needs at least one piece, as the first seeds the bounds; both callers turn an empty shape away
// beforehand.
void ShapeBounds(std::span<const Convex2D> shape, Vector2& lower, Vector2& upper) {
  shape[0].Bounds(lower, upper);
  for (const Convex2D& piece : shape) {
    Vector2 lo, hi;
    piece.Bounds(lo, hi);
    lower = Vector2::Min(lower, lo);
    upper = Vector2::Max(upper, hi);
  }
}

/// Sweeps the shape and gathers every piece it meets.
bool SweepAll(std::span<const Convex2D> shape, Vector2 direction, float distance, const QueryScope& scope,
              std::vector<PieceHit>& hits, Ray& ray) {
  // The pieces carry their own world positions, so the ray's origin stays zero and only its
  // direction and length count.
  if (shape.empty() || !MakeRay({}, direction, distance, ray)) return false;
  Simulation2D::Get().Sync();
  Vector2 lower, upper;
  ShapeBounds(shape, lower, upper);
  // One box covers start and end: bounds from 0 to 1 that travel 3 along x reach from 0 to 4. A
  // diagonal sweep also takes in fixtures off its path, which Sweep then turns down.
  const Vector2 travel = ray.direction * ray.length;
  const Vector2 sweptLower = Vector2::Min(lower, lower + travel), sweptUpper = Vector2::Max(upper, upper + travel);
  // Plain average of the pieces' centroids, not weighted by area: (0,0) and (2,0) give (1,0)
  // whatever the sizes.
  Vector2 centroid;
  for (const Convex2D& piece : shape) centroid += piece.Centroid();
  centroid /= static_cast<float>(shape.size());
  ForFixturesIn(sweptLower, sweptUpper, [&](b2Fixture& fixture) {
    Collider2D& collider = OwnerOf(fixture);
    if (!Admits(scope, collider)) return;
    const Convex2D target = PieceOf(fixture);
    bool met = false;
    SweepResult2D nearest;
    for (const Convex2D& piece : shape) {
      SweepResult2D r;
      if (!Sweep(piece, ray.direction, ray.length, target, r)) continue;
      // A start inside outranks any distance, and once one is found only another start inside
      // replaces it.
      if (!met || r.startedInside || (!nearest.startedInside && r.t < nearest.t)) nearest = r;
      met = true;
    }
    if (met)
      hits.push_back({&collider, nearest.t, nearest.point, nearest.normal, centroid + ray.direction * nearest.t,
                      nearest.startedInside});
  });
  Reduce(hits, scope.startInColliders);
  return true;
}

// out doubles as the record of colliders already found, which spares their other fixtures the
// exact test. It must come in empty, so both callers clear it.
void OverlapAll(std::span<const Convex2D> shape, const QueryScope& scope, std::vector<Collider2D*>& out) {
  if (shape.empty()) return;
  Simulation2D::Get().Sync();
  Vector2 lower, upper;
  ShapeBounds(shape, lower, upper);
  ForFixturesIn(lower, upper, [&](b2Fixture& fixture) {
    Collider2D& collider = OwnerOf(fixture);
    if (!Admits(scope, collider) || std::find(out.begin(), out.end(), &collider) != out.end()) return;
    const Convex2D target = PieceOf(fixture);
    for (const Convex2D& piece : shape) {
      if (Separate(piece, {}, target).distance <= kTouchTolerance) {
        out.push_back(&collider);
        return;
      }
    }
  });
  // The tree yields fixtures in an order of its own; sorting makes the list repeatable, with the
  // handle index settling equal z.
  std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
    float za = a->transform().position().z, zb = b->transform().position().z;
    if (za != zb) return za < zb;
    return a->handle().index < b->handle().index;
  });
}
}  // namespace

// An infinite distance passes, as it asks for an unlimited cast; for position and direction
// infinity is refused along with NaN.
bool ValidQuery(Vector2 origin, Vector2 direction, float distance, const char* what) {
  if (std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(direction.x) && std::isfinite(direction.y) &&
      !std::isnan(distance))
    return true;
  Debug::LogError(
      fmt::format("Physics2D.{}: a position, direction or distance is not a finite number; nothing is hit", what));
  return false;
}

RaycastHit2D RaycastNearest(Vector2 origin, Vector2 direction, float distance, const QueryScope& scope) {
  Ray ray;
  if (!MakeRay(origin, direction, distance, ray)) return {};
  // Keeping only the nearest hit would fail here: an origin inside a collider gives distance 0 and
  // ends the search before the surfaces beyond. All hits are gathered instead, and Reduce drops
  // the colliders the ray starts in.
  if (!scope.startInColliders) {
    std::vector<PieceHit>& hits = Scratch();
    RayVisitor visitor{&ray, &scope, &hits};
    TraceRay(ray, visitor);
    Reduce(hits, false);
    return hits.empty() ? RaycastHit2D{} : MakeHit(hits.front(), ray.length, ray.finite);
  }
  // Starts inside are wanted here, so each nearer hit may shorten the ray for the candidates that
  // remain.
  RayVisitor visitor{&ray, &scope};
  TraceRay(ray, visitor);
  return visitor.found ? MakeHit(visitor.best, ray.length, ray.finite) : RaycastHit2D{};
}

int RaycastQuery(Vector2 origin, Vector2 direction, float distance, const QueryScope& scope,
                 std::span<RaycastHit2D> results) {
  Ray ray;
  if (results.empty() || !MakeRay(origin, direction, distance, ray)) return 0;
  std::vector<PieceHit>& hits = Scratch();
  RayVisitor visitor{&ray, &scope, &hits};
  TraceRay(ray, visitor);
  Reduce(hits, scope.startInColliders);
  // The hits are sorted by now, so a short buffer gets the nearest: 5 hits with room for 3 write
  // the closest 3 and return 3. Entries past the count stay as they were.
  const size_t count = std::min(hits.size(), results.size());
  for (size_t i = 0; i < count; ++i) results[i] = MakeHit(hits[i], ray.length, ray.finite);
  return static_cast<int>(count);
}

void RaycastAllQuery(Vector2 origin, Vector2 direction, float distance, const QueryScope& scope,
                     std::vector<RaycastHit2D>& results) {
  // Cleared before the direction is checked, so a zero direction leaves an empty list and not old
  // results.
  results.clear();
  Ray ray;
  if (!MakeRay(origin, direction, distance, ray)) return;
  std::vector<PieceHit>& hits = Scratch();
  RayVisitor visitor{&ray, &scope, &hits};
  TraceRay(ray, visitor);
  Reduce(hits, scope.startInColliders);
  for (const PieceHit& h : hits) results.push_back(MakeHit(h, ray.length, ray.finite));
}

int CastQuery(std::span<const Convex2D> shape, Vector2 direction, float distance, const QueryScope& scope,
              std::span<RaycastHit2D> results) {
  std::vector<PieceHit>& hits = Scratch();
  Ray ray;
  // Without room for results the sweep is skipped altogether.
  if (results.empty() || !SweepAll(shape, direction, distance, scope, hits, ray)) return 0;
  const size_t count = std::min(hits.size(), results.size());
  for (size_t i = 0; i < count; ++i) results[i] = MakeHit(hits[i], ray.length, ray.finite);
  return static_cast<int>(count);
}

void CastAllQuery(std::span<const Convex2D> shape, Vector2 direction, float distance, const QueryScope& scope,
                  std::vector<RaycastHit2D>& results) {
  results.clear();
  std::vector<PieceHit>& hits = Scratch();
  Ray ray;
  if (!SweepAll(shape, direction, distance, scope, hits, ray)) return;
  for (const PieceHit& h : hits) results.push_back(MakeHit(h, ray.length, ray.finite));
}

int OverlapQuery(std::span<const Convex2D> shape, const QueryScope& scope, std::span<Collider2D*> results) {
  // Kept between calls to reuse its memory. It takes the full sorted list, so when results is too
  // small the colliders with the lowest z get the places.
  static std::vector<Collider2D*> found;
  found.clear();
  OverlapAll(shape, scope, found);
  const size_t count = std::min(found.size(), results.size());
  std::copy_n(found.begin(), count, results.begin());
  return static_cast<int>(count);
}

void OverlapAllQuery(std::span<const Convex2D> shape, const QueryScope& scope, std::vector<Collider2D*>& results) {
  results.clear();
  OverlapAll(shape, scope, results);
}

void PiecesOf(const Collider2D& collider, std::vector<Convex2D>& pieces) {
  pieces.clear();
  for (b2Fixture* fixture : ColliderInternals::Fixtures(collider)) pieces.push_back(PieceOf(*fixture));
}

// Gives 1, 2 or 4 points, depending on how many sides have width; the sign of size is ignored. A
// size of (2,0) turned 90 degrees about (5,5) becomes the segment from (5,4) to (5,6).
Convex2D BoxPiece(Vector2 center, Vector2 size, float angleDegrees) {
  Convex2D box;
  const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  const float c = std::cos(angleDegrees * Mathf::Deg2Rad), s = std::sin(angleDegrees * Mathf::Deg2Rad);
  auto corner = [&](float x, float y) { return center + Vector2(c * x - s * y, s * x + c * y); };
  if (hx <= 0 && hy <= 0) {
    box.count = 1;
    box.points[0] = center;
  } else if (hx <= 0 || hy <= 0) {  // a box without width is a segment
    box.count = 2;
    box.points[0] = hx > 0 ? corner(-hx, 0) : corner(0, -hy);
    box.points[1] = hx > 0 ? corner(hx, 0) : corner(0, hy);
  } else {
    box.count = 4;
    // Counter-clockwise from the lower left, an order that rotation keeps.
    box.points = {corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy)};
  }
  box.ComputeNormals();
  return box;
}

// A circle is one point with a radius. A negative, NaN or infinite radius becomes 0, which leaves
// the bare point.
Convex2D CirclePiece(Vector2 center, float radius) {
  Convex2D circle;
  circle.count = 1;
  circle.points[0] = center;
  circle.radius = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
  return circle;
}

}  // namespace engine::detail
