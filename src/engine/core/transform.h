#pragma once
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/quaternion.h"

namespace engine {

/// Position, rotation and scale of a GameObject, and its place in the hierarchy. Every object
/// has exactly one; it is the first of its components.
class Transform : public Component {
 public:
  Transform() = default;

  // Local pose.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

  // World pose.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 lossyScale() const;
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::up(), up)); }

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

  void Translate(Vector3 delta, bool relativeToSelf = true);
  void Rotate(Vector3 eulerDegrees, bool relativeToSelf = true);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 up = Vector3::up());

  // Hierarchy.
  Transform* parent() const;
  /// Moves this object under `parent` (null: the root of its scene). With worldPositionStays the
  /// world pose is kept, otherwise the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root() const;
  int childCount() const;
  /// The child at `index`; throws IndexOutOfRangeError when there is none.
  Transform& GetChild(int index) const;
  /// Finds a descendant by "A/B/C" path of names; sees inactive children too.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  /// Set whenever the pose changes; cleared by whoever reads it.
  bool hasChanged = false;

  /// Physics and others watch some transforms: the hook runs when a watched transform's world
  /// pose changes (directly or through a parent).
  void SetWatched(bool watched) { watched_ = watched; }
  static void SetChangeHook(std::function<void(Transform&)> hook);

 protected:
  /// Runs after the world pose of this transform changed.
  virtual void OnPoseChanged() {}
  /// Runs after the parent changed.
  virtual void OnParentChanged() {}
  /// Runs after this transform moved among its siblings.
  virtual void OnSiblingIndexChanged() {}
  void MarkDirty();

 private:
  friend class GameObject;
  friend class World;
  void UpdateWorld() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  mutable Matrix4x4 world_;
  mutable Quaternion worldRotation_;
  mutable bool dirty_ = true;
  bool watched_ = false;
};

}  // namespace engine
