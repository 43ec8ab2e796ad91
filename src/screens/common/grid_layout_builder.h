#pragma once
// Lays out `count` label items from a prefab on a three-column grid with a 120-unit pitch,
// numbering their captions. It acts once, when it starts.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "screens/common/grid_layout_math.h"
#include "screens/common/ui_hint_label.h"

namespace screens {

class GridLayoutBuilder final : public engine::Behaviour {
 public:
  static constexpr int kColumns = 3;
  static constexpr float kPitch = 120;  ///< Canvas units between neighbouring items.
  /// Item i is captioned with this prefix followed by i.
  static constexpr std::string_view kCaptionPrefix = "Cell ";

  static void Describe(engine::TypeInfo<GridLayoutBuilder>& type);

  void Start() override;

  int count = 0;
  engine::Ref<UiHintLabel> cellPrefab;
  std::vector<engine::Ref<UiHintLabel>> cells;  ///< The created items, in index order.
  engine::Vector2 centre;                       ///< Where every item starts.
  std::vector<engine::Vector2> startPositions;  ///< `count` copies of centre.
  GridPositions gridPositions;                  ///< Rows by columns.
  float duration = 0.33f;                       ///< Seconds; kept for an animation of the items.

 private:
  void BuildPositions();
  void BuildCells();
  void CreateCells();
  void PlaceCells();
};

}  // namespace screens
