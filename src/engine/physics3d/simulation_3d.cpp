/*
 * Keeps a Bullet world in step with the engine's colliders, bodies and spring joints, steps it and
 * answers ray casts. Components sit in three lists; Sync compares their current fields with the
 * built values stored on them and rebuilds what changed. Step syncs, gathers spring forces, hands
 * forces and moves to Bullet, and writes the resulting poses back to the transforms. Raycast syncs
 * before it tests the ray. A collider's shape is used by its body's compound or by a collision
 * object of its own, and must leave either one before it is freed.
 */
#include "engine/physics3d/simulation_3d.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics3d/bullet_values.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/spring_joint.h"

namespace engine::detail {

namespace {
// A distance for positions; for rotations, how far the dot product may fall short of 1.
constexpr float kPoseTolerance = 1e-6f;
/// Bodies are never put to sleep: springs and code may pull on them at any time.
constexpr int kAwake = DISABLE_DEACTIVATION;

btTransform Pose(Vector3 position, Quaternion rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Same(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= kPoseTolerance * kPoseTolerance; }
// A quaternion and its negative are the same turn, so the sign is dropped. The dot product is the
// cosine of half the angle between them, so turns below about 0.16 degrees count as equal.
bool Same(Quaternion a, Quaternion b) {
  const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return dot >= 1 - kPoseTolerance;
}

/// Where a collider's shape sits in the world: its centre, turned with its transform.
void ShapePose(const Collider& collider, Vector3& position, Quaternion& rotation) {
  position = collider.transform().TransformPoint(collider.center);
  rotation = collider.transform().rotation();
}

// A body's shape is a compound, so the child index picks the collider; a static collider or
// trigger carries its shape directly. Both rely on the user pointer that SyncCollider sets on each
// shape.
Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
  if (auto* compound = dynamic_cast<const btCompoundShape*>(object.getCollisionShape())) {
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
  }
  return static_cast<Collider*>(object.getCollisionShape()->getUserPointer());
}

/// The nearest hit that passes the layer, trigger and start-inside rules.
struct NearestHit : btCollisionWorld::RayResultCallback {
  Vector3 origin;
  int layerMask = 0;
  bool triggers = true;
  Collider* collider = nullptr;
  btVector3 normal;

  // Returning the unchanged fraction ignores a hit and lets the search go on; storing a smaller
  // one shortens the ray for whatever is tested next.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a child of a compound, Bullet passes the child's index in this field.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* hit = ColliderOf(*result.m_collisionObject, child);
    if (hit == nullptr || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    // Each layer is one bit: a collider on layer 3 passes when the mask contains 8.
    if ((layerMask & (1 << hit->gameObject().layer())) == 0) return m_closestHitFraction;
    if (hit->isTrigger && !triggers) return m_closestHitFraction;
    // Rejected here and not after the search, so a collider behind the one around the origin can
    // still be found.
    if (hit->Contains(origin)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider = hit;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }
};
}  // namespace

Simulation3D& Simulation3D::Get() {
  static Simulation3D* simulation = new Simulation3D();  // outlives every collider, even at exit
  return *simulation;
}

Simulation3D::Simulation3D()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  // The hook may keep `this` because the simulation is never destroyed. The setting is read at
  // each fixed step, so a change counts from the next one.
  World::Get().AddHook(FramePhase::FixedStep, [this] {
    if (autoSimulation) Step(Time::fixedDeltaTime());
  });
}

// The index stored on the item doubles as its membership mark, so adding it twice does nothing.
template <class T>
void Simulation3D::RegistryAdd(std::vector<T*>& list, T& item) {
  if (item.registryIndex_ >= 0) return;
  item.registryIndex_ = static_cast<int>(list.size());
  list.push_back(&item);
}

template <class T>
void Simulation3D::RegistryRemove(std::vector<T*>& list, T& item) {
  if (item.registryIndex_ < 0) return;
  // Removed in place, so the order of the rest (and so every step) stays the order they came in.
  list.erase(list.begin() + item.registryIndex_);
  // Everything behind the gap moved down by one: after removing index 2 of 5, the items at 3 and 4
  // become 2 and 3.
  for (size_t i = static_cast<size_t>(item.registryIndex_); i < list.size(); ++i)
    list[i]->registryIndex_ = static_cast<int>(i);
  item.registryIndex_ = -1;
}

// ---- registration ----

void Simulation3D::AddCollider(Collider& collider) { RegistryAdd(colliders_, collider); }

// The object and the compound let go of the shape before it is deleted, because Bullet holds plain
// pointers to it. DetachShape finds the compound through attached_, so that is cleared only
// afterwards.
void Simulation3D::RemoveCollider(Collider& collider) {
  if (collider.registryIndex_ < 0) return;
  DropStatic(collider);
  DetachShape(collider);
  collider.attached_ = nullptr;
  delete collider.shape_;
  collider.shape_ = nullptr;
  RegistryRemove(colliders_, collider);
}

// The body starts massless with an empty compound; the next Sync gives it shapes, mass and flags.
void Simulation3D::AddBody(Rigidbody& rb) {
  if (rb.body_ != nullptr) return;
  rb.compound_ = new btCompoundShape();
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, rb.compound_);
  rb.body_ = new btRigidBody(info);
  rb.body_->setUserPointer(&rb);
  rb.body_->setActivationState(kAwake);
  rb.syncedPosition_ = rb.transform().position();
  rb.syncedRotation_ = rb.transform().rotation();
  rb.body_->setWorldTransform(Pose(rb.syncedPosition_, rb.syncedRotation_));
  // Bullet works out a kinematic body's velocity from the gap between these two poses, so they
  // start out equal.
  rb.body_->setInterpolationWorldTransform(rb.body_->getWorldTransform());
  rb.builtMass_ = -1;  // settings are applied at the next sync
  rb.shapeDirty_ = true;
  world_->addRigidBody(rb.body_);
  // Hands over velocities that were set, or saved by RemoveBody, while there was no body.
  rb.body_->setLinearVelocity(ToBt(rb.pendingVelocity_));
  rb.body_->setAngularVelocity(ToBt(rb.pendingAngularVelocity_));
  RegistryAdd(bodies_, rb);
}

