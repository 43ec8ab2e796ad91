#pragma once
// The project's settings file (settings/project.json under the content root):
//   { "layers": {"Default": 0, "Ground": 8},
//     "tags": ["Player", "Goal"],
//     "sortingLayers": ["Default", "Background", "Foreground"],
//     "scenes": ["scenes/boot.json", "scenes/title.json"],
//     "ignoreLayerCollisions": [["Player", "Beam"]] }
// Layers are named numbers 0..31; tags are free strings (the list is for tools); sorting layers
// are drawn in the order listed; "scenes" is the build list, paths under the content root;
// "ignoreLayerCollisions" lists the pairs of named layers that the 2D physics keeps apart.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DataNode;

struct ProjectSettings {
  static constexpr int kLayerCount = 32;

  std::array<std::string, kLayerCount> layers;  ///< Empty where a layer has no name.
  std::vector<std::string> tags;
  std::vector<std::string> sortingLayers{"Default"};
  std::vector<std::string> scenes;
  std::vector<std::pair<int, int>> ignoredLayerPairs;  ///< Layer numbers, from "ignoreLayerCollisions".

  /// The settings in force (defaults until a content root with a settings file is set).
  static ProjectSettings& Current();
  /// Settings read from data; mistakes are logged with their place and the rest is kept.
  static ProjectSettings FromData(const DataNode& root);

  /// The number of a named layer, or -1.
  int LayerIndex(std::string_view name) const;
  /// The index of a sorting layer by name, or -1.
  int SortingLayerIndex(std::string_view name) const;
  /// The build-list scene's name: its file name without folder and extension.
  static std::string SceneName(std::string_view path);
};

}  // namespace engine
