/*
 * Keeps a Box2D world matched to the engine's colliders and bodies. Changes of transforms and
 * colliders are not applied at once: they put the object on a queue, and Sync works the queues
 * off, bodies before colliders because a collider's shape is placed relative to its body's pose. A
 * collider's fixtures sit either on the Box2D body of the nearest enabled Rigidbody2D at or above
 * it, or on a static body of its own. Fixtures are rebuilt when the shape is marked dirty or the
 * collider has shifted relative to that body. Creating, changing or removing a body acts on Box2D
 * directly, and its colliders follow at the next Sync.
 */
#include "engine/physics2d/simulation_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_tracker_2d.h"
#include "engine/physics2d/fixture_builder_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/solver_callbacks_2d.h"

namespace engine::detail {

namespace {
constexpr float kAngleTolerance = 1e-5f;  ///< Radians of difference that count as a turn.
constexpr float kFrameTolerance = 1e-5f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    default:
      return b2_staticBody;
  }
}

/// The pose Box2D uses for a transform: its world position and the turn about z.
bool ReadPose(const Transform& t, b2Vec2& position, float& angle) {
  Vector3 p = t.position();
  float degrees = t.eulerAngles().z;
  // Tested before anything is written, so on false the caller's position and angle are untouched.
  if (!Finite(p) || !std::isfinite(degrees)) return false;
  position.Set(p.x, p.y);
  angle = degrees * Mathf::Deg2Rad;
  return true;
}

/// The collider's local-to-body map: the body's pose undone from the collider's world matrix.
bool FrameOf(const Transform& collider, const b2Transform& body, Frame2D& frame) {
  const Matrix4x4& m = collider.localToWorldMatrix();
  const float a = m(0, 0), b = m(0, 1), tx = m(0, 3), c = m(1, 0), d = m(1, 1), ty = m(1, 3);
  const float cs = body.q.c, sn = body.q.s;
  const float px = tx - body.p.x, py = ty - body.p.y;
  // The offset and both axes are turned by the inverse of the body's rotation. With the body at
  // (5, 0) turned by 90 degrees (c = 0, s = 1) and the collider at (5, 2), the offset (0, 2)
  // becomes (2, 0): two units along the body's own x axis.
  frame = {cs * a + sn * c, cs * b + sn * d, -sn * a + cs * c, -sn * b + cs * d, cs * px + sn * py, -sn * px + cs * py};
  for (float v : frame)
    if (!std::isfinite(v)) return false;
  return true;
}

bool SameFrame(const Frame2D& a, const Frame2D& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > kFrameTolerance * std::max(1.0f, std::fabs(a[i]))) return false;
  return true;
}

}  // namespace

// The item remembers its own slot, which lets RegistryRemove take it out without a search.
template <class T>
void Simulation2D::RegistryAdd(std::vector<T*>& list, T& item) {
  item.registryIndex_ = static_cast<int>(list.size());
  list.push_back(&item);
}
// Fills the gap with the last item, so the order of the list is not kept: removing B from A, B, C,
// D leaves A, D, C. If the item is itself the last one, it is given its old index again, which is
// why the -1 has to be written at the end.
template <class T>
void Simulation2D::RegistryRemove(std::vector<T*>& list, T& item) {
  if (item.registryIndex_ < 0) return;
  const size_t index = static_cast<size_t>(item.registryIndex_);
  list[index] = list.back();
  list[index]->registryIndex_ = static_cast<int>(index);
  list.pop_back();
  item.registryIndex_ = -1;
}

// A disabled body, or one without a Box2D body, is passed over, so the collider goes to the next
// one further up. Null means the collider stands on its own.
Rigidbody2D* Simulation2D::BodyFor(const Collider2D& collider) {
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent()) {
    Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
    if (rb && rb->isActiveAndEnabled() && rb->body_) return rb;
  }
  return nullptr;
}

