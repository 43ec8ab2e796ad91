/*
 * Turns a press of mouse button 0 into a spring drag of a physics body. Update casts a ray under
 * the pointer, puts a reusable anchor at the hit and connects the body to it. The DragObject
 * coroutine then moves the anchor each frame until the button is released. It takes the body from
 * springJoint, so the connection must be made before the coroutine starts.
 */
#include "samples/utilities/mouse_drag_rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/ray.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/spring_joint.h"

namespace samples {

void MouseDragRigidbody::Describe(engine::TypeInfo<MouseDragRigidbody>&) {}

engine::Camera* MouseDragRigidbody::FindCamera() const {
  if (auto* own = GetComponent<engine::Camera>()) return own;
  return engine::Camera::main();
}

void MouseDragRigidbody::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  engine::Camera* camera = FindCamera();
  if (!camera) throw engine::NullReferenceError("no camera to pick with");
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, kPickDistance,
                                kPickLayers))
    return;
  engine::Rigidbody* body = hit.rigidbody.Get();
  // Colliders without a body and kinematic bodies are left alone, as a spring's force would not
  // move them.
  if (!body || body->isKinematic) return;
  if (!springJoint) {
    engine::GameObject& anchor = engine::GameObject::Create(kAnchorName);
    // Kinematic, so the spring pulls the body to the anchor and not the anchor to the body.
    anchor.AddComponent<engine::Rigidbody>().isKinematic = true;
    springJoint = &anchor.AddComponent<engine::SpringJoint>();
  }
  springJoint->transform().SetPosition(hit.point);
  springJoint->anchor = {0, 0, 0};
  springJoint->spring = kSpring;
  springJoint->damper = kDamper;
  springJoint->maxDistance = kMaxDistance;
  springJoint->SetConnectedBody(body);
  StartCoroutine(DragObject(hit.distance));
}

engine::Coroutine MouseDragRigidbody::DragObject(float distance) {
  engine::Rigidbody* body = springJoint->connectedBody();
  // These locals live in the coroutine across frames, so the body's own values can be put back on
  // release.
  const float oldDrag = body->drag, oldAngularDrag = body->angularDrag;
  body->drag = kDragWhileHeld;
  body->angularDrag = kAngularDragWhileHeld;
  engine::Camera* camera = FindCamera();
  while (engine::Input::GetMouseButton(0)) {
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // A body picked up 6 units along its ray has its anchor kept 6 units along each later ray.
    springJoint->transform().SetPosition(ray.GetPoint(distance));
    co_await engine::NextFrame();
  }
  // The connection is read again because it may have changed during the waits; with none left
  // there is nothing to restore.
  if (engine::Rigidbody* held = springJoint->connectedBody()) {
    held->drag = oldDrag;
    held->angularDrag = oldAngularDrag;
    springJoint->SetConnectedBody(nullptr);
  }
}

}  // namespace samples
