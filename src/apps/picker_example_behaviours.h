#pragma once
// The behaviour that the colour picker example uses to show the picked colour in both of its forms.
#include "engine/core/behaviour.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"

namespace apps {

/// Paints a swatch in the picker's colour, writes both forms on a label and keeps one slider a channel in step,
/// without the sliders telling the picker again.
class PickerReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PickerReport>& type);
  void OnEnable() override;
  void OnDisable() override;
  void ColorChanged(engine::Color color);
  void HsvChanged(float hue, float saturation, float value);

  engine::Ref<ui_graphics::HsvColorPicker> picker;
  engine::Ref<engine::ui::Graphic> swatch;
  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::ui::Slider> red, green, blue, alpha, hue, saturation, value;

 private:
  void Show();
};

}  // namespace apps