float ColliderInternals::OutlineRadius(const Collider2D& collider) { return collider.outlineRadius_; }
const std::vector<b2Fixture*>& ColliderInternals::Fixtures(const Collider2D& collider) { return collider.fixtures_; }
Rigidbody2D* ColliderInternals::Attached(const Collider2D& collider) { return collider.attached_; }
int ColliderInternals::AppliedLayer(const Collider2D& collider) { return collider.appliedLayer_; }

Simulation2D& Simulation2D::Get() {
  static Simulation2D* simulation = new Simulation2D();  // outlives every collider, even at exit
  return *simulation;
}

// The gravity given here holds until the first step, which sets it from Physics2D::gravity().
Simulation2D::Simulation2D() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  InstallSolverCallbacks(*world_);
  b2BodyDef groundDef;
  ground_ = world_->CreateBody(&groundDef);
  contacts_ = std::make_unique<ContactTracker2D>(*this);
  // Start from the current layer matrix, or the first step would take every mask that is not zero
  // for a change and refilter all fixtures.
  for (int i = 0; i < 32; ++i) appliedMatrix_[static_cast<size_t>(i)] = Physics2D::GetLayerCollisionMask(i);
  World::Get().AddHook(FramePhase::FixedStep, [this] {
    if (Physics2D::autoSimulation()) Step(Time::fixedDeltaTime());
  });
  Transform::SetChangeHook([this](Transform& t) { OnTransformChanged(t); });
}

// Step clears stepping_ before it delivers the messages, so both conditions are needed to cover
// the whole step.
bool Simulation2D::busy() const { return stepping_ || contacts_->delivering(); }

// ---- registration ----

void Simulation2D::AddCollider(Collider2D& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  collider.shapeDirty_ = true;
  RegistryAdd(colliders_, collider);
  ColliderChanged(collider);
}

// registered_ is cleared first: a collider still waiting in the queue is then skipped by Sync and
// cannot be queued again on the way out.
void Simulation2D::RemoveCollider(Collider2D& collider, bool sendExits) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  DetachCollider(collider);
  RegistryRemove(colliders_, collider);
  contacts_->RemoveCollider(collider, sendExits);
}

// Worked out anew from all components instead of switched off on removal, since another collider
// or body on the same object may still need the watch.
void Simulation2D::RefreshWatch(GameObject& object) {
  bool watched = false;
  for (const auto& c : object.components()) {
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->registered_) watched = true;
    if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->body_) watched = true;
  }
  object.transform().SetWatched(watched);
}

// queued_ keeps a collider from entering the list twice. The list holds a Ref, and Sync skips
// entries whose Ref yields null.
void Simulation2D::ColliderChanged(Collider2D& collider) {
  if (collider.queued_ || !collider.registered_) return;
  collider.queued_ = true;
  changedColliders_.emplace_back(&collider);
}

void Simulation2D::AddBody(Rigidbody2D& rb) {
  if (rb.body_) return;
  b2BodyDef def;
  def.type = ToB2(rb.bodyType_);
  if (!ReadPose(rb.transform(), def.position, def.angle)) {
    Debug::LogError("Rigidbody2D: the position is not a finite number; the body starts at the origin", rb.DebugPath());
    // Also keeps SyncBody from logging the same bad pose a second time.
    rb.failedPose_ = true;
    def.position.SetZero();
    def.angle = 0;
  }
  def.linearVelocity.Set(rb.initialVelocity_.x, rb.initialVelocity_.y);
  def.angularVelocity = rb.initialAngularVelocity_ * Mathf::Deg2Rad;
  // Tells this body from the static bodies made for lone colliders, whose pointer is 0.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  // Both poses start equal, so the first interpolated frames do not slide in from the origin.
  rb.currentPosition_ = rb.previousPosition_ = {def.position.x, def.position.y};
  rb.currentRotation_ = rb.previousRotation_ = def.angle * Mathf::Rad2Deg;
  RegistryAdd(bodies_, rb);
  ApplyBodySettings(rb);
  // Colliders on this object and below may now belong to it; room is made for those enabled later as well.
  rb.colliders_.reserve(rb.gameObject().GetComponentsInChildren<Collider2D>(true).size());
  // This may include colliders that belong to a nearer body further down; BodyFor settles that for
  // each at the next Sync.
  for (Collider2D* collider : rb.gameObject().GetComponentsInChildren<Collider2D>()) ColliderChanged(*collider);
}

