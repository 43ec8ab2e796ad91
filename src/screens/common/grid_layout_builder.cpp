/*
 * Creates the label items and sets them out on the grid, all from Start. The positions are
 * computed first because PlaceCells reads them, and the items are created before they are placed.
 * Captions and positions are stored on each item, whose own Start puts them on screen.
 */
#include "screens/common/grid_layout_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/quaternion.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace screens {

void GridLayoutBuilder::Describe(engine::TypeInfo<GridLayoutBuilder>& type) {
  type.Field("count", &GridLayoutBuilder::count)
      .Field("cellPrefab", &GridLayoutBuilder::cellPrefab)
      .Field("centre", &GridLayoutBuilder::centre)
      .Field("duration", &GridLayoutBuilder::duration);
}

void GridLayoutBuilder::Start() {
  BuildPositions();
  BuildCells();
}

void GridLayoutBuilder::BuildPositions() {
  startPositions.assign(static_cast<size_t>(std::max(count, 0)), centre);
  // Rounds up so that a partly filled last row exists: 7 items give (7 + 2) / 3 = 3 rows. A
  // negative count is taken as 0 and gives no rows.
  const int rows = (std::max(count, 0) + kColumns - 1) / kColumns;
  gridPositions = GridLayoutMath::Positions(kColumns, rows, kPitch, kPitch, kPitch);
}

void GridLayoutBuilder::BuildCells() {
  // This writes to the prefab itself, before any item is made from it.
  cellPrefab->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(engine::Vector2::zero());
  cells.assign(static_cast<size_t>(std::max(count, 0)), nullptr);
  CreateCells();
  PlaceCells();
}

void GridLayoutBuilder::CreateCells() {
  for (size_t i = 0; i < cells.size(); ++i) {
    UiHintLabel& cell = engine::Instantiate(*cellPrefab, engine::Vector3::zero(), engine::Quaternion::identity());
    cells[i] = &cell;
    cell.SetPosition(centre);
    cell.SetCaption(std::string(kCaptionPrefix) + std::to_string(i));
    cell.transform().SetParent(&transform(), true);
  }
}

void GridLayoutBuilder::PlaceCells() {
  for (size_t i = 0; i < cells.size(); ++i) {
    // Items fill row by row: item 4 takes row 4 / 3 = 1 and column 4 % 3 = 1, the point (0, 0).
    const engine::Vector2 p = gridPositions[i / kColumns][i % kColumns];
    cells[i]->SetPosition(p);
    auto* rect = cells[i]->GetComponent<engine::ui::RectTransform>();
    rect->SetOffsetMax(p);
    rect->SetOffsetMin(p);
  }
}

}  // namespace screens
