#pragma once
// The engine side of the Bullet world: which colliders, bodies and springs exist, keeping Bullet in step with
// transforms and fields, and the fixed step. Transforms are compared with what was last placed before each step
// and query, so any change, however made, is seen. Only the 3D physics sources include this.
#include <memory>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/physics3d/raycast_hit.h"

class btCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {
class Collider;
class Rigidbody;
class SpringJoint;
}  // namespace engine

namespace engine::detail {

class Simulation3D {
 public:
  static Simulation3D& Get();

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddJoint(SpringJoint& joint);
  void RemoveJoint(SpringJoint& joint);

  /// Brings Bullet up to date with every transform, collider and body field.
  void Sync();
  /// One step of `seconds`; refused (false) inside another step or for a step that is not positive and finite.
  bool Step(float seconds);
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hit);

  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;
  bool autoSimulation = true;

 private:
  Simulation3D();
  template <class T>
  static void RegistryAdd(std::vector<T*>& list, T& item);
  template <class T>
  static void RegistryRemove(std::vector<T*>& list, T& item);

  /// The nearest enabled body on the collider's object or above it.
  static Rigidbody* BodyFor(const Collider& collider);
  void SyncCollider(Collider& collider);
  void SyncBody(Rigidbody& body);
  void BuildCompound(Rigidbody& body);
  void PlaceStatic(Collider& collider);
  void DropStatic(Collider& collider);
  /// Takes the collider's shape out of its body's compound.
  void DetachShape(Collider& collider);
  void ApplySettings(Rigidbody& body);
  void PrepareBody(Rigidbody& body, float seconds);
  void ApplySpring(SpringJoint& joint);
  void FinishBody(Rigidbody& body);

  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<SpringJoint*> joints_;
  bool stepping_ = false;
};

}  // namespace engine::detail
