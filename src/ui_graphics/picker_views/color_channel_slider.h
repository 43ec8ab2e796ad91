#pragma once
// A slider on one channel of the picker: it follows the picker, and moving it by hand sets the channel. Its own
// writes to the slider are not sent back to the picker.
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "ui_graphics/color_picker/color_channel.h"

namespace engine::ui {
class Slider;
}  // namespace engine::ui

namespace ui_graphics {

class HsvColorPicker;

class ColorChannelSlider final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ColorChannelSlider>& type);

  void Awake() override;
  void OnDestroy() override;
  void OnPickerColor(engine::Color color);
  void OnPickerHsv(float hue, float saturation, float value);
  void OnSliderMoved(float value);

  engine::Ref<HsvColorPicker> picker;
  ColorChannel channel = ColorChannel::R;
  /// False only while the view moves the slider itself, so that the echo of that move is not taken for the user's.
  bool acceptSliderInput = true;

 private:
  /// Moves the slider without telling the picker.
  void Follow(float normalized);

  engine::Ref<engine::ui::Slider> slider_;
};

}  // namespace ui_graphics
