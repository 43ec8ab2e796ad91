/*
 * Registers colliders with the 3D simulation while they are enabled and builds the Bullet shapes
 * it asks for. Scale is built into a shape, so only rotation and position are applied to it later.
 * Methods that read simulation state call Sync first, while Contains works from the transform and
 * the fields alone and needs no Bullet shape.
 */
#include "engine/physics3d/collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics3d/bullet_values.h"
#include "engine/physics3d/simulation_3d.h"

namespace engine {

namespace {
/// Bullet's shapes need some size; thinner ones are made this thick.
constexpr float kThinnest = 0.001f;
constexpr float kMargin = 0.04f;

using detail::Abs;
}  // namespace

void Collider::Describe(TypeInfo<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

Collider::~Collider() {
  // Normally OnDisable has taken it out already; this covers objects freed without messages.
  if (registryIndex_ >= 0) detail::Simulation3D::Get().RemoveCollider(*this);
}

// Only registers the collider; its shape is built at the next Sync.
void Collider::OnEnable() { detail::Simulation3D::Get().AddCollider(*this); }
void Collider::OnDisable() { detail::Simulation3D::Get().RemoveCollider(*this); }

Rigidbody* Collider::attachedRigidbody() const {
  if (registryIndex_ < 0) return nullptr;
  // Sync is what assigns attached_, so it has to run before the read.
  detail::Simulation3D::Get().Sync();
  return attached_;
}

Bounds Collider::bounds() const {
  const Vector3 position = transform().TransformPoint(center);
  // An unregistered collider has no shape to measure, so its box is a single point at the centre.
  if (registryIndex_ < 0) return Bounds(position, Vector3::zero());
  detail::Simulation3D::Get().Sync();
  const Quaternion r = transform().rotation();
  btVector3 lower, upper;
  shape_->getAabb(btTransform(btQuaternion(r.x, r.y, r.z, r.w), btVector3(position.x, position.y, position.z)), lower,
                  upper);
  Bounds box;
  box.SetMinMax({lower.x(), lower.y(), lower.z()}, {upper.x(), upper.y(), upper.z()});
  return box;
}

bool Collider::Contains(Vector3 point) const {
  // Only rotation and position are undone, so the offset stays in world units and the scale is
  // passed along for the extents.
  const Vector3 local = Quaternion::Inverse(transform().rotation()) * (point - transform().TransformPoint(center));
  return ContainsLocal(local, Abs(transform().lossyScale()));
}

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

btCollisionShape* BoxCollider::MakeShape(Vector3 scale) const {
  // The floor applies to half extents: a size of (1, 0, 1) at scale 1 gives (0.5, 0.001, 0.5), and
  // the margin below then shrinks to 0.001.
  const Vector3 half = Vector3::Max(Abs(Vector3::Scale(size, scale)) * 0.5f, Vector3(kThinnest, kThinnest, kThinnest));
  auto* box = new btBoxShape(btVector3(half.x, half.y, half.z));
  // The margin lies inside the box's outline; it cannot be thicker than the box.
  box->setMargin(std::min({kMargin, half.x, half.y, half.z}));
  return box;
}

bool BoxCollider::ContainsLocal(Vector3 local, Vector3 scale) const {
  const Vector3 half = Abs(Vector3::Scale(size, scale)) * 0.5f;
  return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
}

void SphereCollider::Describe(TypeInfo<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

namespace {
// Expects a scale already without signs: radius 0.5 under (1, 2, 3) gives 1.5.
float ScaledRadius(float radius, Vector3 scale) { return std::fabs(radius) * std::max({scale.x, scale.y, scale.z}); }
}  // namespace

btCollisionShape* SphereCollider::MakeShape(Vector3 scale) const {
  return new btSphereShape(std::max(ScaledRadius(radius, scale), kThinnest));
}

bool SphereCollider::ContainsLocal(Vector3 local, Vector3 scale) const {
  return local.magnitude() <= ScaledRadius(radius, scale);
}

}  // namespace engine
