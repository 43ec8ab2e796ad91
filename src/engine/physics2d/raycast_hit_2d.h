#pragma once
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

/// One result of a ray or shape cast. False when nothing was hit.
struct RaycastHit2D {
  Vector2 point;       ///< Where the outline was hit (the ray's origin for a start inside).
  Vector2 normal;      ///< The hit surface's normal, facing the caster.
  Vector2 centroid;    ///< The cast shape's centre when it touches (the point, for rays).
  float distance = 0;  ///< Along the cast, in world units; 0 when it started inside.
  float fraction = 0;  ///< distance over the cast's length (0 for infinite casts).
  Ref<Collider2D> collider;
  Ref<Rigidbody2D> rigidbody;  ///< The collider's body, if it has one.
  Ref<Transform> transform;    ///< The body's transform when there is a body, else the collider's.

  explicit operator bool() const;
};

/// The separation of two colliders' outlines.
struct ColliderDistance2D {
  Vector2 pointA;      ///< On A's outline.
  Vector2 pointB;      ///< On B's outline.
  Vector2 normal;      ///< From A toward B.
  float distance = 0;  ///< Negative when they overlap.
  bool isValid = false;
  bool isOverlapped() const { return isValid && distance < 0; }
};

}  // namespace engine