void Simulation3D::RemoveBody(Rigidbody& rb) {
  if (rb.body_ == nullptr) return;
  // Saved so that a body enabled again goes on with the velocity it had.
  rb.pendingVelocity_ = FromBt(rb.body_->getLinearVelocity());
  rb.pendingAngularVelocity_ = FromBt(rb.body_->getAngularVelocity());
  for (Collider* collider : colliders_) {
    if (collider->attached_ != &rb) continue;
    collider->attached_ = nullptr;  // it falls to a body further up, or becomes static, at the next sync
    DropStatic(*collider);
  }
  world_->removeRigidBody(rb.body_);
  delete rb.body_;
  rb.body_ = nullptr;
  // A compound does not own its children, so the shapes live on with their colliders.
  delete rb.compound_;
  rb.compound_ = nullptr;
  RegistryRemove(bodies_, rb);
}

void Simulation3D::AddJoint(SpringJoint& joint) { RegistryAdd(joints_, joint); }
void Simulation3D::RemoveJoint(SpringJoint& joint) { RegistryRemove(joints_, joint); }

// ---- keeping Bullet in step ----

Rigidbody* Simulation3D::BodyFor(const Collider& collider) {
  // Climbs from the collider's own object to the root. Bodies that are disabled or not yet in the
  // simulation are passed over, so one further up can take the collider.
  for (const GameObject* o = &collider.gameObject(); o != nullptr; o = o->parent()) {
    Rigidbody* rb = o->GetComponent<Rigidbody>();
    if (rb != nullptr && rb->isActiveAndEnabled() && rb->body_ != nullptr) return rb;
  }
  return nullptr;
}

// Colliders go first: they mark their body's compound as dirty, and SyncBody then rebuilds it in
// the same pass.
void Simulation3D::Sync() {
  for (Collider* collider : colliders_) SyncCollider(*collider);
  for (Rigidbody* body : bodies_) SyncBody(*body);
}

