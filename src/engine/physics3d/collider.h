#pragma once
// The 3D colliders: shapes that ray casts see and that bodies collide with. A collider belongs to the nearest
// enabled Rigidbody on its object or above it; without one it is static. Fields may be changed at any time: the
// simulation takes them up before its next step or query. Scale is the object's lossy scale, its absolute value.
#include "engine/core/behaviour.h"
#include "engine/core/rect.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace detail {
class Simulation3D;
}

class Collider : public Behaviour {
 public:
  static void Describe(TypeInfo<Collider>& type);
  ~Collider() override;

  /// A trigger is seen by ray casts (see Physics::queriesHitTriggers) but stops nothing.
  bool isTrigger = false;
  /// The shape's centre in the collider's local space.
  Vector3 center;

  /// The body it moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  /// The world box around the shape.
  Bounds bounds() const;
  /// Whether a world point lies inside the shape (on its surface counts).
  bool Contains(Vector3 point) const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Collider() = default;
  /// A new shape about its centre, scaled by `scale` (absolute lossy scale); the caller owns it.
  virtual btCollisionShape* MakeShape(Vector3 scale) const = 0;
  /// The shape's parameters, to see when they change.
  virtual Vector4 ShapeKey() const = 0;
  /// Whether a point in the collider's local space, relative to `center`, lies inside.
  virtual bool ContainsLocal(Vector3 local, Vector3 scale) const = 0;

 private:
  friend class detail::Simulation3D;

  // Simulation state, owned by detail::Simulation3D.
  Rigidbody* attached_ = nullptr;
  btCollisionShape* shape_ = nullptr;
  void* object_ = nullptr;  ///< The static collision object of a collider without a body.
  Vector4 builtKey_;
  Vector3 builtScale_;
  Vector3 builtCenter_;
  bool builtTrigger_ = false;
  // The pose it was placed with: in its body's frame, or in the world for a static collider.
  Vector3 builtPosition_;
  Quaternion builtRotation_;
  int registryIndex_ = -1;
};

/// A box of `size` about `center`.
class BoxCollider final : public Collider {
 public:
  static void Describe(TypeInfo<BoxCollider>& type);
  Vector3 size = Vector3::one();

 protected:
  btCollisionShape* MakeShape(Vector3 scale) const override;
  Vector4 ShapeKey() const override { return {size.x, size.y, size.z, 0}; }
  bool ContainsLocal(Vector3 local, Vector3 scale) const override;
};

/// A ball of `radius` about `center`; under an uneven scale it takes the largest of the three.
class SphereCollider final : public Collider {
 public:
  static void Describe(TypeInfo<SphereCollider>& type);
  float radius = 0.5f;

 protected:
  btCollisionShape* MakeShape(Vector3 scale) const override;
  Vector4 ShapeKey() const override { return {radius, 0, 0, 1}; }
  bool ContainsLocal(Vector3 local, Vector3 scale) const override;
};

}  // namespace engine
