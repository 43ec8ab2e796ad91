/*
 * Keeps one program-wide table of 32 layer names and turns names into numbers and masks, both for
 * code and for masks read from scene data. A mask holds only bits, so names must be set before the
 * masks that use them are built or read, and a later rename leaves those masks unchanged.
 */
#include "engine/physics2d/layer_mask.h"

#include "engine/core/log.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[LayerMask::kDefaultLayer] = "Default";
    n[LayerMask::kIgnoreRaycastLayer] = "Ignore Raycast";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this an empty name would match layer 1, the
  // first one without a built-in name.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  static const std::string none;
  if (layer < 0 || layer >= kLayerCount) return none;
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= Bit(layer);
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogError(fmt::format("layer {} is outside 0..31", layer));
    return;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

bool FieldCodec<LayerMask>::Read(const DataNode& v, LayerMask& out, LoadContext& context) {
  if (v.IsInteger()) {
    long long bits = v.AsInt();
    // Signed and unsigned spellings of the same 32 bits are both accepted: -1 and 4294967295 each
    // give all layers.
    if (bits < -2147483648LL || bits > 4294967295LL) return false;
    out = LayerMask(static_cast<int>(static_cast<unsigned int>(bits & 0xffffffffLL)));
    return true;
  }
  if (!v.IsArray()) return false;
  int mask = 0;
  for (size_t i = 0; i < v.Size(); ++i) {
    int layer = v[i].IsString() ? LayerMask::NameToLayer(v[i].AsString()) : -1;
    // A bad entry is reported and skipped; the other names still form the mask and the read
    // succeeds.
    if (layer < 0)
      context.Error(v[i], "unknown layer name");
    else
      mask |= LayerMask::Bit(layer);
  }
  out = LayerMask(mask);
  return true;
}

}  // namespace engine
