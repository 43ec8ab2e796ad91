#pragma once
// What animation may write into a described field. A field's channels are the numbers it is made of: one unnamed
// channel for a number or a flag, "x", "y", "z", "w" of a vector, "r", "g", "b", "a" of a colour. A reference field
// can be set to an object of its type (a sprite swap). Other field types have neither.
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/color.h"
#include "engine/core/mathf.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace engine {

/// The float channels of a field type F: Find gives a channel's index or -1, Get and Set read and write it.
template <class F, class Enable = void>
struct FieldChannels {
  static constexpr bool kAnimated = false;
  static int Find(std::string_view) { return -1; }
  static float Get(const F&, int) { return 0; }
  static void Set(F&, int, float) {}
};

template <class F>
struct FieldChannels<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static constexpr bool kAnimated = true;
  static int Find(std::string_view name) { return name.empty() ? 0 : -1; }
  static float Get(const F& v, int) { return static_cast<float>(v); }
  static void Set(F& v, int, float value) { v = static_cast<F>(value); }
};

/// Whole numbers take the nearest value; flags are on from one half up.
template <class F>
struct FieldChannels<F, std::enable_if_t<std::is_integral_v<F>>> {
  static constexpr bool kAnimated = true;
  static int Find(std::string_view name) { return name.empty() ? 0 : -1; }
  static float Get(const F& v, int) { return static_cast<float>(v); }
  static void Set(F& v, int, float value) {
    if constexpr (std::is_same_v<F, bool>)
      v = value >= 0.5f;
    else
      v = static_cast<F>(Mathf::RoundToInt(value));
  }
};

namespace detail {
inline int ChannelIndex(std::string_view name, std::string_view letters) {
  if (name.size() != 1) return -1;
  size_t at = letters.find(name[0]);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
}  // namespace detail

template <FloatVector V>
struct FieldChannels<V> {
  static constexpr bool kAnimated = true;
  static int Find(std::string_view name) {
    return detail::ChannelIndex(name, std::string_view("xyzw", kDimensions<V>));
  }
  static float Get(const V& v, int i) { return v[i]; }
  static void Set(V& v, int i, float value) { v[i] = value; }
};

template <>
struct FieldChannels<Color> {
  static constexpr bool kAnimated = true;
  static int Find(std::string_view name) { return detail::ChannelIndex(name, "rgba"); }
  static float Get(const Color& c, int i) { return c[i]; }
  static void Set(Color& c, int i, float value) { c[i] = value; }
};

/// Reference fields: the type they hold, and setting them to an object (null clears them).
template <class F>
struct FieldReference {
  static const std::type_info* Type() { return nullptr; }
  static bool Set(F&, Object*) { return false; }
  static Object* Get(const F&) { return nullptr; }
};

template <class T>
struct FieldReference<Ref<T>> {
  static const std::type_info* Type() { return &typeid(T); }
  static bool Set(Ref<T>& field, Object* value) {
    T* typed = dynamic_cast<T*>(value);
    if (value && !typed) return false;
    field = typed;
    return true;
  }
  static Object* Get(const Ref<T>& field) { return field.Get(); }
};

}  // namespace engine
