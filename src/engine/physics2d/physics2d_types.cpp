/*
 * Hands the rigidbody and the four collider types to RegisterTypes in one call, needed before
 * loading a scene that names them.
 */
#include "engine/physics2d/physics2d_types.h"

#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

void RegisterPhysics2DTypes() {
  RegisterTypes<Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, EdgeCollider2D>();
}

}  // namespace engine
