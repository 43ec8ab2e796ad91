/*
 * Builds a grid path from the row and column counts on each mesh build and lets the base class
 * draw it as an ordinary polyline. The path replaces points set from outside, and relative
 * placement is forced on because the path is in fractions of the rect.
 */
#include "ui_graphics/lines/grid_line_graphic.h"

namespace ui_graphics {

using engine::Vector2;

void GridLineGraphic::Describe(engine::TypeInfo<GridLineGraphic>& type) {
  type.Base<PolylineGraphic>()
      .Field("gridColumns", &GridLineGraphic::gridColumns_)
      .Field("gridRows", &GridLineGraphic::gridRows_);
}

void GridLineGraphic::SetGridColumns(int value) {
  if (value == gridColumns_) return;
  gridColumns_ = value;
  SetAllDirty();
}

void GridLineGraphic::SetGridRows(int value) {
  if (value == gridRows_) return;
  gridRows_ = value;
  SetAllDirty();
}

std::vector<Vector2> GridLineGraphic::GridPath(int rows, int columns) {
  std::vector<Vector2> path;
  if (rows < 1 || columns < 1) return path;
  const float r = static_cast<float>(rows), c = static_cast<float>(columns);
  path.reserve(static_cast<size_t>(rows + columns) * 3 + 3);
  for (int j = 0; j < rows; ++j) {
    const float x0 = j % 2 == 0 ? 0.0f : 1.0f, x1 = 1 - x0;
    path.emplace_back(x0, static_cast<float>(j) / r);
    path.emplace_back(x1, static_cast<float>(j) / r);
    path.emplace_back(x1, static_cast<float>(j + 1) / r);
  }
  // An even number of rows leaves the zig-zag at the upper left, so the path first crosses to the
  // right; with an odd number it already stands there. The next point draws the top edge back to
  // the left.
  if (rows % 2 == 0) path.emplace_back(1, 1);
  path.emplace_back(0, 1);
  for (int j = 0; j < columns; ++j) {
    const float y0 = j % 2 == 0 ? 0.0f : 1.0f, y1 = 1 - y0;
    path.emplace_back(static_cast<float>(j) / c, y0);
    path.emplace_back(static_cast<float>(j) / c, y1);
    path.emplace_back(static_cast<float>(j + 1) / c, y1);
  }
  // Draws the right edge: the last column band ends at the bottom for an even count and at the top
  // for an odd one.
  path.emplace_back(1, columns % 2 == 0 ? 1.0f : 0.0f);
  return path;
}

void GridLineGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  relativeToRect_ = true;
  StorePoints(std::make_shared<std::vector<Vector2>>(GridPath(gridRows_, gridColumns_)));
  PolylineGraphic::OnPopulateMesh(vh);
}

}  // namespace ui_graphics
