#pragma once
// The arithmetic of the label grid: positions of a rows-by-columns grid, row 0 at the top.
#include <vector>

#include "engine/core/vector.h"

namespace screens {

/// Rows of positions; each row holds one position a column.
using GridPositions = std::vector<std::vector<engine::Vector2>>;

class GridLayoutMath {
 public:
  /// Entry [r][c] = (c * pitch - left, top - r * pitch), in canvas units.
  static GridPositions Positions(int columns, int rows, float left, float top, float pitch);
};

}  // namespace screens
