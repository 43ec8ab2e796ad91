#pragma once
// Rays, shape casts and overlaps over the broad-phase tree, with exact tests on each candidate.
#include <span>
#include <vector>

#include "engine/physics2d/contact_filter_2d.h"
#include "engine/physics2d/convex_2d.h"
#include "engine/physics2d/raycast_hit_2d.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

/// Which colliders a query may report.
struct QueryScope {
  ContactFilter2D filter;
  const Collider2D* ignoreCollider = nullptr;
  const Rigidbody2D* ignoreBody = nullptr;  ///< Skips every collider attached to it.
  bool startInColliders = true;
};

/// Rays and casts write up to results.size() hits, nearest first, one per collider; the count is
/// returned. `distance` may be infinite; direction need not be unit length (zero gives nothing).
int RaycastQuery(Vector2 origin, Vector2 direction, float distance, const QueryScope& scope,
                 std::span<RaycastHit2D> results);
/// The nearest hit only, without touching any buffer.
RaycastHit2D RaycastNearest(Vector2 origin, Vector2 direction, float distance, const QueryScope& scope);
void RaycastAllQuery(Vector2 origin, Vector2 direction, float distance, const QueryScope& scope,
                     std::vector<RaycastHit2D>& results);

/// Sweeps the pieces (world space) along direction.
int CastQuery(std::span<const Convex2D> shape, Vector2 direction, float distance, const QueryScope& scope,
              std::span<RaycastHit2D> results);
void CastAllQuery(std::span<const Convex2D> shape, Vector2 direction, float distance, const QueryScope& scope,
                  std::vector<RaycastHit2D>& results);

/// Colliders whose outlines touch or overlap the pieces, lowest z first.
int OverlapQuery(std::span<const Convex2D> shape, const QueryScope& scope, std::span<Collider2D*> results);
void OverlapAllQuery(std::span<const Convex2D> shape, const QueryScope& scope, std::vector<Collider2D*>& results);

/// The collider's pieces in world space.
void PiecesOf(const Collider2D& collider, std::vector<Convex2D>& pieces);
/// A box or circle as a piece.
Convex2D BoxPiece(Vector2 center, Vector2 size, float angleDegrees);
Convex2D CirclePiece(Vector2 center, float radius);

/// Logs and returns false when a query's numbers are not finite.
bool ValidQuery(Vector2 origin, Vector2 direction, float distance, const char* what);

}  // namespace engine::detail
