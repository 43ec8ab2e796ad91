/*
 * Keeps the local pose as the source and derives the world matrix and rotation from it on demand.
 * Setters store local values, converting world input into the parent's space, and MarkDirty then
 * flags the whole subtree. The next world read runs UpdateWorld, which brings the ancestors up to
 * date first. Hierarchy changes move the owning unique_ptr between child lists and the scene's
 * root list, then send messages to the behaviours concerned.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Created on first call, so the hook can be set even during another file's static initialisation.
std::function<void(Transform&)>& ChangeHook() {
  static std::function<void(Transform&)> hook;
  return hook;
}
// Walks by index and rereads the size each time, because a message may add components and growth
// would invalidate iterators.
void NotifyBehaviours(GameObject& o, void (Behaviour::*message)()) {
  for (size_t i = 0; i < o.components().size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(o.components()[i].get()); b && b->isActiveAndEnabled())
      World::Guard(*b, [&] { (b->*message)(); });
}
}  // namespace

void Transform::SetChangeHook(std::function<void(Transform&)> hook) { ChangeHook() = std::move(hook); }

// Recurses even where dirty_ is already set, so the hook and OnPoseChanged run for every change,
// not just the first since the last read. A hook that reads the pose clears dirty_ again, and the
// children are still marked.
void Transform::MarkDirty() {
  hasChanged = true;
  if (!dirty_) {
    dirty_ = true;
  }
  if (watched_ && ChangeHook()) ChangeHook()(*this);
  OnPoseChanged();
  for (auto& child : gameObject().children_) child->transform().MarkDirty();
}

// Recursion through the parent stops at the first clean ancestor. A child at local (1, 0, 0) under
// an unrotated parent at (10, 0, 0) with scale 2 lands at (12, 0, 0). Rotation is multiplied
// separately as quaternions, so scale never enters it.
void Transform::UpdateWorld() const {
  if (!dirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (Transform* p = parent()) {
    world_ = p->localToWorldMatrix() * local;
    worldRotation_ = p->rotation() * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
  // Quaternion::Inverse just negates x, y and z, which is a true inverse for unit length only.
  localRotation_ = q.normalized();
  MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}
void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
  localPosition_ = p;
  localRotation_ = q.normalized();
  MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}
Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }
Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}
// Multiplies scales axis by axis and ignores rotation, so it is approximate when a rotated child
// sits under uneven scale.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
  return s;
}

void Transform::SetPosition(Vector3 p) {
  if (Transform* parentT = parent())
    localPosition_ = parentT->InverseTransformPoint(p);
  else
    localPosition_ = p;
  MarkDirty();
}
void Transform::SetRotation(Quaternion q) {
  // World rotation is parent * local, so local is inverse(parent) * world.
  if (Transform* parentT = parent())
    localRotation_ = (Quaternion::Inverse(parentT->rotation()) * q).normalized();
  else
    localRotation_ = q.normalized();
  MarkDirty();
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetRotation(q);
  SetPosition(p);
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
  SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}
void Transform::Rotate(Vector3 euler, bool relativeToSelf) {
  Quaternion r = Quaternion::Euler(euler);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeToSelf)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // Swings the offset from the pivot: (1, 0, 0) turned 180 degrees about up around the origin
  // becomes (-1, 0, 0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}
void Transform::LookAt(Vector3 target, Vector3 up) { SetRotation(Quaternion::LookRotation(target - position(), up)); }

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent_;
  return p ? p->transform_ : nullptr;
}

Transform& Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform&>(*t);
}

int Transform::childCount() const { return static_cast<int>(gameObject().children_.size()); }

Transform& Transform::GetChild(int index) const {
  auto& children = gameObject().children_;
  if (index < 0 || static_cast<size_t>(index) >= children.size())
    throw IndexOutOfRangeError(fmt::format("child index {} is out of range ({} children)", index, children.size()));
  return children[static_cast<size_t>(index)]->transform();
}

// Consumes one path part per pass: "Arm/Hand" looks for "Arm", then "Hand" below it. Empty parts
// are skipped, so an empty path returns this transform. The first live child with a matching name
// is followed, with no return to later namesakes.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current = current->parent();
      if (!current) return nullptr;
      continue;
    }
    const Transform* next = nullptr;
    for (auto& child : current->gameObject().children_) {
      // A destroyed child can still be in the list, so it must not hide a live one of the same
      // name.
      if (child->name() == part && !child->IsDestroyed()) {
        next = child->transform_;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse self-parenting.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject& o = gameObject();
  // SetParent clears scene_ on objects that have a parent, so it is read here for roots only.
  auto& siblings = o.parent_ ? o.parent_->children_ : o.scene_->roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &o) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject& o = gameObject();
  auto& siblings = o.parent_ ? o.parent_->children_ : o.scene()->roots_;
  int from = GetSiblingIndex();
  // The list holds at least this object, so the upper bound is never below 0.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == index) return;
  auto owned = std::move(siblings[static_cast<size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  // The index is the final position, after removal: moving A to 2 in A B C D leaves B C D, then
  // gives B C A D.
  siblings.insert(siblings.begin() + index, std::move(owned));
  OnSiblingIndexChanged();
  if (o.parent_) NotifyBehaviours(*o.parent_, &Behaviour::OnTransformChildrenChanged);
}

// SetSiblingIndex clamps this to the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& o = gameObject();
  // A cycle would make every walk up the parents endless and leave the subtree owning itself.
  if (newParent && newParent->IsChildOf(*this)) {
    Debug::LogError("cannot parent an object to itself or to one of its children", o.DebugPath());
    return;
  }
  if (newParent == parent()) return;
  // Read before relinking, since afterwards these would be computed against the new parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  GameObject* oldParent = o.parent_;
  Scene* scene = o.scene();
  auto& from = oldParent ? oldParent->children_ : scene->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &o; });
  // Holds the object while it is in neither list; erasing the entry without this move would
  // destroy it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  if (newParent) {
    o.parent_ = &newParent->gameObject();
    o.scene_ = nullptr;
    o.parent_->children_.push_back(std::move(owned));
  } else {
    o.parent_ = nullptr;
    o.scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    if (newParent) {
      localPosition_ = newParent->InverseTransformPoint(worldPos);
      localRotation_ = (Quaternion::Inverse(newParent->rotation()) * worldRot).normalized();
      Vector3 ps = newParent->lossyScale();
      // A zero parent scale cannot be divided out, so that axis takes the world value; world 6
      // under parent 2 gives local 3.
      auto div = [](float a, float b) { return b != 0 ? a / b : a; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  // Messages go out after the links and pose are final, so handlers see the new hierarchy.
  MarkDirty();
  OnParentChanged();
  NotifyBehaviours(o, &Behaviour::OnTransformParentChanged);
  if (oldParent) NotifyBehaviours(*oldParent, &Behaviour::OnTransformChildrenChanged);
  if (o.parent_) NotifyBehaviours(*o.parent_, &Behaviour::OnTransformChildrenChanged);
  World::Get().OnActiveChanged(o);
}

// SetParent removes the child from the list, so index 0 is the next one each time.
void Transform::DetachChildren() {
  while (childCount() > 0) GetChild(0).SetParent(nullptr, true);
}

}  // namespace engine
