/*
 * Routes each edit of the picked colour through one path: compare, store, recompute the other
 * form, then raise both events. The single-channel setters share Change and differ in the field
 * and the sync step they pass; SetPickedColor follows the same order for four fields at once. The
 * sync steps write fields directly and not through setters, so one edit causes one recomputation
 * and one pair of events. Alpha belongs to neither conversion's result and passes through
 * unchanged.
 */
#include "ui_graphics/color_picker/hsv_color_picker.h"

#include <stdexcept>

#include "ui_graphics/color_picker/hsv_math.h"

namespace ui_graphics {

void HsvColorPicker::Describe(engine::TypeInfo<HsvColorPicker>& type) {
  // The fields are bound to the members themselves, so a write through this table runs no sync
  // step and raises no event. The setters are listed as methods so that they can be called by
  // name.
  type.Field("hue", &HsvColorPicker::hue_)
      .Field("saturation", &HsvColorPicker::saturation_)
      .Field("value", &HsvColorPicker::value_)
      .Field("red", &HsvColorPicker::red_)
      .Field("green", &HsvColorPicker::green_)
      .Field("blue", &HsvColorPicker::blue_)
      .Field("alpha", &HsvColorPicker::alpha_)
      .Field("colorChangedEvent", &HsvColorPicker::colorChangedEvent)
      .Field("hsvChangedEvent", &HsvColorPicker::hsvChangedEvent)
      .Method("SetHue", &HsvColorPicker::SetHue)
      .Method("SetSaturation", &HsvColorPicker::SetSaturation)
      .Method("SetValue", &HsvColorPicker::SetValue)
      .Method("SetRed", &HsvColorPicker::SetRed)
      .Method("SetGreen", &HsvColorPicker::SetGreen)
      .Method("SetBlue", &HsvColorPicker::SetBlue)
      .Method("SetAlpha", &HsvColorPicker::SetAlpha);
}

void HsvColorPicker::SetPickedColor(engine::Color color) {
  // This also ends the loop in which a view answers the colour event by setting the same colour
  // again.
  if (color == pickedColor()) return;
  red_ = color.r;
  green_ = color.g;
  blue_ = color.b;
  alpha_ = color.a;
  SyncHsvFromRgb();
  RaiseChangeEvents();
}

// The comparison is exact, unlike the tolerance in SetPickedColor. The field is stored before
// `sync` runs because the sync steps read the members, and the events come last so that listeners
// find both forms in step.
void HsvColorPicker::Change(float& field, float value, void (HsvColorPicker::*sync)()) {
  if (value == field) return;
  field = value;
  // Null for alpha, which has no counterpart to recompute.
  if (sync) (this->*sync)();
  RaiseChangeEvents();
}

void HsvColorPicker::SetHue(float value) { Change(hue_, value, &HsvColorPicker::SyncRgbFromHsv); }
void HsvColorPicker::SetSaturation(float value) { Change(saturation_, value, &HsvColorPicker::SyncRgbFromHsv); }
void HsvColorPicker::SetValue(float value) { Change(value_, value, &HsvColorPicker::SyncRgbFromHsv); }
void HsvColorPicker::SetRed(float value) { Change(red_, value, &HsvColorPicker::SyncHsvFromRgb); }
void HsvColorPicker::SetGreen(float value) { Change(green_, value, &HsvColorPicker::SyncHsvFromRgb); }
void HsvColorPicker::SetBlue(float value) { Change(blue_, value, &HsvColorPicker::SyncHsvFromRgb); }
void HsvColorPicker::SetAlpha(float value) { Change(alpha_, value, nullptr); }

void HsvColorPicker::SetChannel(ColorChannel channel, float value) {
  switch (channel) {
    case ColorChannel::R:
      return SetRed(value);
    case ColorChannel::G:
      return SetGreen(value);
    case ColorChannel::B:
      return SetBlue(value);
    case ColorChannel::A:
      return SetAlpha(value);
    case ColorChannel::H:
      return SetHue(value);
    case ColorChannel::S:
      return SetSaturation(value);
    case ColorChannel::V:
      return SetValue(value);
  }
}

float HsvColorPicker::GetChannel(ColorChannel channel) const {
  switch (channel) {
    case ColorChannel::R:
      return red_;
    case ColorChannel::G:
      return green_;
    case ColorChannel::B:
      return blue_;
    case ColorChannel::A:
      return alpha_;
    case ColorChannel::H:
      return hue_;
    case ColorChannel::S:
      return saturation_;
    case ColorChannel::V:
      return value_;
  }
  // Reached when the enum holds a number outside its named values, for example one cast from an
  // int.
  throw std::logic_error("the colour picker has no such channel: use R, G, B, A, H, S or V");
}

void HsvColorPicker::SyncHsvFromRgb() {
  // Red, green and blue keep their exact values while the other form comes from whole bytes: with
  // all three at 0.5, value_ becomes 127 / 255, about 0.498. A grey has no hue, so hue_ falls to 0
  // here.
  const HsvValue hsv = HsvMath::RgbToHsv(red_, green_, blue_);
  hue_ = hsv.HueFraction();
  saturation_ = hsv.SaturationFloat();
  value_ = hsv.ValueFloat();
}

void HsvColorPicker::SyncRgbFromHsv() {
  // HsvToRgb takes degrees while hue_ is a fraction: 0.25 becomes 90. Hue, saturation and value
  // are not written back, so a hue survives while saturation is 0 and the colour is grey.
  const float degrees = hue_ * 360;
  const engine::Color c = HsvMath::HsvToRgb(degrees, saturation_, value_, alpha_);
  red_ = c.r;
  green_ = c.g;
  blue_ = c.b;
}

void HsvColorPicker::RaiseChangeEvents() {
  colorChangedEvent.Invoke(pickedColor());
  hsvChangedEvent.Invoke(hue_, saturation_, value_);
}

void HsvColorPicker::Start() { RaiseChangeEvents(); }

}  // namespace ui_graphics
