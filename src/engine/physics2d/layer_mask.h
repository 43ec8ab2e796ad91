#pragma once
// Layers and layer masks. A game object is on one layer, 0..31; a mask is a set of layers as bits.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/field_codec.h"

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kDefaultLayer = 0;
  /// Left out of the default mask of queries that take one.
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kAllLayers = -1;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  /// The mask of one layer (layer 31 is the sign bit).
  static constexpr int Bit(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: masks and ints mix freely
  constexpr operator int() const { return value; }  // NOLINT

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer) & 1u;
  }

  /// The layer of this name, or -1.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or empty.
  static const std::string& LayerToName(int layer);
  /// The mask of the named layers; unknown names are left out.
  static int GetMask(std::initializer_list<std::string_view> names);
  /// Names a layer for the whole program; the project declares its layers once at start-up.
  static void SetLayerName(int layer, std::string name);
};

/// A mask is written as a number or as a list of layer names.
template <>
struct FieldCodec<LayerMask> {
  static bool Read(const DataNode& v, LayerMask& out, LoadContext& context);
  static void Copy(const LayerMask& s, LayerMask& d, CloneContext&) { d = s; }
};

}  // namespace engine
