#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// One point of a contact, seen from the receiving collider (`otherCollider`).
struct ContactPoint2D {
  Vector2 point;             ///< Midway between the two outlines.
  Vector2 normal;            ///< Points from `collider` toward `otherCollider`, the receiver.
  float separation = 0;      ///< Gap between the outlines; negative when they overlap.
  Vector2 relativeVelocity;  ///< Velocity of `collider` minus that of the receiver, at the point.
  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
  Ref<Rigidbody2D> rigidbody;
  Ref<Rigidbody2D> otherRigidbody;
};

/// A collision as its receiver sees it: `collider` is the other party, `otherCollider` the
/// receiver's own. `gameObject` and `transform` are the other party's body's when it has one.
struct Collision2D {
  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
  Ref<Rigidbody2D> rigidbody;
  Ref<Rigidbody2D> otherRigidbody;
  Ref<Transform> transform;
  Ref<GameObject> gameObject;
  Vector2 relativeVelocity;
  std::vector<ContactPoint2D> contacts;  ///< Empty in exit messages.

  int contactCount() const { return static_cast<int>(contacts.size()); }
  /// Throws IndexOutOfRangeError for a bad index.
  const ContactPoint2D& GetContact(int index) const;
};

}  // namespace engine
