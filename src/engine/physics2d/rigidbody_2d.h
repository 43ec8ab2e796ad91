#pragma once
#include <limits>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/quaternion.h"
#include "engine/physics2d/contact_filter_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/physics_types_2d.h"
#include "engine/physics2d/raycast_hit_2d.h"

class b2Body;
class b2Joint;

namespace engine {

class Collider2D;
namespace detail {
class Simulation2D;
class ContactTracker2D;
}  // namespace detail

/// A 2D body: its colliders move with it. Dynamic bodies are moved by gravity, forces and
/// contacts; kinematic ones only by code; static ones not at all. Setting `position` moves the
/// body at once; MovePosition moves it during the coming fixed step. The transform holds the
/// simulated pose; drawing can ask for the pose interpolated between steps.
class Rigidbody2D final : public Behaviour {
 public:
  static void Describe(TypeInfo<Rigidbody2D>& type);
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }
  /// A body that is not simulated has no contacts and is invisible to queries.
  bool simulated() const { return simulated_; }

  Vector2 position() const;
  void SetPosition(Vector2 position);
  /// Degrees, counter-clockwise; not wrapped.
  float rotation() const;
  void SetRotation(float degrees);
  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  /// Degrees per second.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Kilograms; the colliders' shapes share it out.
  float mass() const { return mass_; }
  /// Linear damping, per second.
  float drag() const { return drag_; }
  float angularDrag() const { return angularDrag_; }
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
  RigidbodyInterpolation2D interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation2D mode);
  PhysicsMaterial2D* sharedMaterial() const { return sharedMaterial_.Get(); }
  void SetSharedMaterial(PhysicsMaterial2D* material);

  /// Moves the body to `position` during the coming fixed step, pushing what is in the way.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  /// Sweeps every non-trigger collider of the body along `direction`, skipping the body's own
  /// colliders. Without a filter it keeps what the body's layer collides with, and triggers when
  /// Physics2D::queriesHitTriggers. Sorted by distance; returns how many were written.
  int Cast(Vector2 direction, std::span<RaycastHit2D> results, float distance = kInfinity) const;
  int Cast(Vector2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
           float distance = kInfinity) const;
  int Cast(Vector2 direction, const ContactFilter2D& filter, std::vector<RaycastHit2D>& results,
           float distance = kInfinity) const;
  bool IsTouching(const Collider2D& collider) const;
  bool IsTouchingLayers(int layerMask = Physics2D::kAllLayers) const;
  bool OverlapPoint(Vector2 point) const;

  /// The pose to draw with: between the last two fixed steps (or ahead of the last one), as the
  /// interpolation mode says. Game code reads position and the transform instead.
  Vector2 InterpolatedPosition() const;
  float InterpolatedRotation() const;
  /// The matrix to draw `transform` with: its world matrix, with the pose of the nearest
  /// interpolated body above it (or on it) replaced by the interpolated pose.
  static Matrix4x4 DrawMatrix(const Transform& transform);
  /// The same for the renderers' pose provider: false (and nothing written) when no interpolated
  /// body moves the transform.
  static bool InterpolatedPose(const Transform& transform, Matrix4x4& localToWorld);

  void OnEnable() final;
  void OnDisable() final;

  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

 private:
  friend class detail::Simulation2D;
  friend class detail::ContactTracker2D;
  friend class Collider2D;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
  RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
  Ref<PhysicsMaterial2D> sharedMaterial_;
  Vector2 initialVelocity_;  ///< Velocity given before the body exists.
  float initialAngularVelocity_ = 0;

  // Simulation state, owned by detail::Simulation2D.
  b2Body* body_ = nullptr;
  b2Joint* constraintJoint_ = nullptr;
  std::vector<Collider2D*> colliders_;
  int registryIndex_ = -1;
  bool queued_ = false;
  bool failedPose_ = false;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vector2 movePosition_;
  float moveRotation_ = 0;  ///< Degrees.
  Vector2 stepVelocity_;    ///< Linear velocity during the last step, for contact messages.
  Vector2 previousPosition_, currentPosition_;
  float previousRotation_ = 0, currentRotation_ = 0;  ///< Degrees.
};

}  // namespace engine
