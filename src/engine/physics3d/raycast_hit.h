#pragma once
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// What a 3D ray cast met.
struct RaycastHit {
  Vector3 point;       ///< Where the ray met the collider's surface.
  Vector3 normal;      ///< The surface's normal there, facing the ray's origin.
  float distance = 0;  ///< From the ray's origin, in world units.
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  ///< The collider's body, if it has one.
  Ref<Transform> transform;  ///< The body's transform when there is a body, else the collider's.
};

}  // namespace engine
