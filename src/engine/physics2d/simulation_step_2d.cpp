// The fixed step: moves requested by code, Box2D's step, the poses written back, then contacts.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_tracker_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine::detail {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
}  // namespace

// Layers and the layer matrix are polled here once a step, so a change to either takes effect on
// contacts at the next step.
void Simulation2D::UpdateFilters() {
  bool matrixChanged = false;
  for (int i = 0; i < 32; ++i) {
    int mask = Physics2D::GetLayerCollisionMask(i);
    if (mask != appliedMatrix_[static_cast<size_t>(i)]) matrixChanged = true;
    appliedMatrix_[static_cast<size_t>(i)] = mask;
  }
  for (Collider2D* collider : colliders_) {
    const int layer = collider->gameObject().layer();
    if (layer == collider->appliedLayer_ && !matrixChanged) continue;
    collider->appliedLayer_ = layer;
    // Makes Box2D check existing contacts and nearby pairs again; without it, pairs already
    // touching would keep the old decision.
    for (b2Fixture* fixture : collider->fixtures_) fixture->Refilter();
  }
}

bool Simulation2D::Step(float seconds) {
  if (busy()) {
    Debug::LogError("Physics2D: a step cannot run inside another step or its contact messages");
    return false;
  }
  // Written as a negation so that NaN is refused along with zero and negative times. PrepareBody
  // divides by this value.
  if (!(seconds > 0) || !std::isfinite(seconds)) return false;
  stepping_ = true;
  // Runs before the bodies are prepared, so poses set by code since the last step are the ones it
  // starts from.
  Sync();
  UpdateFilters();
  const Vector2 gravity = Physics2D::gravity();
  world_->SetGravity(b2Vec2(gravity.x, gravity.y));
  // Records are matched to bodies by index, so bodies_ must not gain, lose or reorder entries
  // until FinishBody has run for all of them.
  before_.resize(bodies_.size());
  for (size_t i = 0; i < bodies_.size(); ++i) PrepareBody(*bodies_[i], before_[i], seconds);
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  for (size_t i = 0; i < bodies_.size(); ++i) FinishBody(*bodies_[i], before_[i]);
  contacts_->Update();
  stepping_ = false;
  // Delivered last, when poses are written back and the requests cleared, so handlers see the
  // finished step.
  contacts_->Deliver();
  return true;
}

void Simulation2D::PrepareBody(Rigidbody2D& rb, Before& before, float seconds) {
  b2Body* body = rb.body_;
  rb.stepVelocity_ = {};
  if (!body || !body->IsEnabled()) {
    // A move requested while the body is not simulated is dropped, not saved for later.
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    return;
  }
  const b2Vec2 p = body->GetPosition();
  before.position = {p.x, p.y};
  before.angle = body->GetAngle();
  rb.previousPosition_ = before.position;
  rb.previousRotation_ = before.angle * Mathf::Rad2Deg;
  const b2BodyType type = body->GetType();
  if (type == b2_kinematicBody && rb.constraints_ != RigidbodyConstraints2D::None) {
    // A kinematic body's own velocity obeys its frozen axes; MovePosition does not.
    b2Vec2 v = body->GetLinearVelocity();
    if (HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    body->SetLinearVelocity(v);
    if (rb.freezeRotation()) body->SetAngularVelocity(0);
  }
  // Read after the frozen axes are cleared, so the velocity put back by FinishBody obeys them as
  // well.
  before.velocity = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
  before.angularVelocity = body->GetAngularVelocity();
  before.linearDamping = body->GetLinearDamping();
  before.angularDamping = body->GetAngularDamping();
  if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
    // A requested move arrives whole unless something is in the way.
    body->SetLinearDamping(0);
    body->SetAngularDamping(0);
  }
  if (rb.hasMovePosition_) {
    if (type == b2_staticBody) {
      // Box2D does not move static bodies by velocity, so this one is placed directly.
      body->SetTransform(ToB2(rb.movePosition_), body->GetAngle());
    } else {
      // The speed that covers the distance in one step: from x = 1 to 1.5 in 0.02 s is 25 units
      // per second.
      body->SetLinearVelocity(ToB2((rb.movePosition_ - before.position) / seconds));
      body->SetAwake(true);
    }
  }
  if (rb.hasMoveRotation_) {
    const float target = rb.moveRotation_ * Mathf::Deg2Rad;
    if (type == b2_staticBody) {
      body->SetTransform(body->GetPosition(), target);
    } else {
      // The angle is not wrapped: going from 350 to 10 degrees turns back through 340, not forward
      // through 20.
      body->SetAngularVelocity((target - before.angle) / seconds);
      body->SetAwake(true);
    }
  }
  // Taken before the solver runs, so it is the speed going into a collision and not the one after
  // it.
  rb.stepVelocity_ = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
}

void Simulation2D::FinishBody(Rigidbody2D& rb, const Before& before) {
  b2Body* body = rb.body_;
  if (!body || !body->IsEnabled()) return;
  const b2BodyType type = body->GetType();
  if (type != b2_staticBody) {
    // A requested move lasts one step: the body keeps the velocity it had, and a kinematic body
    // lands exactly where it was sent.
    if (rb.hasMovePosition_) {
      // Removes the rounding error left by going through a velocity.
      if (type == b2_kinematicBody) body->SetTransform(ToB2(rb.movePosition_), body->GetAngle());
      // For a dynamic body this also discards what gravity and contacts added to the velocity
      // during the step.
      body->SetLinearVelocity(ToB2(before.velocity));
    }
    if (rb.hasMoveRotation_) {
      if (type == b2_kinematicBody) body->SetTransform(body->GetPosition(), rb.moveRotation_ * Mathf::Deg2Rad);
      body->SetAngularVelocity(before.angularVelocity);
    }
  }
  body->SetLinearDamping(before.linearDamping);
  body->SetAngularDamping(before.angularDamping);
  // Has to be worked out before the next line clears the requests.
  const bool teleported = type == b2_staticBody && (rb.hasMovePosition_ || rb.hasMoveRotation_);
  rb.hasMovePosition_ = rb.hasMoveRotation_ = false;

  const b2Vec2 p = body->GetPosition();
  const Vector2 position(p.x, p.y);
  const float degrees = body->GetAngle() * Mathf::Rad2Deg;
  Transform& t = rb.transform();
  // A body that did not move leaves its transform alone, which avoids queueing it for Sync. Box2D
  // has no depth, so z is kept from the transform.
  if (!position.Equals(before.position)) t.SetPosition(Vector3(position.x, position.y, t.position().z));
  if (body->GetAngle() != before.angle) {
    Vector3 euler = t.eulerAngles();
    // Just the turn about z comes from Box2D; the tilt about x and y stays as it was.
    t.SetRotation(Quaternion::Euler(euler.x, euler.y, degrees));
  }
  rb.currentPosition_ = position;
  rb.currentRotation_ = degrees;
  // A static body jumps to its new place, so both poses are made equal and drawing does not show
  // it sliding there.
  if (teleported) {
    rb.previousPosition_ = position;
    rb.previousRotation_ = degrees;
  }
}

}  // namespace engine::detail
