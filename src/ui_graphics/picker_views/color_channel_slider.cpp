/*
 * Ties one UI slider to one channel of a picker, in both directions. Red, green, blue and alpha
 * arrive through the colour event and hue, saturation and value through the HSV event, so each
 * handler ignores the other's channels. Both handlers write through Follow, whose flag keeps
 * OnSliderMoved from sending that write back.
 */
#include "ui_graphics/picker_views/color_channel_slider.h"

#include "engine/core/game_object.h"
#include "engine/ui/controls/slider.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"

namespace ui_graphics {

void ColorChannelSlider::Describe(engine::TypeInfo<ColorChannelSlider>& type) {
  type.Field("picker", &ColorChannelSlider::picker).Field("channel", &ColorChannelSlider::channel);
}

void ColorChannelSlider::Awake() {
  slider_ = gameObject().GetComponent<engine::ui::Slider>();
  picker->colorChangedEvent.AddListener({this, &ColorChannelSlider::OnPickerColor});
  picker->hsvChangedEvent.AddListener({this, &ColorChannelSlider::OnPickerHsv});
  slider_->onValueChanged.AddListener({this, &ColorChannelSlider::OnSliderMoved});
}

void ColorChannelSlider::OnDestroy() {
  // Each reference is tested on its own, so a missing picker does not keep the slider's listener
  // from being removed.
  if (picker) {
    picker->colorChangedEvent.RemoveListener({this, &ColorChannelSlider::OnPickerColor});
    picker->hsvChangedEvent.RemoveListener({this, &ColorChannelSlider::OnPickerHsv});
  }
  if (slider_) slider_->onValueChanged.RemoveListener({this, &ColorChannelSlider::OnSliderMoved});
}

void ColorChannelSlider::Follow(float normalized) {
  // The slider raises its event inside the setter, and only on a real change: the flag covers just that echo.
  acceptSliderInput = false;
  slider_->SetNormalizedValue(normalized);
  acceptSliderInput = true;
}

void ColorChannelSlider::OnPickerColor(engine::Color color) {
  switch (channel) {
    case ColorChannel::R:
      return Follow(color.r);
    case ColorChannel::G:
      return Follow(color.g);
    case ColorChannel::B:
      return Follow(color.b);
    case ColorChannel::A:
      return Follow(color.a);
    default:
      return;
  }
}

void ColorChannelSlider::OnPickerHsv(float hue, float saturation, float value) {
  switch (channel) {
    case ColorChannel::H:
      return Follow(hue);
    case ColorChannel::S:
      return Follow(saturation);
    case ColorChannel::V:
      return Follow(value);
    default:
      return;
  }
}

void ColorChannelSlider::OnSliderMoved(float) {
  // The event's argument is ignored in favour of the normalised position, so a slider that runs
  // from 0 to 255 still hands the picker a fraction: 51 becomes 0.2.
  if (acceptSliderInput) picker->SetChannel(channel, slider_->normalizedValue());
  acceptSliderInput = true;
}

}  // namespace ui_graphics
