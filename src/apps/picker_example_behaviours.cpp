/*
 * Mirrors a colour picker on a swatch, seven sliders and a label. The picker has one event for the
 * RGB form and one for HSV; each handler places its own sliders, and both end in Show, which reads
 * the picker itself because an event carries only one of the two forms. The listeners live from
 * enable to disable.
 */
#include "picker_example_behaviours.h"

#include <fmt/format.h>

#include "engine/core/mathf.h"

namespace apps {

namespace {
// Skips the slider's change event, since a slider that also drives the picker would send the value
// straight back.
void Place(const engine::Ref<engine::ui::Slider>& slider, float value) {
  if (slider) slider->SetValueWithoutNotify(value);
}
// Clamps before scaling so that the result fits two hex digits: 1.2 gives 255, written FF, and
// -0.1 gives 0.
int Byte(float channel) { return engine::Mathf::ToIntSafe(engine::Mathf::Clamp01(channel) * 255); }
}  // namespace

void PickerReport::Describe(engine::TypeInfo<PickerReport>& type) {
  type.Field("picker", &PickerReport::picker)
      .Field("swatch", &PickerReport::swatch)
      .Field("label", &PickerReport::label)
      .Field("red", &PickerReport::red)
      .Field("green", &PickerReport::green)
      .Field("blue", &PickerReport::blue)
      .Field("alpha", &PickerReport::alpha)
      .Field("hue", &PickerReport::hue)
      .Field("saturation", &PickerReport::saturation)
      .Field("value", &PickerReport::value);
}

void PickerReport::OnEnable() {
  if (!picker) return;
  picker->colorChangedEvent.AddListener({this, &PickerReport::ColorChanged});
  picker->hsvChangedEvent.AddListener({this, &PickerReport::HsvChanged});
}

void PickerReport::OnDisable() {
  if (!picker) return;
  // Names the same object and method pairs as OnEnable, which is how the listeners to remove are
  // identified.
  picker->colorChangedEvent.RemoveListener({this, &PickerReport::ColorChanged});
  picker->hsvChangedEvent.RemoveListener({this, &PickerReport::HsvChanged});
}

void PickerReport::ColorChanged(engine::Color color) {
  if (swatch) swatch->SetColor(color);
  Place(red, color.r);
  Place(green, color.g);
  Place(blue, color.b);
  Place(alpha, color.a);
  Show();
}

void PickerReport::HsvChanged(float h, float s, float v) {
  Place(hue, h);
  Place(saturation, s);
  Place(value, v);
  Show();
}

void PickerReport::Show() {
  if (!label || !picker) return;
  const engine::Color c = picker->pickedColor();
  // Hue is held as a fraction of a turn, so 0.5 is written as 180, while saturation, value and
  // alpha stay fractions. Opaque red begins "#FF0000 alpha 1.00".
  label->SetText(fmt::format("#{:02X}{:02X}{:02X} alpha {:.2f}\nhue {:.0f} saturation {:.2f} value {:.2f}", Byte(c.r),
                             Byte(c.g), Byte(c.b), c.a, picker->hue() * 360, picker->saturation(), picker->value()));
}

}  // namespace apps