void Simulation2D::RemoveBody(Rigidbody2D& rb) {
  if (!rb.body_) return;
  // A copy, because DetachCollider erases from rb.colliders_ during the loop.
  std::vector<Collider2D*> attached = rb.colliders_;
  for (Collider2D* collider : attached) {
    DetachCollider(*collider);
    ColliderChanged(*collider);  // it falls to a body further up, or becomes static
  }
  // The joint goes before the body: Box2D destroys a body's joints along with it, which would
  // leave constraintJoint_ dangling.
  if (rb.constraintJoint_) world_->DestroyJoint(rb.constraintJoint_);
  rb.constraintJoint_ = nullptr;
  // Kept for AddBody, so a body that is disabled and enabled again goes on at the speed it had.
  rb.initialVelocity_ = {rb.body_->GetLinearVelocity().x, rb.body_->GetLinearVelocity().y};
  rb.initialAngularVelocity_ = rb.body_->GetAngularVelocity() * Mathf::Rad2Deg;
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  RegistryRemove(bodies_, rb);
}

// Queues a check of the pose alone; settings such as damping or type take effect through
// ApplyBodySettings.
void Simulation2D::BodyChanged(Rigidbody2D& rb) {
  if (rb.queued_ || !rb.body_) return;
  rb.queued_ = true;
  changedBodies_.emplace_back(&rb);
}

void Simulation2D::ApplyBodySettings(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (!body) return;
  // Box2D drops the body's contacts and recomputes its mass on a change of type, so this is done
  // just when the type differs.
  if (body->GetType() != ToB2(rb.bodyType_)) body->SetType(ToB2(rb.bodyType_));
  body->SetGravityScale(rb.gravityScale_);
  body->SetLinearDamping(std::max(rb.drag_, 0.0f));
  body->SetAngularDamping(std::max(rb.angularDrag_, 0.0f));
  body->SetBullet(rb.collisionDetection_ == CollisionDetectionMode2D::Continuous);
  body->SetFixedRotation(rb.freezeRotation());
  if (body->IsEnabled() != rb.simulated_) body->SetEnabled(rb.simulated_);
  // Has to follow SetType and SetFixedRotation, as both can make Box2D recompute the mass from the
  // fixtures.
  ApplyMass(rb);
  RebuildConstraint(rb);
}

void Simulation2D::ApplyMass(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();  // from the fixtures at density 1
  b2MassData data;
  body->GetMassData(&data);
  // Box2D replaces a mass of zero or less with 1 kg, so tiny or negative values are raised to a
  // small positive one.
  const float mass = std::max(rb.mass_, 0.0001f);
  if (data.mass > 0) {
    // Inertia grows in proportion to mass: shapes that weigh 2 at density 1 on a body of 5 kg have
    // theirs multiplied by 2.5.
    data.I *= mass / data.mass;
  } else {
    // No shape gives a mass to scale from. The body still gets its own mass, but with no inertia
    // torques do not turn it.
    data.I = 0;
    data.center.SetZero();
  }
  data.mass = mass;
  body->SetMassData(&data);
}

// The joint holds the body at the position it has now, so it must be rebuilt whenever the body is
// placed elsewhere from outside.
void Simulation2D::RebuildConstraint(Rigidbody2D& rb) {
  if (rb.constraintJoint_) world_->DestroyJoint(rb.constraintJoint_);
  rb.constraintJoint_ = nullptr;
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  const bool freezeX = HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionX);
  const bool freezeY = HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionY);
  // The pin leaves rotation free; freezing that is left to SetFixedRotation.
  if (freezeX && freezeY) {
    b2RevoluteJointDef pin;
    pin.Initialize(ground_, body, body->GetPosition());
    rb.constraintJoint_ = world_->CreateJoint(&pin);
  } else if (freezeX || freezeY) {
    // A wheel joint without a spring leaves one axis and the rotation free.
    b2WheelJointDef rail;
    // The axis given is the one that stays free: freezing x passes (0, 1), and the body can still
    // slide along y.
    rail.Initialize(ground_, body, body->GetPosition(), freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
    rb.constraintJoint_ = world_->CreateJoint(&rail);
  }
}

