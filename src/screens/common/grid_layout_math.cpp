/*
 * Builds the grid row by row: x grows by the pitch along a row, y falls by it between rows, and
 * zero rows give an empty grid.
 */
#include "screens/common/grid_layout_math.h"

namespace screens {

GridPositions GridLayoutMath::Positions(int columns, int rows, float left, float top, float pitch) {
  GridPositions grid;
  for (int r = 0; r < rows; ++r) {
    std::vector<engine::Vector2>& row = grid.emplace_back();
    for (int c = 0; c < columns; ++c)
      row.emplace_back(static_cast<float>(c) * pitch - left, top - static_cast<float>(r) * pitch);
  }
  return grid;
}

}  // namespace screens
