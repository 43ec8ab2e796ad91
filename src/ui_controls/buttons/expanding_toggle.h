#pragma once
// A toggle that takes its natural height when on and a fixed collapsed height when off, through its layout
// element's preferred height, at once or by a tween (see ExpandingToggleSettings among its parents).
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "ui_controls/buttons/expanding_toggle_settings.h"
#include "ui_controls/tweens/float_tween_value.h"
#include "ui_controls/tweens/tween_runner.h"

namespace ui_controls {

class ExpandingToggle : public engine::ui::Toggle {
 public:
  /// Seconds a tween takes without settings.
  static constexpr float kDefaultDuration = 0.3f;

  static void Describe(engine::TypeInfo<ExpandingToggle>& type);

  ExpandingToggle();
  void Awake() override;
  void OnToggled(bool on);
  /// The height the toggle takes with no preferred height of its own.
  float MeasureExpandedHeight();
  void StartHeightTween(float from, float to);
  void SetPreferredHeight(float height);

  float CollapsedHeight = 18;

 private:
  engine::Ref<ExpandingToggleSettings> settings;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::LayoutElement> layoutElement;
  TweenRunner<FloatTweenValue> tweenRunner;
};

}  // namespace ui_controls
