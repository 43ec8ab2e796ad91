#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace engine {

class GameObject;

/// Whether a message sent by name must find a method to call.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };
class Transform;

/// Something attached to a GameObject. Components are created by GameObject::AddComponent,
/// by scene loading or by Instantiate, and are owned by their object.
class Component : public Object {
 public:
  Component() = default;

  // Components of one size share slabs, so that the frame loop walks them through memory in
  // order instead of jumping between objects, transforms and components.
  static void* operator new(size_t size);
  static void operator delete(void* pointer, size_t size) noexcept;

  const std::string& name() const override;
  void SetName(std::string name) override;
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  /// The component's type description (set when it is attached).
  const TypeDescriptor& Type() const { return *type_; }
  std::string DebugPath() const override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  /// Calls the described method `name` on every component of this object that has it.
  void SendMessage(std::string_view name, const Argument& argument = {},
                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  const TypeDescriptor* type_ = nullptr;
};

}  // namespace engine
