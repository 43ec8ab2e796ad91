#pragma once
// Named layers. The names come from the project settings; a mask has one bit per layer.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/field_codec.h"

namespace engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: masks mix freely with ints
  constexpr operator int() const { return value; }  // NOLINT

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(value) & (1u << layer)) != 0;
  }

  /// The layer with this name, or -1.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or "" when it has none.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
};

/// A mask is written as a list of layer names (["Ground", "Wall"]) or as its number.
template <>
struct FieldCodec<LayerMask> {
  static bool Read(const DataNode& v, LayerMask& out, LoadContext& context) {
    if (v.IsInteger()) {
      out = static_cast<int>(v.AsInt());
      return true;
    }
    if (!v.IsArray()) return false;
    int bits = 0;
    for (size_t i = 0; i < v.Size(); ++i) {
      int layer = v[i].IsString() ? LayerMask::NameToLayer(v[i].AsString()) : -1;
      if (layer < 0)
        context.Error(v[i], "unknown layer " + v[i].Dump() + " (layers are named in settings/project.json)");
      else
        bits |= static_cast<int>(1u << layer);
    }
    out = bits;
    return true;
  }
  static void Copy(const LayerMask& s, LayerMask& d, CloneContext&) { d = s; }
};

}  // namespace engine
