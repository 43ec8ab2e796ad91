#pragma once
#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

/// Lays its children out in one row or one column. Along that line each child gets its minimum size, then a
/// share of the room up to its preferred size, then a share of what is left by its flexible size; across the
/// line it fills the group (within its sizes) or keeps its own size, placed by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeInfo<HorizontalOrVerticalLayoutGroup>& type);

  float spacing() const { return spacing_; }
  void SetSpacing(float value) { SetProperty(spacing_, value); }
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth_, value); }
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight_, value); }
  bool childControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool value) { SetProperty(childControlWidth_, value); }
  bool childControlHeight() const { return childControlHeight_; }
  void SetChildControlHeight(bool value) { SetProperty(childControlHeight_, value); }
  bool childScaleWidth() const { return childScaleWidth_; }
  void SetChildScaleWidth(bool value) { SetProperty(childScaleWidth_, value); }
  bool childScaleHeight() const { return childScaleHeight_; }
  void SetChildScaleHeight(bool value) { SetProperty(childScaleHeight_, value); }
  bool reverseArrangement() const { return reverseArrangement_; }
  void SetReverseArrangement(bool value) { SetProperty(reverseArrangement_, value); }

 protected:
  /// The sizes of the children along `axis` for a row (isVertical false) or a column.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

  float spacing_ = 0;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;
  bool childScaleWidth_ = false;
  bool childScaleHeight_ = false;
  bool reverseArrangement_ = false;

 private:
  void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

}  // namespace engine::ui
