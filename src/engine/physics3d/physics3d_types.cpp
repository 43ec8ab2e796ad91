/*
 * Registers the 3D body, box, sphere and spring components with the engine's type system in one
 * call.
 */
#include "engine/physics3d/physics3d_types.h"

#include "engine/core/type_info.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/spring_joint.h"

namespace engine {

void RegisterPhysics3DTypes() { RegisterTypes<Rigidbody, BoxCollider, SphereCollider, SpringJoint>(); }

}  // namespace engine
