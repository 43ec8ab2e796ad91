#pragma once
// Named sorting layers, drawn in table order: a renderer on a later layer is drawn over one on an earlier layer,
// whatever their sorting orders. "Default" is always there; the project settings' "sortingLayers" list, read when
// the content root is set, may add others before or after it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  static constexpr int kDefaultID = 0;
  static constexpr std::string_view kDefaultName = "Default";

  /// Replaces the table with `names` in drawing order. "Default" is put first when missing; repeated names count
  /// once. A name keeps its id across changes of the table, so renderers stay on their layer.
  static void SetLayers(std::span<const std::string> names);
  /// The layer names in drawing order.
  static std::vector<std::string> layers();

  /// The id of the named layer, or -1 when there is none.
  static int NameToID(std::string_view name);
  static bool IsValid(int id);
  /// The layer's place in drawing order (0 is drawn first); -1 for an unknown id.
  static int GetLayerValueFromID(int id);
  static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }

  /// Changes whenever the table does, so that users may cache what they looked up.
  static uint32_t version();
};

}  // namespace engine
