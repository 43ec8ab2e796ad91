/*
 * Translates layer names and numbers by searching the current project settings on each call, so
 * results follow a change of settings.
 */
#include "engine/assets/layer_mask.h"

#include "engine/assets/project_settings.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
  // Otherwise an empty name would match the first unnamed layer.
  if (name.empty()) return -1;
  const auto& layers = ProjectSettings::Current().layers;
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= ProjectSettings::kLayerCount) return {};
  return ProjectSettings::Current().layers[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int bits = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) bits |= static_cast<int>(1u << layer);
  return bits;
}

}  // namespace engine
