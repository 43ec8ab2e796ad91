#pragma once
// Writes one channel of the picker's colour into the text on its object, as a number between two ends.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "ui_graphics/color_picker/color_channel.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ui_graphics {

class HsvColorPicker;

class ColorValueLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ColorValueLabel>& type);
  /// Shown after the prefix while there is no picker.
  static constexpr const char* kPlaceholder = "-";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPickerColor(engine::Color color);
  void OnPickerHsv(float hue, float saturation, float value);
  void RefreshLabel();
  /// With `decimalPlaces` digits after the point, else rounded down to a whole number.
  std::string FormatNumber(float x) const;

  engine::Ref<HsvColorPicker> picker;
  ColorChannel channel = ColorChannel::R;
  std::string labelPrefix = "R: ";
  /// Shown for channel values 0 and 1.
  float rangeMin = 0;
  float rangeMax = 255;
  int decimalPlaces = 0;

 private:
  engine::Ref<engine::ui::Text> label_;
};

}  // namespace ui_graphics
