#pragma once
// The engine side of the Box2D world: which colliders and bodies exist, keeping Box2D in step
// with every change of transforms and colliders, and the fixed step. Only the physics sources
// include this.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/physics2d/collider_shape_2d.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace engine::detail {

class ContactTracker2D;

/// Read access to a collider's simulation state for the physics sources.
struct ColliderInternals {
  static float OutlineRadius(const Collider2D& collider);
  static const std::vector<b2Fixture*>& Fixtures(const Collider2D& collider);
  /// The body its fixtures are on (no update first, unlike attachedRigidbody()).
  static Rigidbody2D* Attached(const Collider2D& collider);
  /// The layer its contacts are filtered by, as read at the last step.
  static int AppliedLayer(const Collider2D& collider);
};

class Simulation2D {
 public:
  static Simulation2D& Get();

  b2World& world() { return *world_; }
  ContactTracker2D& contacts() { return *contacts_; }
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  void AddCollider(Collider2D& collider);
  /// Takes the collider out of the world, sending the exits of its contacts unless it is being
  /// torn down without messages.
  void RemoveCollider(Collider2D& collider, bool sendExits = true);
  /// Watches the object's transform while a collider or body of it is in the world.
  static void RefreshWatch(GameObject& object);
  /// The collider's shape, material or trigger flag changed.
  void ColliderChanged(Collider2D& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void BodyChanged(Rigidbody2D& body);
  /// Applies the body's type, damping, constraints and the like to its Box2D body.
  void ApplyBodySettings(Rigidbody2D& body);
  void ApplyMass(Rigidbody2D& body);

  /// Brings Box2D up to date with every change made since the last call. Queries call it first,
  /// so they see changes at once, also while time is stopped.
  void Sync();
  /// One step of `seconds`, then its contact messages. Refused (false) inside another step.
  bool Step(float seconds);
  /// True while a step or its messages run.
  bool busy() const;

 private:
  /// A body's pose and velocity before the step.
  struct Before {
    Vector2 position;
    float angle = 0;
    Vector2 velocity;
    float angularVelocity = 0;
    float linearDamping = 0, angularDamping = 0;  ///< Put back after a requested move.
  };

  Simulation2D();
  template <class T>
  static void RegistryAdd(std::vector<T*>& list, T& item);
  template <class T>
  static void RegistryRemove(std::vector<T*>& list, T& item);
  void OnTransformChanged(Transform& transform);
  /// The nearest enabled body on the collider's object or above it.
  static Rigidbody2D* BodyFor(const Collider2D& collider);
  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  void BuildFixtures(Collider2D& collider, b2Body& body, const std::array<float, 6>& frame);
  void DetachCollider(Collider2D& collider);
  void DestroyFixtures(Collider2D& collider);
  void RebuildConstraint(Rigidbody2D& body);
  void UpdateFilters();
  void PrepareBody(Rigidbody2D& body, Before& before, float seconds);
  void FinishBody(Rigidbody2D& body, const Before& before);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker2D> contacts_;
  b2Body* ground_ = nullptr;  ///< Anchor of the joints that freeze axes.
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Ref<Collider2D>> changedColliders_;
  std::vector<Ref<Rigidbody2D>> changedBodies_;
  std::array<int, 32> appliedMatrix_{};  ///< The layer matrix the fixtures are filtered by.
  std::vector<Before> before_;           ///< Parallel to bodies_ while a step runs.
  /// The room of the last outline built: a collider turning on its body is rebuilt every step.
  ColliderShape2D keptShape_;
  bool stepping_ = false;
  bool syncing_ = false;
};

}  // namespace engine::detail
