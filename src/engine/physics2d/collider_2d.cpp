/*
 * Holds the settings the 2D colliders share and answers geometric questions about one collider.
 * Setters record a change and, while the collider is registered, notify the simulation, which owns
 * the fixtures, the attached body and the outline radius kept here. Getters and queries that read
 * this state mostly call Sync first, so that pending changes are applied before fixtures are
 * walked. Distances, point tests and bounds are worked out here piece by piece, while casts and
 * rays are checked, given a scope and passed on to the shared query code.
 */
#include "engine/physics2d/collider_2d.h"

#include <box2d/b2_fixture.h>

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/contact_tracker_2d.h"
#include "engine/physics2d/convex_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/queries_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine {

namespace {
/// Reused for the pieces of a casting collider; queries never nest.
std::vector<detail::Convex2D>& CasterPieces() {
  static std::vector<detail::Convex2D> pieces;
  return pieces;
}
}  // namespace

void Collider2D::Describe(TypeInfo<Collider2D>& type) {
  type.Field("isTrigger", &Collider2D::isTrigger_)
      .Field("offset", &Collider2D::offset_)
      .Field("sharedMaterial", &Collider2D::sharedMaterial_);
}

Collider2D::~Collider2D() {
  // Normally OnDisable has taken it out already; this covers objects freed without messages.
  if (registered_) detail::Simulation2D::Get().RemoveCollider(*this, false);
}

void Collider2D::OnEnable() {
  // Enabling turns the watch on outright, while OnDisable leaves RefreshWatch to settle it for the
  // whole object, and only if this collider is not being destroyed.
  transform().SetWatched(true);
  detail::Simulation2D::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
  detail::Simulation2D::Get().RemoveCollider(*this);
  if (!IsDestroyed()) detail::Simulation2D::RefreshWatch(gameObject());
}

// The flag is set even while unregistered, when there is no simulation entry to notify; the change
// is then remembered for later.
void Collider2D::ShapeChanged() {
  shapeDirty_ = true;
  if (registered_) detail::Simulation2D::Get().ColliderChanged(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  if (offset.Equals(offset_)) return;
  offset_ = offset;
  ShapeChanged();
}

// Has no equality test, so assigning the same material again also marks the collider changed.
void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
  sharedMaterial_ = material;
  ShapeChanged();
}

// The collider's own material wins, then its body's, then the values of a default-constructed
// material. It reads attached_ as it stands, without the Sync that attachedRigidbody() makes.
float Collider2D::friction() const {
  if (const PhysicsMaterial2D* m = sharedMaterial_.Get()) return m->friction;
  if (attached_ && attached_->sharedMaterial()) return attached_->sharedMaterial()->friction;
  return PhysicsMaterial2D().friction;
}

float Collider2D::bounciness() const {
  if (const PhysicsMaterial2D* m = sharedMaterial_.Get()) return m->bounciness;
  if (attached_ && attached_->sharedMaterial()) return attached_->sharedMaterial()->bounciness;
  return PhysicsMaterial2D().bounciness;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  detail::Simulation2D::Get().Sync();
  return attached_;
}

Bounds Collider2D::bounds() const {
  detail::Simulation2D::Get().Sync();
  const Vector3 position = transform().position();
  if (fixtures_.empty()) return Bounds(position, Vector3::zero());
  // The box starts inside out, so the first piece replaces both corners. Pieces spanning x 0 to 1
  // and 3 to 4 give 0 to 4.
  Vector2 lower(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
  Vector2 upper = -lower;
  for (b2Fixture* fixture : fixtures_) {
    Vector2 lo, hi;
    detail::ConvexOf(*fixture, 0).Bounds(lo, hi);  // circles keep their radius, edge radii stay out
    lower = Vector2::Min(lower, lo);
    upper = Vector2::Max(upper, hi);
  }
  Bounds box;
  // The box is flat: both corners take the transform's z.
  box.SetMinMax(Vector3(lower.x, lower.y, position.z), Vector3(upper.x, upper.y, position.z));
  return box;
}

int Collider2D::shapeCount() const {
  detail::Simulation2D::Get().Sync();
  return static_cast<int>(fixtures_.size());
}

// Passes the edge radius, so a point in the rounded rim counts as inside although bounds() leaves
// that rim out.
bool Collider2D::OverlapPoint(Vector2 point) const {
  detail::Simulation2D::Get().Sync();
  for (b2Fixture* fixture : fixtures_)
    if (detail::Contains(detail::ConvexOf(*fixture, outlineRadius_), point)) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return detail::Simulation2D::Get().contacts().IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  return detail::Simulation2D::Get().contacts().IsTouchingLayers(*this, layerMask);
}

// Compares each piece of one collider with each piece of the other. If either has no fixtures, the
// result stays default-constructed, so callers must check isValid before using the distance.
ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
  detail::Simulation2D::Get().Sync();
  ColliderDistance2D best;
  for (b2Fixture* fa : fixtures_) {
    const detail::Convex2D a = detail::ConvexOf(*fa, outlineRadius_);
    for (b2Fixture* fb : other.fixtures_) {
      detail::Separation2D s = detail::Separate(a, {}, detail::ConvexOf(*fb, other.outlineRadius_));
      // Only a strictly smaller distance replaces the best: with 0.5, 0.2 and 0.2 the second pair
      // is kept.
      if (best.isValid && s.distance >= best.distance) continue;
      best = {s.pointA, s.pointB, s.normal, s.distance, true};
    }
  }
  return best;
}

int Collider2D::Cast(Vector2 direction, std::span<RaycastHit2D> results, float distance,
                     bool ignoreSiblingColliders) const {
  ContactFilter2D filter;
  filter.useTriggers = Physics2D::queriesHitTriggers();
  // Without a filter from the caller, the layers come from the collision mask of this object's own
  // layer, and triggers follow the global query setting.
  filter.SetLayerMask(Physics2D::GetLayerCollisionMask(gameObject().layer()));
  return Cast(direction, filter, results, distance, ignoreSiblingColliders);
}

int Collider2D::Cast(Vector2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results, float distance,
                     bool ignoreSiblingColliders) const {
  if (!detail::ValidQuery(transform().position(), direction, distance, "Cast")) return 0;
  // Must come before the pieces are gathered and attached_ is read, as both depend on the
  // simulation state being current.
  detail::Simulation2D::Get().Sync();
  auto& pieces = CasterPieces();
  detail::PiecesOf(*this, pieces);
  detail::QueryScope scope{filter, this, ignoreSiblingColliders ? attached_ : nullptr,
                           Physics2D::queriesStartInColliders()};
  return detail::CastQuery(pieces, direction, distance, scope, results);
}

int Collider2D::Raycast(Vector2 direction, std::span<RaycastHit2D> results, float distance, int layerMask) const {
  // The infinite depth range leaves no collider out for its z position.
  return Raycast(direction, Physics2D::QueryFilter(layerMask, -kInfinity, kInfinity), results, distance);
}

int Collider2D::Raycast(Vector2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                        float distance) const {
  // The offset goes through the whole transform: offset (1, 0) on an unrotated object at (5, 2)
  // with scale 2 starts the ray at (7, 2).
  const Vector2 origin = transform().TransformPoint(Vector3(offset_.x, offset_.y, 0));
  if (!detail::ValidQuery(origin, direction, distance, "Raycast")) return 0;
  detail::QueryScope scope{filter, this, nullptr, Physics2D::queriesStartInColliders()};
  return detail::RaycastQuery(origin, direction, distance, scope, results);
}

}  // namespace engine
