#pragma once
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

/// Sets the layout sizes of its object by hand, over what its graphics would give (it has priority 1).
/// A negative size leaves that size to the others.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  static void Describe(TypeInfo<LayoutElement>& type);

  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
  float minWidth() const override { return minWidth_; }
  void SetMinWidth(float value) { Set(minWidth_, value); }
  float minHeight() const override { return minHeight_; }
  void SetMinHeight(float value) { Set(minHeight_, value); }
  float preferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
  float preferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
  float flexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
  float flexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
  int layoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int value) { Set(layoutPriority_, value); }

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnTransformParentChanged() override { SetDirty(); }
  void OnDidApplyAnimationProperties() override { SetDirty(); }
  void SetDirty();

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  bool ignoreLayout_ = false;
  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace engine::ui
