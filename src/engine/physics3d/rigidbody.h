#pragma once
// A 3D body: its colliders move with it. A dynamic body is moved by gravity, forces, springs and contacts; a
// kinematic one only by code, pushing dynamic ones out of its way. Moving the transform moves the body at once
// (keeping its velocity); MovePosition and MoveRotation move it during the coming fixed step. Its centre of mass
// is its object's origin. The plain fields may be changed at any time and count from the next step.
#include "engine/core/behaviour.h"
#include "engine/core/quaternion.h"
#include "engine/physics3d/physics3d_types.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
namespace detail {
class Simulation3D;
}

class Rigidbody final : public Behaviour {
 public:
  static void Describe(TypeInfo<Rigidbody>& type);
  ~Rigidbody() override;

  float mass = 1;  ///< Kilograms; at least a small positive amount is used.
  float drag = 0;  ///< Linear damping, per second: velocity shrinks by 1 / (1 + step × drag) each step.
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;  ///< Contacts and forces no longer turn it.

  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  /// World units per second.
  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  /// Radians per second, about world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  /// The velocity of the body's material at a world point.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class detail::Simulation3D;

  Vector3 pendingVelocity_;  ///< Velocity set before the body exists.
  Vector3 pendingAngularVelocity_;
  Vector3 force_, torque_;  ///< Summed for the coming step.
  bool hasMovePosition_ = false, hasMoveRotation_ = false;
  Vector3 movePosition_;
  Quaternion moveRotation_;

  // Simulation state, owned by detail::Simulation3D.
  btRigidBody* body_ = nullptr;
  btCompoundShape* compound_ = nullptr;
  bool shapeDirty_ = true;  ///< Its colliders changed since the compound was built.
  float builtMass_ = -1;
  bool builtKinematic_ = false;
  bool builtFreeze_ = false;
  bool builtGravity_ = true;
  Vector3 syncedPosition_;  ///< The pose last written to or read from the transform.
  Quaternion syncedRotation_;
  int registryIndex_ = -1;
};

}  // namespace engine
