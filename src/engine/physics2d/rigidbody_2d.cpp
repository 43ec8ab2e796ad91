/*
 * Wraps a Box2D body that is registered with and removed from Simulation2D as the component is
 * enabled and disabled. body_ may be null, and then reads fall back to the transform or to stored
 * initial velocities. Reads of pose and velocity call Sync first, and SetPosition relies on the
 * same call to carry a transform write to the body. Angles are degrees here and radians in Box2D.
 * Drawing takes its own path: InterpolatedPose shifts an object's matrix from the last simulated
 * pose to the one due at draw time.
 */
#include "engine/physics2d/rigidbody_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/renderer.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_tracker_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/queries_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine {

namespace {
detail::Simulation2D& Sim() { return detail::Simulation2D::Get(); }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Returns true when the value must be dropped, so callers leave at once. A NaN let through would
// spread into the body's velocity and position in the next step.
bool Refuse(const Rigidbody2D& rb, const char* what, bool finite) {
  if (finite) return false;
  Debug::LogError(fmt::format("Rigidbody2D.{}: the value is not a finite number and is ignored", what), rb.DebugPath());
  return true;
}

/// Bodies drawn interpolated; when there are none, drawing skips the search.
int& InterpolatingBodies() {
  static int count = 0;
  return count;
}
/// Counts a body in or out; the renderers ask for poses whenever one is in.
void CountInterpolating(int change) {
  InterpolatingBodies() += change;
  // True just when the count leaves 0: a change of 1 gives 1 from 0, but 2 from 1, when the
  // provider is already set. The provider is not withdrawn at 0; InterpolatedPose returns false
  // then.
  if (change > 0 && InterpolatingBodies() == change) Renderer::SetPoseProvider(&Rigidbody2D::InterpolatedPose);
}
bool Interpolates(const Rigidbody2D& rb) { return rb.interpolation() != RigidbodyInterpolation2D::None; }

// Reused by the Cast that fills a span, so that it stops allocating once the list has grown.
std::vector<detail::Convex2D>& CasterPieces() {
  static std::vector<detail::Convex2D> pieces;
  return pieces;
}
}  // namespace

void Rigidbody2D::Describe(TypeInfo<Rigidbody2D>& type) {
  // freezeRotation is one flag within constraints_ and has no member of its own, so it goes
  // through a getter and a setter while the others bind to members.
  type.Field("bodyType", &Rigidbody2D::bodyType_)
      .Field("simulated", &Rigidbody2D::simulated_)
      .Field("mass", &Rigidbody2D::mass_)
      .Field("drag", &Rigidbody2D::drag_)
      .Field("angularDrag", &Rigidbody2D::angularDrag_)
      .Field("gravityScale", &Rigidbody2D::gravityScale_)
      .Field("constraints", &Rigidbody2D::constraints_)
      .Property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation)
      .Field("collisionDetectionMode", &Rigidbody2D::collisionDetection_)
      .Field("interpolation", &Rigidbody2D::interpolation_)
      .Field("sharedMaterial", &Rigidbody2D::sharedMaterial_);
}

Rigidbody2D::~Rigidbody2D() {
  if (body_) {
    if (Interpolates(*this)) CountInterpolating(-1);
    Sim().RemoveBody(*this);
  }
}

void Rigidbody2D::OnEnable() {
  transform().SetWatched(true);
  Sim().AddBody(*this);
  // Pairs with the -1 in OnDisable or the destructor. If the count fell to 0 too early,
  // interpolated bodies would be drawn at their raw simulated pose.
  if (Interpolates(*this)) CountInterpolating(1);
}

void Rigidbody2D::OnDisable() {
  // Tested before RemoveBody, while body_ still tells whether this body was counted in.
  if (body_ && Interpolates(*this)) CountInterpolating(-1);
  Sim().RemoveBody(*this);
  detail::Simulation2D::RefreshWatch(gameObject());
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  Sim().Sync();
  bodyType_ = type;
  Sim().ApplyBodySettings(*this);
}

Vector2 Rigidbody2D::position() const {
  Sim().Sync();
  if (!body_) return transform().position();
  return FromB2(body_->GetPosition());
}

void Rigidbody2D::SetPosition(Vector2 position) {
  if (Refuse(*this, "position", Finite(position))) return;
  // Keeps the depth, which the 2D body does not know: setting (3,4) on an object at z 5 gives
  // (3,4,5).
  transform().SetPosition(Vector3(position.x, position.y, transform().position().z));
  Sim().Sync();
}

