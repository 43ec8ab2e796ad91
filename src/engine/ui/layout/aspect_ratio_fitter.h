#pragma once
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

/// Keeps its rect transform at an aspect ratio (width over height), from one side or within or around its parent.
class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  static constexpr float kMinRatio = 0.001f;
  static constexpr float kMaxRatio = 1000;

  static void Describe(TypeInfo<AspectRatioFitter>& type);

  AspectMode aspectMode() const { return aspectMode_; }
  void SetAspectMode(AspectMode mode);
  float aspectRatio() const { return aspectRatio_; }
  /// Held within 0.001 to 1000.
  void SetAspectRatio(float ratio);

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

 protected:
  void OnEnable() override { UpdateRect(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { UpdateRect(); }
  void OnTransformParentChanged() override { UpdateRect(); }
  void UpdateRect();

 private:
  AspectMode aspectMode_ = AspectMode::None;
  float aspectRatio_ = 1;
  bool updating_ = false;
  DrivenRectTransformTracker tracker_;
};

}  // namespace engine::ui