void Simulation3D::SyncCollider(Collider& c) {
  Rigidbody* owner = BodyFor(c);
  // DetachShape works through attached_, so the old owner is released before the new one is
  // stored.
  if (owner != c.attached_) {
    DetachShape(c);
    DropStatic(c);
    c.attached_ = owner;
  }
  const Vector3 scale = Abs(c.transform().lossyScale());
  const Vector4 key = c.ShapeKey();
  // The trigger flag counts as a shape change because it decides where the shape lives: in the
  // body's compound, or in an object of its own.
  if (c.shape_ == nullptr || !key.Equals(c.builtKey_) || !scale.Equals(c.builtScale_) ||
      c.isTrigger != c.builtTrigger_) {
    DropStatic(c);
    DetachShape(c);
    delete c.shape_;
    c.shape_ = c.MakeShape(scale);
    c.shape_->setUserPointer(&c);
    c.builtKey_ = key;
    c.builtScale_ = scale;
    c.builtTrigger_ = c.isTrigger;
    if (owner != nullptr) owner->shapeDirty_ = true;
  }

  Vector3 position;
  Quaternion rotation;
  ShapePose(c, position, rotation);
  if (owner != nullptr && !c.isTrigger) {
    // Part of the body's compound: rebuilt when it moves against the body.
    const Quaternion inverse = Quaternion::Inverse(owner->transform().rotation());
    // The pose in the body's frame: a body at (10, 0, 0) without rotation and a shape at (11, 0,
    // 0) give (1, 0, 0). When both move together this stays the same and nothing is rebuilt.
    const Vector3 local = inverse * (position - owner->transform().position());
    const Quaternion localRotation = inverse * rotation;
    if (!Same(local, c.builtPosition_) || !Same(localRotation, c.builtRotation_)) owner->shapeDirty_ = true;
    return;
  }
  // A static collider or a trigger: an object of its own that follows the transform.
  if (c.object_ == nullptr) {
    PlaceStatic(c);
  } else if (!Same(position, c.builtPosition_) || !Same(rotation, c.builtRotation_)) {
    auto* object = static_cast<btCollisionObject*>(c.object_);
    // With a non-finite position the object stays where it was last placed.
    if (Finite(position)) object->setWorldTransform(Pose(position, rotation));
    c.builtPosition_ = position;
    c.builtRotation_ = rotation;
    // Refreshes the broadphase box now, so a ray cast before the next step finds the object in its
    // new place.
    world_->updateSingleAabb(object);
  }
}