float Rigidbody2D::rotation() const {
  Sim().Sync();
  if (!body_) return transform().eulerAngles().z;
  return body_->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (Refuse(*this, "rotation", std::isfinite(degrees))) return;
  Vector3 euler = transform().eulerAngles();
  // The x and y angles are kept, since the body turns about z alone.
  transform().SetRotation(Quaternion::Euler(euler.x, euler.y, degrees));
  Sim().Sync();
}

Vector2 Rigidbody2D::velocity() const {
  Sim().Sync();
  return body_ ? FromB2(body_->GetLinearVelocity()) : initialVelocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  Sim().Sync();
  if (Refuse(*this, "velocity", Finite(velocity))) return;
  // Without a body the value waits in initialVelocity_, where velocity() reads it back.
  if (body_)
    body_->SetLinearVelocity(ToB2(velocity));
  else
    initialVelocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
  Sim().Sync();
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : initialAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  Sim().Sync();
  if (Refuse(*this, "angularVelocity", std::isfinite(degreesPerSecond))) return;
  // 180 degrees per second reaches Box2D as about 3.1416; the stored initial value stays in
  // degrees.
  if (body_)
    body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
  else
    initialAngularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (Refuse(*this, "gravityScale", std::isfinite(scale))) return;
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  Sim().Sync();
  constraints_ = constraints;
  Sim().ApplyBodySettings(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Changes the rotation flag alone, so other frozen axes stay frozen.
  SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                        : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  collisionDetection_ = mode;
  // Box2D sweeps a bullet against other dynamic bodies too; without the flag a dynamic body is
  // swept only against static and kinematic ones.
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetInterpolation(RigidbodyInterpolation2D mode) {
  // The difference of two truth values: None to Interpolate counts 1, Interpolate to Extrapolate
  // 0, Extrapolate to None -1. It must come before the assignment, because Interpolates reads the
  // old mode. Without a body nothing is counted until OnEnable.
  if (body_) CountInterpolating((mode != RigidbodyInterpolation2D::None) - Interpolates(*this));
  interpolation_ = mode;
}

void Rigidbody2D::SetSharedMaterial(PhysicsMaterial2D* material) {
  sharedMaterial_ = material;
  for (Collider2D* collider : colliders_) collider->ShapeChanged();
}

void Rigidbody2D::MovePosition(Vector2 position) {
  if (Refuse(*this, "MovePosition", Finite(position))) return;
  // Only records the target; the body does not move during this call. A second call before the
  // target is used replaces the first. The flag is needed because (0,0) is a valid target.
  hasMovePosition_ = true;
  movePosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (Refuse(*this, "MoveRotation", std::isfinite(degrees))) return;
  hasMoveRotation_ = true;
  moveRotation_ = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  Sim().Sync();
  // Refuse runs first, so a bad value is logged even when there is no body to push.
  if (Refuse(*this, "AddForce", Finite(force)) || !body_) return;
  // An impulse changes the velocity at once, while a force is summed up for the next step. The
  // true argument wakes a sleeping body.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  else
    body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
  Sim().Sync();
  if (Refuse(*this, "AddForceAtPosition", Finite(force) && Finite(position)) || !body_) return;
  // The position is in world space. Away from the centre of mass the push also turns the body:
  // (0,10) applied 2 to its right gives a torque of 2 * 10 = 20.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
  else
    body_->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  Sim().Sync();
  if (Refuse(*this, "AddTorque", std::isfinite(torque)) || !body_) return;
  // Torque is passed on unconverted, unlike angular velocity.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

int Rigidbody2D::Cast(Vector2 direction, std::span<RaycastHit2D> results, float distance) const {
  ContactFilter2D filter;
  filter.useTriggers = Physics2D::queriesHitTriggers();
  filter.SetLayerMask(Physics2D::GetLayerCollisionMask(gameObject().layer()));
  return Cast(direction, filter, results, distance);
}

int Rigidbody2D::Cast(Vector2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                      float distance) const {
  // position() also runs Sync, so the fixtures are up to date before their outlines are read
  // below.
  if (!detail::ValidQuery(position(), direction, distance, "Cast")) return 0;
  auto& pieces = CasterPieces();
  pieces.clear();
  for (const Collider2D* collider : colliders_) {
    // Triggers are left out of the swept shape. A body with nothing but triggers sweeps no pieces
    // and gets 0 hits.
    if (collider->isTrigger()) continue;
    for (b2Fixture* fixture : collider->fixtures_)
      pieces.push_back(detail::ConvexOf(*fixture, collider->outlineRadius_));
  }
  // Naming this body as the ignored one keeps the cast from reporting the colliders it is made of.
  detail::QueryScope scope{filter, nullptr, this, Physics2D::queriesStartInColliders()};
  return detail::CastQuery(pieces, direction, distance, scope, results);
}

int Rigidbody2D::Cast(Vector2 direction, const ContactFilter2D& filter, std::vector<RaycastHit2D>& results,
                      float distance) const {
  // Cleared before the check, so a refused cast leaves an empty list.
  results.clear();
  if (!detail::ValidQuery(position(), direction, distance, "Cast")) return 0;
  std::vector<detail::Convex2D> pieces;
  for (const Collider2D* collider : colliders_) {
    if (collider->isTrigger()) continue;
    for (b2Fixture* fixture : collider->fixtures_)
      pieces.push_back(detail::ConvexOf(*fixture, collider->outlineRadius_));
  }
  detail::QueryScope scope{filter, nullptr, this, Physics2D::queriesStartInColliders()};
  detail::CastAllQuery(pieces, direction, distance, scope, results);
  return static_cast<int>(results.size());
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
  for (const Collider2D* own : colliders_)
    if (own->IsTouching(collider)) return true;
  return false;
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  for (const Collider2D* own : colliders_)
    if (own->IsTouchingLayers(layerMask)) return true;
  return false;
}

bool Rigidbody2D::OverlapPoint(Vector2 point) const {
  Sim().Sync();
  for (const Collider2D* own : colliders_)
    if (own->OverlapPoint(point)) return true;
  return false;
}

Vector2 Rigidbody2D::InterpolatedPosition() const {
  Sim().Sync();
  const float alpha = World::Get().fixedStepAlpha();
  switch (interpolation_) {
    case RigidbodyInterpolation2D::Interpolate:
      // Blends the last two simulated poses, so drawing trails the simulation: from (0,0) to (1,0)
      // at alpha 0.25 gives (0.25,0).
      return Vector2::LerpUnclamped(previousPosition_, currentPosition_, alpha);
    case RigidbodyInterpolation2D::Extrapolate:
      // Looks ahead along the current velocity: 5 units per second at alpha 0.5 with a step of
      // 0.02 adds 0.05.
      return currentPosition_ + velocity() * (alpha * Time::fixedDeltaTime());
    default:
      return currentPosition_;
  }
}

float Rigidbody2D::InterpolatedRotation() const {
  Sim().Sync();
  const float alpha = World::Get().fixedStepAlpha();
  switch (interpolation_) {
    case RigidbodyInterpolation2D::Interpolate:
      // A plain blend that knows no wrap at 360, so both angles must run on without wrapping: 350
      // and 370 meet at 360, but 350 and 10 would meet at 180.
      return Mathf::LerpUnclamped(previousRotation_, currentRotation_, alpha);
    case RigidbodyInterpolation2D::Extrapolate:
      return currentRotation_ + angularVelocity() * alpha * Time::fixedDeltaTime();
    default:
      return currentRotation_;
  }
}

Matrix4x4 Rigidbody2D::DrawMatrix(const Transform& transform) {
  Matrix4x4 pose;
  return InterpolatedPose(transform, pose) ? pose : transform.localToWorldMatrix();
}

bool Rigidbody2D::InterpolatedPose(const Transform& transform, Matrix4x4& localToWorld) {
  if (InterpolatingBodies() == 0) return false;
  // Starts at the object itself and climbs until it finds a live body, which then decides for
  // everything below it. Bodies without body_ are passed over.
  for (const GameObject* o = &transform.gameObject(); o; o = o->parent()) {
    const Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
    if (!rb || !rb->body_) continue;
    // The nearest live body is drawn as simulated, so an interpolating body farther up must not
    // shift this object.
    if (!Interpolates(*rb)) break;
    // Move the drawing from the simulated pose to the interpolated one, about the body's origin.
    const Vector2 from = rb->currentPosition_, to = rb->InterpolatedPosition();
    const float turn = rb->InterpolatedRotation() - rb->currentRotation_;
    // Works from right to left: body to the origin, turn, then out to the interpolated position.
    // With from and to both (1,0) and a turn of 90 degrees, a point at (2,0) goes to (1,0), then
    // (0,1), then (1,1). z is unchanged.
    const Matrix4x4 correction = Matrix4x4::Translate(Vector3(to.x, to.y, 0)) *
                                 Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 0, turn), Vector3::one()) *
                                 Matrix4x4::Translate(Vector3(-from.x, -from.y, 0));
    localToWorld = correction * transform.localToWorldMatrix();
    return true;
  }
  // localToWorld has not been written on this path, so callers must test the result, as DrawMatrix
  // does.
  return false;
}

}  // namespace engine
