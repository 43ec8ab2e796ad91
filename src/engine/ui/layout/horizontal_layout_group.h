#pragma once
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

namespace engine::ui {

/// Lays its children out in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Describe(TypeInfo<HorizontalLayoutGroup>& type) { type.Base<HorizontalOrVerticalLayoutGroup>(); }

  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine::ui
