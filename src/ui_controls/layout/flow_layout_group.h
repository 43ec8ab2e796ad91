#pragma once
// Wraps children into rows, like words in a paragraph.
#include <vector>

#include "engine/ui/layout/layout_group.h"

namespace ui_controls {

/// Places children left to right at their preferred widths until the next would not fit, then starts a new row.
/// Rows follow the child alignment and can be justified (`spreadRows`) or have their children widened
/// (`expandChildWidths`). Lower alignments fill rows from the last child, so the last children sit at the bottom.
class FlowLayoutGroup : public engine::ui::LayoutGroup {
 public:
  static void Describe(engine::TypeInfo<FlowLayoutGroup>& type);

  void CalculateLayoutInputHorizontal() override;
  void SetLayoutHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutVertical() override;

  bool IsCentreAligned() const;
  bool IsRightAligned() const;
  bool IsMiddleAligned() const;
  bool IsLowerAligned() const;

  float horizontalSpacing = 0;  ///< Between neighbours in a row.
  float verticalSpacing = 0;    ///< Between rows.
  bool spreadRows = false;      ///< A row's free width goes to the gaps between its children.
  bool expandChildWidths = false;
  bool expandChildHeights = false;  ///< Every child takes its row's full height.

 private:
  /// Lays the children out along `axis` (or only measures, with `inputOnly`); returns the total height.
  float Flow(int axis, bool inputOnly);
  float RowTop(float groupHeight, float yOffset, float rowHeight) const;
  void LayoutRow(float rowWidth, float rowHeight, float availableWidth, float x0, float top, int axis);
  float GreatestMinChildWidth() const;

  float layoutHeight_ = 0;  ///< The height found by the last vertical input pass.
  std::vector<engine::ui::RectTransform*> rowBuffer_;
};

}  // namespace ui_controls
