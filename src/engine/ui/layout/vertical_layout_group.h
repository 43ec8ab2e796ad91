/*
 * Maps the four layout passes onto the shared row-or-column code, with axis 0 for widths, 1 for
 * heights, and `true` choosing a column.
 */
#pragma once
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

namespace engine::ui {

/// Lays its children out in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Describe(TypeInfo<VerticalLayoutGroup>& type) { type.Base<HorizontalOrVerticalLayoutGroup>(); }

  void CalculateLayoutInputHorizontal() override {
    // The base step runs first and only here; the vertical pass comes later in a rebuild and does
    // not repeat it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine::ui