// ---- keeping Box2D up to date ----

void Simulation2D::OnTransformChanged(Transform& transform) {
  const auto& components = transform.gameObject().components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (auto* collider = dynamic_cast<Collider2D*>(c))
      ColliderChanged(*collider);
    else if (auto* rb = dynamic_cast<Rigidbody2D*>(c))
      BodyChanged(*rb);
  }
}

void Simulation2D::Sync() {
  // Box2D does not allow bodies or fixtures to be created or destroyed while its world is locked.
  // The queues stay as they are for a later call.
  if (syncing_ || world_->IsLocked()) return;
  if (changedBodies_.empty() && changedColliders_.empty()) return;
  syncing_ = true;
  // Walked by index with the size read each time, so an entry added during the loop is handled
  // too. Clearing queued_ before the work lets such a change queue the object again.
  for (size_t i = 0; i < changedBodies_.size(); ++i) {
    if (Rigidbody2D* rb = changedBodies_[i].Get()) {
      rb->queued_ = false;
      if (rb->body_) SyncBody(*rb);
    }
  }
  changedBodies_.clear();
  for (size_t i = 0; i < changedColliders_.size(); ++i) {
    if (Collider2D* collider = changedColliders_[i].Get()) {
      collider->queued_ = false;
      if (collider->registered_) SyncCollider(*collider);
    }
  }
  changedColliders_.clear();
  syncing_ = false;
}

void Simulation2D::SyncBody(Rigidbody2D& rb) {
  b2Vec2 position;
  float angle;
  if (!ReadPose(rb.transform(), position, angle)) {
    if (!rb.failedPose_)
      Debug::LogError("Rigidbody2D: the position is not a finite number; the body stays where it was", rb.DebugPath());
    rb.failedPose_ = true;
    return;
  }
  rb.failedPose_ = false;
  b2Body& body = *rb.body_;
  const b2Vec2 old = body.GetPosition();
  // Takes the shortest way round and so keeps full turns: a body at 725 degrees whose transform
  // reads 6 turns by 1 to 726, not back by 719.
  const float turn = std::remainder(angle - body.GetAngle(), 2.0f * Mathf::PI);
  const float tolerance = 1e-6f * std::max(1.0f, std::max(std::fabs(old.x), std::fabs(old.y)));
  // The pose a step writes to the transform comes back here with rounding differences. Treating it
  // as a move would wake sleeping bodies and wipe the previous pose that interpolation needs.
  if (std::fabs(old.x - position.x) <= tolerance && std::fabs(old.y - position.y) <= tolerance &&
      std::fabs(turn) <= kAngleTolerance)
    return;
  body.SetTransform(position, body.GetAngle() + turn);
  body.SetAwake(true);
  // A pose set from outside is a jump, not motion to draw in between.
  rb.currentPosition_ = rb.previousPosition_ = {position.x, position.y};
  rb.currentRotation_ = rb.previousRotation_ = body.GetAngle() * Mathf::Rad2Deg;
  // The old joint is anchored at the old place and would pull the body back.
  RebuildConstraint(rb);
}

