/*
 * Keeps a spring's two end points and tells the simulation when the spring takes part. Enabling
 * settles the connected anchor and then registers the joint; disabling takes it out again. No
 * force is worked out here, only the anchors' world positions.
 */
#include "engine/physics3d/spring_joint.h"

#include "engine/core/transform.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/simulation_3d.h"

namespace engine {

void SpringJoint::Describe(TypeInfo<SpringJoint>& type) {
  type.Field("connectedBody", &SpringJoint::connectedBody_)
      .Field("anchor", &SpringJoint::anchor)
      .Field("connectedAnchor", &SpringJoint::connectedAnchor)
      .Field("autoConfigureConnectedAnchor", &SpringJoint::autoConfigureConnectedAnchor)
      .Field("spring", &SpringJoint::spring)
      .Field("damper", &SpringJoint::damper)
      .Field("minDistance", &SpringJoint::minDistance)
      .Field("maxDistance", &SpringJoint::maxDistance);
}

SpringJoint::~SpringJoint() {
  if (registryIndex_ >= 0) detail::Simulation3D::Get().RemoveJoint(*this);
}

void SpringJoint::OnEnable() {
  // Done before registering, so the joint enters the simulation with its anchor settled.
  ConfigureConnectedAnchor();
  detail::Simulation3D::Get().AddJoint(*this);
}

void SpringJoint::OnDisable() { detail::Simulation3D::Get().RemoveJoint(*this); }

void SpringJoint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  // With automatic placement off, connectedAnchor keeps its numbers but is now read in the new
  // body's space.
  ConfigureConnectedAnchor();
}

void SpringJoint::ConfigureConnectedAnchor() {
  if (!autoConfigureConnectedAnchor) return;
  const Vector3 here = WorldAnchor();
  const Rigidbody* body = connectedBody_.Get();
  // With the anchor at world (2, 5, 0) and an unrotated, unscaled body at (2, 8, 0) this stores
  // (0, -3, 0); without a body it stores (2, 5, 0).
  connectedAnchor = body != nullptr ? body->transform().InverseTransformPoint(here) : here;
}

Vector3 SpringJoint::WorldAnchor() const { return transform().TransformPoint(anchor); }

Vector3 SpringJoint::WorldConnectedAnchor() const {
  const Rigidbody* body = connectedBody_.Get();
  return body != nullptr ? body->transform().TransformPoint(connectedAnchor) : connectedAnchor;
}

}  // namespace engine