void Simulation3D::PlaceStatic(Collider& c) {
  auto* object = new btCollisionObject();
  object->setCollisionShape(c.shape_);
  object->setUserPointer(&c);
  int flags = object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still detects a trigger, but contacts with it push nothing.
  if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  ShapePose(c, c.builtPosition_, c.builtRotation_);
  // Keeps non-finite values out of the broadphase. The built position still holds them, so
  // SyncCollider places the object properly once the position is finite.
  object->setWorldTransform(Finite(c.builtPosition_) ? Pose(c.builtPosition_, c.builtRotation_)
                                                     : btTransform::getIdentity());
  // Leaving the static group out of the mask spares Bullet the pairs of two static objects. Rays
  // use the default group, which the mask keeps.
  world_->addCollisionObject(object, btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  c.object_ = object;
}

void Simulation3D::DetachShape(Collider& c) {
  // The compound is null once RemoveBody has deleted it; there is nothing left to detach from
  // then.
  if (c.attached_ == nullptr || c.shape_ == nullptr || c.attached_->compound_ == nullptr) return;
  // Bullet keeps a pointer to the shape: it leaves the compound before it may be freed.
  c.attached_->compound_->removeChildShape(c.shape_);
  c.attached_->shapeDirty_ = true;
}

// Frees only the collision object; the shape it pointed to still belongs to the collider.
void Simulation3D::DropStatic(Collider& c) {
  if (c.object_ == nullptr) return;
  auto* object = static_cast<btCollisionObject*>(c.object_);
  world_->removeCollisionObject(object);
  delete object;
  c.object_ = nullptr;
}

void Simulation3D::SyncBody(Rigidbody& rb) {
  // Has to come before the settings check: BuildCompound resets builtMass_, which makes
  // ApplySettings compute the inertia from the new shapes.
  if (rb.shapeDirty_) BuildCompound(rb);
  if (rb.builtMass_ != rb.mass || rb.builtKinematic_ != rb.isKinematic || rb.builtFreeze_ != rb.freezeRotation ||
      rb.builtGravity_ != rb.useGravity)
    ApplySettings(rb);
  const Vector3 position = rb.transform().position();
  const Quaternion rotation = rb.transform().rotation();
  // FinishBody stores the pose after each step, so the body's own motion is not taken for a move
  // by code. Small differences are not stored here, so slow drift adds up until it counts.
  if (Same(position, rb.syncedPosition_) && Same(rotation, rb.syncedRotation_)) return;
  // Moved by code: the body goes there at once, keeping its velocity.
  rb.syncedPosition_ = position;
  rb.syncedRotation_ = rotation;
  // Bullet keeps the last finite pose. A non-finite position never compares as the same, so the
  // next finite one is taken up.
  if (!Finite(position)) return;
  rb.body_->setWorldTransform(Pose(position, rotation));
  // Both poses jump together, so a kinematic body gains no velocity from being placed.
  rb.body_->setInterpolationWorldTransform(rb.body_->getWorldTransform());
  world_->updateSingleAabb(rb.body_);
}

void Simulation3D::BuildCompound(Rigidbody& rb) {
  rb.shapeDirty_ = false;
  while (rb.compound_->getNumChildShapes() > 0) rb.compound_->removeChildShapeByIndex(0);
  const Quaternion inverse = Quaternion::Inverse(rb.transform().rotation());
  for (Collider* c : colliders_) {
    // Triggers stay out of the compound, where they would add to contacts and inertia.
    if (c->attached_ != &rb || c->isTrigger || c->shape_ == nullptr) continue;
    Vector3 position;
    Quaternion rotation;
    ShapePose(*c, position, rotation);
    c->builtPosition_ = inverse * (position - rb.transform().position());
    c->builtRotation_ = inverse * rotation;
    rb.compound_->addChildShape(Pose(c->builtPosition_, c->builtRotation_), c->shape_);
  }
  rb.compound_->recalculateLocalAabb();
  rb.builtMass_ = -1;  // the inertia follows the shapes
  world_->updateSingleAabb(rb.body_);
}

void Simulation3D::ApplySettings(Rigidbody& rb) {
  // Bullet picks the collision group and hands out gravity when a body is added, judging by its
  // flags. The body therefore leaves the world, is changed, and is added again.
  world_->removeRigidBody(rb.body_);
  const float mass = std::max(rb.mass, 1e-7f);
  btVector3 inertia(0, 0, 0);
  // Bullet takes a compound's inertia from its bounding box. Without shapes the inertia stays
  // zero, which Bullet treats as a body that torques cannot turn.
  if (!rb.isKinematic && rb.compound_->getNumChildShapes() > 0) rb.compound_->calculateLocalInertia(mass, inertia);
  // A mass of 0 marks a body static, so the flags are read after it is set.
  rb.body_->setMassProps(rb.isKinematic ? 0 : mass, inertia);
  int flags = rb.body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  // Setting a mass of 0 has just marked the body static; that mark gives way to the kinematic one,
  // so Bullet follows its movement.
  if (rb.isKinematic) flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
  rb.body_->setCollisionFlags(flags);
  rb.body_->setAngularFactor(rb.freezeRotation ? 0 : 1);
  int bodyFlags = rb.body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (!rb.useGravity) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
  rb.body_->setFlags(bodyFlags);
  // AddTorque reads the world inertia right after a Sync, before any step would refresh it.
  rb.body_->updateInertiaTensor();
  world_->addRigidBody(rb.body_);
  // The flag only stops the world from setting gravity; a value given earlier would go on acting.
  if (!rb.useGravity) rb.body_->setGravity(btVector3(0, 0, 0));
  if (rb.isKinematic) {
    rb.body_->setLinearVelocity(btVector3(0, 0, 0));
    rb.body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  rb.body_->setActivationState(kAwake);
  // Stores the field as it was set, not the floored mass: SyncBody compares with the field, and a
  // mass of 0 would otherwise be applied again at every sync.
  rb.builtMass_ = rb.mass;
  rb.builtKinematic_ = rb.isKinematic;
  rb.builtFreeze_ = rb.freezeRotation;
  rb.builtGravity_ = rb.useGravity;
}

// ---- stepping ----

bool Simulation3D::Step(float seconds) {
  // Refuses a call from inside a running step. Written as a negated comparison so that NaN is
  // refused along with zero and negative times.
  if (stepping_ || !(seconds > 0) || !std::isfinite(seconds)) return false;
  stepping_ = true;
  Sync();
  world_->setGravity(ToBt(gravity));
  // Springs add to the bodies' summed forces, so they run before PrepareBody hands those sums to
  // Bullet and clears them.
  for (SpringJoint* joint : joints_) ApplySpring(*joint);
  for (Rigidbody* body : bodies_) PrepareBody(*body, seconds);
  // With 0 as the substep limit Bullet makes one step of exactly `seconds` and carries no
  // remainder over.
  world_->stepSimulation(seconds, 0);
  for (Rigidbody* body : bodies_) FinishBody(*body);
  stepping_ = false;
  return true;
}

void Simulation3D::PrepareBody(Rigidbody& rb, float seconds) {
  btRigidBody& body = *rb.body_;
  if (rb.isKinematic) {
    // Placing the target pose lets Bullet give the body the velocity that carries it there in this step.
    btTransform pose = body.getWorldTransform();
    if (rb.hasMovePosition_) pose.setOrigin(ToBt(rb.movePosition_));
    if (rb.hasMoveRotation_) pose.setRotation(ToBt(rb.moveRotation_));
    // The interpolation pose keeps the old place, and the gap becomes the velocity: 0.1 units in a
    // step of 0.02 seconds gives 5 units per second.
    body.setWorldTransform(pose);
  } else {
    if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
      btTransform pose = body.getWorldTransform();
      if (rb.hasMovePosition_) pose.setOrigin(ToBt(rb.movePosition_));
      if (rb.hasMoveRotation_) pose.setRotation(ToBt(rb.moveRotation_));
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
    }
    // Dividing slows the body without ever reversing it, however large the drag: 10 with drag 1
    // and a step of 0.02 becomes about 9.8. Negative drag counts as none.
    body.setLinearVelocity(body.getLinearVelocity() / (1 + seconds * std::max(rb.drag, 0.0f)));
    body.setAngularVelocity(body.getAngularVelocity() / (1 + seconds * std::max(rb.angularDrag, 0.0f)));
    body.applyCentralForce(ToBt(rb.force_));
    body.applyTorque(ToBt(rb.torque_));
  }
  // Cleared for kinematic bodies too, so ignored forces do not pile up and act once the body turns
  // dynamic.
  rb.force_ = rb.torque_ = Vector3::zero();
  rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
}

void Simulation3D::ApplySpring(SpringJoint& joint) {
  Rigidbody* own = joint.GetComponent<Rigidbody>();
  Rigidbody* other = joint.connectedBody();
  const Vector3 a = joint.WorldAnchor(), b = joint.WorldConnectedAnchor();
  const Vector3 apart = b - a;
  const float distance = apart.magnitude();
  // Anchors in the same place give no direction to pull along; the negated comparison also catches
  // NaN.
  if (!(distance > 0) || !std::isfinite(distance)) return;
  float stretch = 0;
  // With limits 1 and 2, a distance of 2.5 gives a stretch of 0.5, 0.6 gives -0.4, and anything
  // between the limits gives 0.
  if (distance > joint.maxDistance)
    stretch = distance - joint.maxDistance;
  else if (distance < joint.minDistance)
    stretch = distance - joint.minDistance;
  // Within the limits the joint is slack, and the damper does not act either.
  if (stretch == 0) return;
  const Vector3 along = apart / distance;
  const Vector3 velocityA = own != nullptr ? own->GetPointVelocity(a) : Vector3::zero();
  const Vector3 velocityB = other != nullptr ? other->GetPointVelocity(b) : Vector3::zero();
  // Positive while the anchors move apart, so the damper works against motion in both directions.
  const float parting = Vector3::Dot(velocityB - velocityA, along);
  // Spring 10, stretch 0.5, damper 0.2 and parting speed 1 give 5.2, drawing the joint's own body
  // towards the other anchor; a negative sum pushes it away.
  const Vector3 pull = along * (joint.spring * stretch + joint.damper * parting);
  if (own != nullptr && !own->isKinematic) own->AddForceAtPosition(pull, a);
  if (other != nullptr && !other->isKinematic) other->AddForceAtPosition(-pull, b);
}

void Simulation3D::FinishBody(Rigidbody& rb) {
  const btTransform& pose = rb.body_->getWorldTransform();
  rb.transform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
  // Read back from the transform, not copied from Bullet, so the next SyncBody compares with
  // exactly what the transform returns.
  rb.syncedPosition_ = rb.transform().position();
  rb.syncedRotation_ = rb.transform().rotation();
}

// ---- queries ----

bool Simulation3D::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hit) {
  const Vector3 along = direction.normalized();
  // The negated comparison refuses a NaN distance as well as a negative one.
  if (!Finite(origin) || !Finite(direction) || along.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
  Sync();
  // The default distance is infinite; the cut keeps the ray's end point finite.
  const float length = std::min(maxDistance, 100000.0f);
  NearestHit nearest;
  nearest.origin = origin;
  nearest.layerMask = layerMask;
  nearest.triggers = queriesHitTriggers;
  const btVector3 from = ToBt(origin), to = ToBt(origin + along * length);
  world_->rayTest(from, to, nearest);
  if (nearest.collider == nullptr) return false;
  if (hit != nullptr) {
    // Bullet reports the hit as a share of the ray: 0.25 of a length of 40 is a distance of 10.
    const float distance = nearest.m_closestHitFraction * length;
    hit->distance = distance;
    hit->point = origin + along * distance;
    hit->normal = FromBt(nearest.normal.normalized());
    hit->collider = nearest.collider;
    // Sync has just refreshed the owner; a trigger below a body reports that body too.
    hit->rigidbody = nearest.collider->attached_;
    hit->transform = hit->rigidbody ? &hit->rigidbody->transform() : &nearest.collider->transform();
  }
  return true;
}

}  // namespace engine::detail
