/*
 * Gives code its handle on a 3D body, whether or not the Bullet body exists. Velocities go
 * straight to Bullet while there is a body and into pending fields otherwise; the simulation
 * carries them over when it adds or removes the body. Lasting forces and move requests are only
 * stored here, and the next step uses and clears them. Position and rotation live in the
 * transform, from which Sync moves the body.
 */
#include "engine/physics3d/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics3d/bullet_values.h"
#include "engine/physics3d/simulation_3d.h"

namespace engine {

namespace {
using detail::FromBt;
using detail::ToBt;
detail::Simulation3D& Sim() { return detail::Simulation3D::Get(); }
}  // namespace

void Rigidbody::Describe(TypeInfo<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity);
}

Rigidbody::~Rigidbody() {
  if (body_ != nullptr) Sim().RemoveBody(*this);
}

void Rigidbody::OnEnable() { Sim().AddBody(*this); }
void Rigidbody::OnDisable() { Sim().RemoveBody(*this); }

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(Vector3 position) { transform().SetPosition(position); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(Quaternion rotation) { transform().SetRotation(rotation); }

Vector3 Rigidbody::velocity() const { return body_ != nullptr ? FromBt(body_->getLinearVelocity()) : pendingVelocity_; }

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (body_ != nullptr)
    body_->setLinearVelocity(ToBt(velocity));
  else
    pendingVelocity_ = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
  return body_ != nullptr ? FromBt(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (body_ != nullptr)
    body_->setAngularVelocity(ToBt(velocity));
  else
    pendingAngularVelocity_ = velocity;
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  // Turning adds the cross product of angular velocity and offset: at (0, 2, 0) radians per
  // second, a point 3 along x gains (0, 0, -6).
  return velocity() + Vector3::Cross(angularVelocity(), worldPoint - position());
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // The same floor as in ApplySettings, so the sums below agree with the mass Bullet uses.
  const float m = std::max(mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force:
      force_ = force_ + force;
      break;
    case ForceMode::Acceleration:
      // Multiplied by the mass, which Bullet divides out again: 3 on a mass of 2 is stored as 6.
      force_ = force_ + force * m;
      break;
    case ForceMode::Impulse:
      // Takes effect at once, not at the next step: an impulse of 10 on a mass of 2 adds 5.
      if (!isKinematic) SetVelocity(velocity() + force / m);
      break;
    case ForceMode::VelocityChange:
      if (!isKinematic) SetVelocity(velocity() + force);
      break;
  }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  AddForce(force, mode);
  AddTorque(Vector3::Cross(position - this->position(), force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    torque_ = torque_ + torque;
    return;
  }
  if (isKinematic || freezeRotation) return;
  // An instant turn: through the body's inverse inertia once it has one.
  Sim().Sync();
  // Sync has just brought the inertia up to date; without a body there is none, and the torque
  // changes nothing.
  const Vector3 change = body_ != nullptr ? FromBt(body_->getInvInertiaTensorWorld() * ToBt(torque)) : Vector3::zero();
  SetAngularVelocity(angularVelocity() + change);
}

void Rigidbody::MovePosition(Vector3 position) {
  // A later call before the step replaces this one.
  hasMovePosition_ = true;
  movePosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  hasMoveRotation_ = true;
  moveRotation_ = rotation;
}

}  // namespace engine
