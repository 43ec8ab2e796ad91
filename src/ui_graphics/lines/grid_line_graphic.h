#pragma once
// A grid of rows and columns over the rect, with its outline, drawn as one continuous line that zig-zags through
// every row line, runs back along the top and zig-zags through every column line.
#include "ui_graphics/lines/polyline_graphic.h"

namespace ui_graphics {

class GridLineGraphic : public PolylineGraphic {
 public:
  static void Describe(engine::TypeInfo<GridLineGraphic>& type);

  /// Column bands; below 1 the grid draws nothing.
  int gridColumns() const { return gridColumns_; }
  void SetGridColumns(int value);
  /// Row bands; below 1 the grid draws nothing.
  int gridRows() const { return gridRows_; }
  void SetGridRows(int value);

  /// The grid's path for `rows` x `columns`, in fractions of the rect; empty when either is below 1.
  static std::vector<engine::Vector2> GridPath(int rows, int columns);

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  int gridColumns_ = 10;
  int gridRows_ = 10;
};

}  // namespace ui_graphics
