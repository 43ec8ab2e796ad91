/*
 * Places children in a table whose column widths are given and whose row heights are measured.
 * Child i goes to column i % columns and row i / columns, counted from the start corner. The
 * horizontal passes work from columnSizes_ alone, while the vertical input pass fills rowHeights_
 * and the vertical set pass uses and then clears it, so those two must run in that order.
 */
#include "ui_controls/layout/table_grid_layout.h"

#include "engine/core/mathf.h"
#include "engine/ui/layout/layout_utility.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Mathf::Max;
using engine::Mathf::Min;

void TableGridLayout::Describe(engine::TypeInfo<TableGridLayout>& type) {
  using T = TableGridLayout;
  type.Base<ui::LayoutGroup>()
      .Property("startCorner", &T::startCorner, &T::SetStartCorner)
      .Property("columnSizes", &T::columnSizes, &T::SetColumnSizes)
      .Property("rowMinHeight", &T::rowMinHeight, &T::SetRowMinHeight)
      .Property("rowsGrowToContent", &T::rowsGrowToContent, &T::SetRowsGrowToContent)
      .Property("columnGap", &T::columnGap, &T::SetColumnGap)
      .Property("rowGap", &T::rowGap, &T::SetRowGap);
}

float TableGridLayout::ColumnsWidth(int used) const {
  float width = static_cast<float>(used - 1) * columnGap_;
  for (int c = 0; c < used && c < static_cast<int>(columnSizes_.size()); ++c) width += columnSizes_[c];
  return width;
}

void TableGridLayout::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  // Columns that no child reaches take no width: two children in columns of 50, 60 and 70 with a
  // gap of 10 ask for 50 + 60 + 10 = 120, plus padding.
  const int used = Min(static_cast<int>(rectChildren().size()), static_cast<int>(columnSizes_.size()));
  const float width = static_cast<float>(padding_.horizontal()) + ColumnsWidth(used);
  SetLayoutInputForAxis(width, width, 0, 0);
}

void TableGridLayout::SetLayoutHorizontal() {
  // Keeps the modulo below from dividing by zero. The single zero-width column stays in the
  // property afterwards.
  if (columnSizes_.empty()) columnSizes_ = {0};
  const auto& children = rectChildren();
  const int columns = static_cast<int>(columnSizes_.size());
  const int used = Min(static_cast<int>(children.size()), columns);
  const float required = ColumnsWidth(used);
  float start = GetStartOffset(0, required);
  const bool right = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  // From a right corner, x is the right edge of the next cell, so the width comes off before
  // placing and the gap after. Columns of 50 and 60 with a gap of 10, starting at 120, put the
  // first child at 70 and the second at 0.
  if (right) start += required;
  float x = start;
  for (size_t i = 0; i < children.size(); ++i) {
    const int c = static_cast<int>(i % static_cast<size_t>(columns));
    if (c == 0) x = start;
    const float w = columnSizes_[c];
    if (right) {
      x -= w;
      SetChildAlongAxis(*children[i], 0, x, w);
      x -= columnGap_;
    } else {
      SetChildAlongAxis(*children[i], 0, x, w);
      x += w + columnGap_;
    }
  }
}

void TableGridLayout::CalculateLayoutInputVertical() {
  const auto& children = rectChildren();
  const int columns = ColumnCount();
  const int n = static_cast<int>(children.size());
  // Rounds up so that a partly filled last row counts: 7 children in 3 columns make 3 rows. The
  // inner loops stop at n for the same reason.
  const int rows = engine::Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(columns));
  rowHeights_.assign(static_cast<size_t>(rows), 0);
  float min = static_cast<float>(padding_.vertical()) + (rows > 1 ? static_cast<float>(rows - 1) * rowGap_ : 0);
  float preferred = min;
  if (rowsGrowToContent_) {
    for (int r = 0; r < rows; ++r) {
      float rowMin = rowMinHeight_, rowPref = rowMinHeight_;
      for (int i = r * columns; i < Min((r + 1) * columns, n); ++i) {
        rowMin = Max(rowMin, ui::LayoutUtility::GetMinHeight(*children[i]));
        rowPref = Max(rowPref, ui::LayoutUtility::GetPreferredHeight(*children[i]));
      }
      // Rows are laid out at their preferred height; the smaller rowMin goes only into the minimum
      // reported for the group.
      rowHeights_[r] = rowPref;
      min += rowMin;
      preferred += rowPref;
    }
  } else {
    for (float& h : rowHeights_) h = rowMinHeight_;
    min += rowMinHeight_ * static_cast<float>(rows);
    preferred = min;
  }
  SetLayoutInputForAxis(min, Max(min, preferred), 1, 1);
}

void TableGridLayout::SetLayoutVertical() {
  const auto& children = rectChildren();
  const int columns = ColumnCount();
  const int n = static_cast<int>(children.size());
  const int rows = static_cast<int>(rowHeights_.size());
  float total = rows > 1 ? static_cast<float>(rows - 1) * rowGap_ : 0;
  for (float h : rowHeights_) total += h;
  const float start = GetStartOffset(1, total);
  const bool lower = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  // From a lower corner the first row is the bottom one and y moves up. Rows of 20 and 30 with a
  // gap of 5 total 55, so they start at 35 and 0 from the block's top.
  float y = lower ? start + total : start;
  for (int r = 0; r < rows; ++r) {
    const float h = rowHeights_[r];
    if (lower) y -= h;
    for (int i = r * columns; i < Min((r + 1) * columns, n); ++i) SetChildAlongAxis(*children[i], 1, y, h);
    if (lower)
      y -= rowGap_;
    else
      y += h + rowGap_;
  }
  rowHeights_.clear();
}

}  // namespace ui_controls
