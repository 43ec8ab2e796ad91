#pragma once
// Scene fields of an enumeration written by name ("world", "unscaledTime") as well as by number. An enumeration
// opts in with a function EnumNames(E) giving its names in order, and a FieldCodec specialisation:
//   inline std::span<const std::string_view> EnumNames(Shape) { static constexpr std::string_view n[] = {...}; return
//   n; } template <> struct FieldCodec<Shape> : NamedEnumCodec<Shape> {};
#include <span>
#include <string_view>

#include "engine/core/field_codec.h"

namespace engine {

template <class E>
struct NamedEnumCodec {
  static bool Read(const DataNode& v, E& out, LoadContext&) {
    const std::span<const std::string_view> names = EnumNames(E{});
    if (v.IsInteger()) {
      long long value = v.AsInt();
      if (value < 0 || static_cast<size_t>(value) >= names.size()) return false;
      out = static_cast<E>(value);
      return true;
    }
    if (!v.IsString()) return false;
    const std::string text = v.AsString();
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == text) {
        out = static_cast<E>(i);
        return true;
      }
    }
    return false;
  }
  static void Copy(const E& s, E& d, CloneContext&) { d = s; }
};

}  // namespace engine
