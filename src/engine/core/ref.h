#pragma once
#include <fmt/format.h>

#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

[[noreturn]] void ThrowNullReference(const std::type_info& type);

/// A checked handle to an Object (or to an interface implemented by one). It equals null once
/// its target is destroyed, and using a null Ref throws NullReferenceError.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}   // NOLINT: a Ref is assigned null like a pointer
  Ref(T* target) { Reset(target); }  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {  // NOLINT
    Reset(other.Get());
  }

  /// The target, or null when there is none or it died.
  T* Get() const {
    Object* object = Object::Find(handle_);
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<T*>(object);
    else
      return dynamic_cast<T*>(object);
  }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  T& Checked() const {
    T* target = Get();
    if (!target) ThrowNullReference(typeid(T));
    return *target;
  }
  explicit operator bool() const { return Get() != nullptr; }

  /// The target as a U, or null when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }
  ObjectHandle handle() const { return handle_; }

  void Reset(T* target = nullptr) {
    if (!target) {
      handle_ = {};
      return;
    }
    const Object* object;
    if constexpr (std::is_base_of_v<Object, T>)
      object = target;
    else
      object = dynamic_cast<const Object*>(target);
    handle_ = object ? object->handle() : ObjectHandle{};
  }

  /// A dead target equals null, like the engine's object equality.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  ObjectHandle handle_;
};

/// True when the object exists and is alive: the engine's truth test for raw pointers.
inline bool IsAlive(const Object* object) { return object && !object->IsDestroyed(); }

}  // namespace engine
