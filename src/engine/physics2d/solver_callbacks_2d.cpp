#include "engine/physics2d/solver_callbacks_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/convex_2d.h"
#include "engine/physics2d/fixture_builder_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine::detail {

namespace {
/// How far past a face the neighbour is looked for; it also bridges hairline gaps between tiles.
constexpr float kSeamProbe = 0.005f;

Convex2D PieceOf(b2Fixture& fixture) { return ConvexOf(fixture, ColliderInternals::OutlineRadius(OwnerOf(fixture))); }

/// Whether a static solid other than `self` covers the point.
bool CoveredByNeighbour(b2Fixture& self, Vector2 point) {
  struct Probe {
    const b2BroadPhase* tree;
    b2Fixture* self;
    Vector2 point;
    bool covered = false;
    bool QueryCallback(int32 proxyId) {
      b2Fixture* other = static_cast<b2FixtureProxy*>(tree->GetUserData(proxyId))->fixture;
      if (other == self || other->IsSensor() || other->GetBody()->GetType() != b2_staticBody) return true;
      covered = Contains(PieceOf(*other), point);
      return !covered;
    }
  };
  const b2BroadPhase& tree = self.GetBody()->GetWorld()->GetContactManager().m_broadPhase;
  Probe probe{&tree, &self, point};
  b2AABB box;
  box.lowerBound.Set(point.x, point.y);
  box.upperBound.Set(point.x, point.y);
  tree.Query(&probe, box);
  return probe.covered;
}

class SolverCallbacks final : public b2ContactFilter, public b2ContactListener {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  /// A body sliding over a row of tiles meets the side of the next tile at the seam, where that
  /// side is covered by its neighbour. Such contacts are switched off for the step.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

bool SolverCallbacks::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !Physics2D::GetIgnoreLayerCollision(ColliderInternals::AppliedLayer(OwnerOf(*a)),
                                             ColliderInternals::AppliedLayer(OwnerOf(*b)));
}

void SolverCallbacks::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  const bool aStatic = a->GetBody()->GetType() == b2_staticBody;
  if (aStatic == (b->GetBody()->GetType() == b2_staticBody)) return;
  b2Fixture& still = aStatic ? *a : *b;
  if (still.GetType() == b2Shape::e_circle) return;
  const b2Manifold* manifold = contact->GetManifold();
  if (manifold->pointCount == 0) return;
  b2WorldManifold world;
  contact->GetWorldManifold(&world);
  const Vector2 outward = aStatic ? Vector2(world.normal.x, world.normal.y) : Vector2(-world.normal.x, -world.normal.y);

  // The static piece's face that the contact pushes out of.
  const Convex2D piece = PieceOf(still);
  int face = 0;
  for (int i = 1; i < piece.faceCount(); ++i)
    if (Vector2::Dot(piece.normals[static_cast<size_t>(i)], outward) >
        Vector2::Dot(piece.normals[static_cast<size_t>(face)], outward))
      face = i;
  const Vector2 start = piece.points[static_cast<size_t>(face)];
  const Vector2 end = piece.points[static_cast<size_t>((face + 1) % piece.count)];
  const Vector2 normal = piece.normals[static_cast<size_t>(face)];
  const Vector2 edge = end - start;
  const float length2 = Vector2::Dot(edge, edge);
  if (length2 <= 0) return;
  for (int i = 0; i < manifold->pointCount; ++i) {
    const Vector2 p(world.points[i].x, world.points[i].y);
    const float s = std::clamp(Vector2::Dot(p - start, edge) / length2, 0.0f, 1.0f);
    const Vector2 beyond = start + edge * s + normal * (piece.radius + kSeamProbe);
    if (!CoveredByNeighbour(still, beyond)) return;  // an open face: a real contact
  }
  contact->SetEnabled(false);
}
}  // namespace

void InstallSolverCallbacks(b2World& world) {
  static SolverCallbacks callbacks;
  world.SetContactFilter(&callbacks);
  world.SetContactListener(&callbacks);
}

}  // namespace engine::detail