void Simulation2D::SyncCollider(Collider2D& collider) {
  Rigidbody2D* target = BodyFor(collider);
  // The second condition catches a lone collider on its first Sync, when target and attached_ are
  // both null but it has no body yet.
  if (target != collider.attached_ || (!target && !collider.ownBody_)) {
    DetachCollider(collider);
    collider.shapeDirty_ = true;
    if (target) {
      collider.attached_ = target;
      target->colliders_.push_back(&collider);
    } else {
      b2BodyDef def;
      def.userData.pointer = 0;
      collider.ownBody_ = world_->CreateBody(&def);
    }
  }
  b2Body& body = target ? *target->body_ : *collider.ownBody_;
  if (!target) {
    b2Vec2 position;
    float angle;
    if (!ReadPose(collider.transform(), position, angle)) {
      if (!collider.failedPose_)
        Debug::LogError("Collider2D: the position is not a finite number; the collider stays where it was",
                        collider.DebugPath());
      collider.failedPose_ = true;
      return;
    }
    const b2Transform& xf = body.GetTransform();
    // The collider's own body takes up position and turn, so moving a lone collider leaves its
    // frame unchanged and needs no new fixtures.
    if (xf.p.x != position.x || xf.p.y != position.y || std::fabs(body.GetAngle() - angle) > 0)
      body.SetTransform(position, angle);
  }
  Frame2D frame;
  if (!FrameOf(collider.transform(), body.GetTransform(), frame)) {
    if (!collider.failedPose_)
      Debug::LogError("Collider2D: the transform is not a finite number; the collider stays where it was",
                      collider.DebugPath());
    collider.failedPose_ = true;
    return;
  }
  collider.failedPose_ = false;
  // A collider 2 units to the right of its body keeps the offset (2, 0) wherever the body goes, so
  // ordinary motion rebuilds nothing.
  if (collider.shapeDirty_ || !SameFrame(frame, collider.builtFrame_)) BuildFixtures(collider, body, frame);
}

void Simulation2D::BuildFixtures(Collider2D& collider, b2Body& body, const Frame2D& frame) {
  DestroyFixtures(collider);
  // Recorded before the outcome is known: a degenerate outline is reported once and not tried
  // again until something changes.
  collider.builtFrame_ = frame;
  collider.shapeDirty_ = false;
  collider.appliedLayer_ = collider.gameObject().layer();
  ColliderShape2D shape = std::move(keptShape_);
  shape.Clear();
  collider.BuildShape(shape);
  std::string error = shape.error();
  std::string dropReason;
  FixtureMaterial material{collider.friction(), collider.bounciness(), collider.isTrigger()};
  // The call must stay on the left of the condition, since it creates the fixtures even when the
  // outline already has an error. That earlier error wins over dropReason.
  if (detail::BuildFixtures(shape, frame, body, material, collider, collider.fixtures_, collider.outlineRadius_,
                            dropReason) > 0 &&
      error.empty())
    error = dropReason;
  if (!error.empty()) {
    Debug::LogError(fmt::format("{}: the outline is degenerate ({}); {}", collider.Type().name(), error,
                                collider.fixtures_.empty() ? "the collider has no shape" : "that part is left out"),
                    collider.DebugPath());
  }
  keptShape_ = std::move(shape);
  if (collider.attached_) {
    body.SetAwake(true);
    // Box2D recomputes the mass as fixtures are added, which would override the mass set on the
    // Rigidbody2D.
    ApplyMass(*collider.attached_);
  }
}

// At most one of attached_ and ownBody_ is set, and the fixtures are on that one. With neither
// there are none to destroy.
void Simulation2D::DestroyFixtures(Collider2D& collider) {
  b2Body* body = collider.attached_ ? collider.attached_->body_ : collider.ownBody_;
  if (body)
    for (b2Fixture* fixture : collider.fixtures_) body->DestroyFixture(fixture);
  collider.fixtures_.clear();
}

void Simulation2D::DetachCollider(Collider2D& collider) {
  // Must come first: it finds the body through attached_ or ownBody_, and destroying the body
  // would free the fixtures while fixtures_ still points to them.
  DestroyFixtures(collider);
  if (collider.ownBody_) world_->DestroyBody(collider.ownBody_);
  collider.ownBody_ = nullptr;
  if (Rigidbody2D* rb = collider.attached_) {
    std::erase(rb->colliders_, &collider);
    // The remaining shapes now share out the full mass.
    ApplyMass(*rb);
  }
  collider.attached_ = nullptr;
  // The frame on the next body may equal the old one, so the comparison alone would not bring the
  // fixtures back.
  collider.shapeDirty_ = true;
}

}  // namespace engine::detail
