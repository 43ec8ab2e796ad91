#pragma once
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

/// Sizes its own rect transform to the layout sizes of its object (its text, its layout group).
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  static void Describe(TypeInfo<ContentSizeFitter>& type);

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode mode);
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  void SetDirty();

 private:
  void Fit(int axis);

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
  DrivenRectTransformTracker tracker_;
};

}  // namespace engine::ui
