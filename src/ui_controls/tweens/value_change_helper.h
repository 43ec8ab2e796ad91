#pragma once
// Assign-if-changed setters, so that a property setter can skip its refresh when nothing changed.
#include <cmath>
#include <memory>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace ui_controls {

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

/// Whether a reference-like value holds nothing. An engine object that was destroyed counts as nothing.
template <class T>
bool IsNone(const T& value) {
  if constexpr (IsRef<T>::value)
    return !value;
  else if constexpr (std::is_pointer_v<T> &&
                     std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>)
    return !engine::IsAlive(value);
  else if constexpr (std::is_pointer_v<T> || IsSharedPtr<T>::value)
    return value == nullptr;
  else
    return false;
}

template <class T>
bool SameReference(const T& a, const T& b) {
  if constexpr (IsRef<T>::value)
    return a.Get() == b.Get();
  else if constexpr (std::is_pointer_v<T> &&
                     std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>)
    return (engine::IsAlive(a) ? a : nullptr) == (engine::IsAlive(b) ? b : nullptr);
  else
    return a == b;
}

/// A value type's own equality: floats count two NaNs as equal and 0 as equal to -0; the engine's vectors and
/// colours compare exactly, component by component.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>)
    return a == b || (std::isnan(a) && std::isnan(b));
  else if constexpr (requires { a.Equals(b); })
    return a.Equals(b);
  else
    return a == b;
}
}  // namespace detail

class ValueChangeHelper {
 public:
  /// Stores `value` when any of r, g, b, a differs exactly; returns whether it stored.
  static bool SetColor(engine::Color& field, const engine::Color& value) {
    if (field.r == value.r && field.g == value.g && field.b == value.b && field.a == value.a) return false;
    field = value;
    return true;
  }

  /// For references (a Ref, an object pointer, a shared pointer) and other class values: stores `value` unless
  /// both hold nothing or the old value equals the new one; returns whether it stored.
  template <class T>
  static bool SetClass(T& field, const T& value) {
    if (detail::IsNone(field)) {
      if (detail::IsNone(value)) return false;
    } else if (!detail::IsNone(value) && detail::SameReference(field, value)) {
      return false;
    }
    field = value;
    return true;
  }

  /// For plain values: stores `value` unless it equals the old one by the type's own equality; returns whether it
  /// stored.
  template <class T>
  static bool SetStruct(T& field, const T& value) {
    if (detail::SameValue(field, value)) return false;
    field = value;
    return true;
  }
};

}  // namespace ui_controls
