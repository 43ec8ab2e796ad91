#pragma once
// The colour that a colour picker's views edit together. It holds the colour twice, as red, green, blue and alpha
// and as hue, saturation and value, keeps both in step, and raises its two events after every change, at start
// too, so that views that subscribed while waking show the first colour.
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "ui_graphics/color_picker/color_channel.h"

namespace ui_graphics {

/// Raised with the whole colour.
using PickerColorEvent = engine::Event<engine::Color>;
/// Raised with hue (0..1), saturation and value.
using PickerHsvEvent = engine::Event<float, float, float>;

class HsvColorPicker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<HsvColorPicker>& type);

  engine::Color pickedColor() const { return {red_, green_, blue_, alpha_}; }
  /// Ignores a colour equal to the current one within the engine's tolerance.
  void SetPickedColor(engine::Color color);

  // Each setter ignores its current value; none clamps. Hue, saturation and value recompute red, green and blue;
  // red, green and blue recompute hue, saturation and value through whole bytes; alpha stands alone.
  /// A fraction of the full circle.
  float hue() const { return hue_; }
  void SetHue(float value);
  float saturation() const { return saturation_; }
  void SetSaturation(float value);
  float value() const { return value_; }
  void SetValue(float value);
  float red() const { return red_; }
  void SetRed(float value);
  float green() const { return green_; }
  void SetGreen(float value);
  float blue() const { return blue_; }
  void SetBlue(float value);
  float alpha() const { return alpha_; }
  void SetAlpha(float value);

  /// Through the channel's setter; an unknown channel does nothing.
  void SetChannel(ColorChannel channel, float value);
  /// Throws std::logic_error for an unknown channel.
  float GetChannel(ColorChannel channel) const;

  void SyncHsvFromRgb();
  void SyncRgbFromHsv();
  /// The colour event, then the hue, saturation and value event.
  void RaiseChangeEvents();

  PickerColorEvent colorChangedEvent;
  PickerHsvEvent hsvChangedEvent;

 protected:
  void Start() override;

 private:
  /// Stores a changed value, lets `sync` bring the other form in step and tells the views.
  void Change(float& field, float value, void (HsvColorPicker::*sync)());

  float hue_ = 0;
  float saturation_ = 0;
  float value_ = 0;
  float red_ = 0;
  float green_ = 0;
  float blue_ = 0;
  float alpha_ = 1;
};

}  // namespace ui_graphics
