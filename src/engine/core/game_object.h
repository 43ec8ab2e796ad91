#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

class Scene;
class Transform;

/// A node of the scene graph: a name, a tag, a layer, an active flag, a transform and
/// components. A GameObject owns its components and its children.
class GameObject final : public Object {
 public:
  /// Creates an active object at the root of the active scene (or of `scene`).
  static GameObject& Create(std::string name = "GameObject", Scene* scene = nullptr);
  ~GameObject() override;

  const std::string& name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }
  Transform& transform() const { return *transform_; }
  Scene* scene() const;
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating runs Awake and OnEnable of components that become active; deactivating runs
  /// OnDisable and stops their coroutines.
  void SetActive(bool active);
  std::string DebugPath() const override;

  /// Adds a component; on an active object its Awake and OnEnable run inside the call. Adding a
  /// Transform subclass (such as a rect transform) replaces the object's transform.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }
  Component& AddComponent(const TypeDescriptor& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = Cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = Cast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (includeInactive || o->activeInHierarchy_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = o->parent_)
      if (includeInactive || o->activeInHierarchy_)
        for (auto* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Calls the described method `name` on every component that has it. With RequireReceiver, finding none
  /// logs an error naming the object.
  void SendMessage(std::string_view name, const Argument& argument = {},
                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
  /// The same on this object and its active descendants; RequireReceiver asks for one receiver among them all.
  void BroadcastMessage(std::string_view name, const Argument& argument = {},
                        SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

  /// The first active object with this name (or "A/B" path from a root) in the loaded scenes.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }

  // Hierarchy, used by Transform.
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  template <class T>
  static T* Cast(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
      if constexpr (std::is_final_v<T>)
        return c->Type().type() == typeid(T) ? static_cast<T*>(c) : nullptr;
      else
        return dynamic_cast<T*>(c);
    } else {
      return dynamic_cast<T*>(c);  // an interface
    }
  }

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  explicit GameObject(std::string name);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  ///< Set on roots; children ask their root.
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
  return gameObject_->GetComponentsInParent<T>(includeInactive);
}

}  // namespace engine
