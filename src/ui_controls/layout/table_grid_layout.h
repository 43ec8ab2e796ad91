#pragma once
// Places children into a table with fixed column widths.
#include <vector>

#include "engine/ui/layout/layout_group.h"

namespace ui_controls {

/// Children fill the table row by row from `startCorner`; each row is as high as its tallest cell (or
/// `rowMinHeight` when rows do not grow). The table's width is fixed by its columns; its height is flexible.
class TableGridLayout : public engine::ui::LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };

  static void Describe(engine::TypeInfo<TableGridLayout>& type);

  void CalculateLayoutInputHorizontal() override;
  void SetLayoutHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutVertical() override;

  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner value) { SetProperty(startCorner_, value); }
  const std::vector<float>& columnSizes() const { return columnSizes_; }
  void SetColumnSizes(std::vector<float> value) { SetProperty(columnSizes_, std::move(value)); }
  float rowMinHeight() const { return rowMinHeight_; }
  void SetRowMinHeight(float value) { SetProperty(rowMinHeight_, value); }
  bool rowsGrowToContent() const { return rowsGrowToContent_; }
  void SetRowsGrowToContent(bool value) { SetProperty(rowsGrowToContent_, value); }
  float columnGap() const { return columnGap_; }
  void SetColumnGap(float value) { SetProperty(columnGap_, value); }
  float rowGap() const { return rowGap_; }
  void SetRowGap(float value) { SetProperty(rowGap_, value); }

 private:
  /// The width of the first `used` columns and the gaps between them.
  float ColumnsWidth(int used) const;
  int ColumnCount() const { return engine::Mathf::Max(1, static_cast<int>(columnSizes_.size())); }

  Corner startCorner_ = Corner::UpperLeft;
  std::vector<float> columnSizes_{96};  ///< One width a column.
  float rowMinHeight_ = 32;
  bool rowsGrowToContent_ = true;
  float columnGap_ = 0;
  float rowGap_ = 0;
  std::vector<float> rowHeights_;  ///< From the vertical input pass to the vertical set pass.
};

}  // namespace ui_controls
