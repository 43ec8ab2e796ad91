#pragma once
#include <array>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/rect.h"
#include "engine/physics2d/collider_shape_2d.h"
#include "engine/physics2d/contact_filter_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/physics_types_2d.h"
#include "engine/physics2d/raycast_hit_2d.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
namespace detail {
class Simulation2D;
class ContactTracker2D;
struct ColliderInternals;
}  // namespace detail

/// The base of the 2D colliders: an outline that queries see and that sends trigger or collision
/// messages to its object and to its body's object. A collider belongs to the nearest enabled
/// Rigidbody2D on its object or above it; without one it is static.
class Collider2D : public Behaviour {
 public:
  static void Describe(TypeInfo<Collider2D>& type);
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  /// Shift of the outline in the collider's local space.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  /// The material, or null: then the body's material, or friction 0.4 and no bounce.
  PhysicsMaterial2D* sharedMaterial() const { return sharedMaterial_.Get(); }
  void SetSharedMaterial(PhysicsMaterial2D* material);
  float friction() const;
  float bounciness() const;

  Rigidbody2D* attachedRigidbody() const;
  /// The world box around the core shape: the edge radius of boxes, polygons and edges is not
  /// in it (a circle's radius is). Empty, at the transform, while the collider has no outline.
  Bounds bounds() const;
  /// Convex pieces of the outline in the simulation (0 while disabled or degenerate).
  int shapeCount() const;

  bool OverlapPoint(Vector2 point) const;
  /// Whether the two are in contact as of the last step (triggers included).
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(int layerMask = Physics2D::kAllLayers) const;
  /// Between the two outlines, edge radii included.
  ColliderDistance2D Distance(const Collider2D& other) const;

  /// Sweeps this outline along `direction`; colliders of the same body are skipped when
  /// `ignoreSiblingColliders`. Results are sorted by distance; returns how many were written.
  int Cast(Vector2 direction, std::span<RaycastHit2D> results, float distance = kInfinity,
           bool ignoreSiblingColliders = true) const;
  int Cast(Vector2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
           float distance = kInfinity, bool ignoreSiblingColliders = true) const;
  /// A ray from the outline's centre, ignoring this collider.
  int Raycast(Vector2 direction, std::span<RaycastHit2D> results, float distance = kInfinity,
              int layerMask = Physics2D::kDefaultRaycastLayers) const;
  int Raycast(Vector2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
              float distance = kInfinity) const;

  void OnEnable() final;
  void OnDisable() final;

  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

 protected:
  /// Makes room for one fixture, the shape of nearly every collider, so that one first enabled in play does not
  /// allocate.
  Collider2D() { fixtures_.reserve(1); }
  /// The outline in the collider's local space, offset included.
  virtual void BuildShape(ColliderShape2D& shape) const = 0;
  /// Subclasses call this when a parameter of their shape changed.
  void ShapeChanged();

 private:
  friend class detail::Simulation2D;
  friend class detail::ContactTracker2D;
  friend struct detail::ColliderInternals;
  friend class Rigidbody2D;

  bool isTrigger_ = false;
  Vector2 offset_;
  Ref<PhysicsMaterial2D> sharedMaterial_;

  // Simulation state, owned by detail::Simulation2D.
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;          ///< The static body of a collider without a Rigidbody2D.
  Rigidbody2D* attached_ = nullptr;    ///< The body its fixtures are on.
  std::array<float, 6> builtFrame_{};  ///< Collider-to-body affine the fixtures were built with.
  float outlineRadius_ = 0;            ///< Edge radius of the built polygons and segments.
  int appliedLayer_ = 0;               ///< The layer its contacts are filtered by, read each step.
  int registryIndex_ = -1;
  bool registered_ = false;
  bool queued_ = false;      ///< In the simulation's list of colliders to bring up to date.
  bool shapeDirty_ = true;   ///< Parameters changed since the fixtures were built.
  bool failedPose_ = false;  ///< Its transform was not finite at the last update (reported once).
};

}  // namespace engine
