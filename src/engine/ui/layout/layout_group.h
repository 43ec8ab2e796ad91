#pragma once
#include <vector>

#include "engine/core/vector.h"
#include "engine/graphics/text/text_generator.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/layout/rect_offset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

/// The base of the groups that place their children. It gathers the children that take part (active, not
/// ignoring layout), keeps the totals that make it a layout element itself, and offers the helpers that place a
/// child along an axis. Vertical positions are measured down from the top edge, inside the padding.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  static void Describe(TypeInfo<LayoutGroup>& type);

  const RectOffset& padding() const { return padding_; }
  void SetPadding(RectOffset value) { SetProperty(padding_, value); }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor value) { SetProperty(childAlignment_, value); }

  /// Gathers the children; subclasses call it first.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override = 0;
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }
  int layoutPriority() const override { return 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override { SetDirty(); }
  void OnDidApplyAnimationProperties() override { SetDirty(); }

  RectTransform& rectTransform() const;
  /// The children that take part, in sibling order, as of the last horizontal input.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  /// Where content of this size (padding excluded) starts along the axis, by the child alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  /// 0, 0.5 or 1: how far along the free space the child alignment puts content.
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  /// Places a child `pos` in from the left (axis 0) or the top (axis 1), keeping its size.
  void SetChildAlongAxis(RectTransform& rect, int axis, float pos) { SetChildAlongAxisWithScale(rect, axis, pos, 1); }
  void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1);
  }
  void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scaleFactor);
  void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size, float scaleFactor);
  /// No layout group above this one.
  bool isRootLayoutGroup() const;
  void SetDirty();
  /// Stores a value and marks the layout only when it changed.
  template <class T>
  void SetProperty(T& current, T value) {
    if (current == value) return;
    current = value;
    SetDirty();
  }

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  DrivenRectTransformTracker tracker_;

 private:
  std::vector<RectTransform*> rectChildren_;
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

}  // namespace engine::ui
