/*
 * Turns one picker channel into text on the same object. While enabled it listens to both picker
 * events, and either one leads to RefreshLabel, which reads the channel afresh from the picker, so
 * the handlers need none of their arguments.
 */
#include "ui_graphics/picker_views/color_value_label.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/text.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"

namespace ui_graphics {

void ColorValueLabel::Describe(engine::TypeInfo<ColorValueLabel>& type) {
  type.Field("picker", &ColorValueLabel::picker)
      .Field("channel", &ColorValueLabel::channel)
      .Field("labelPrefix", &ColorValueLabel::labelPrefix)
      .Field("rangeMin", &ColorValueLabel::rangeMin)
      .Field("rangeMax", &ColorValueLabel::rangeMax)
      .Field("decimalPlaces", &ColorValueLabel::decimalPlaces);
}

void ColorValueLabel::Awake() { label_ = gameObject().GetComponent<engine::ui::Text>(); }

void ColorValueLabel::OnEnable() {
  if (!picker) return;
  picker->colorChangedEvent.AddListener({this, &ColorValueLabel::OnPickerColor});
  picker->hsvChangedEvent.AddListener({this, &ColorValueLabel::OnPickerHsv});
}

void ColorValueLabel::OnDisable() {
  if (!picker) return;
  picker->colorChangedEvent.RemoveListener({this, &ColorValueLabel::OnPickerColor});
  picker->hsvChangedEvent.RemoveListener({this, &ColorValueLabel::OnPickerHsv});
}

void ColorValueLabel::OnPickerColor(engine::Color) { RefreshLabel(); }

void ColorValueLabel::OnPickerHsv(float, float, float) { RefreshLabel(); }

void ColorValueLabel::RefreshLabel() {
  // The handlers are subscribed only with a picker, but this method is public and can be called
  // without one.
  if (!picker) {
    label_->SetText(labelPrefix + kPlaceholder);
    return;
  }
  const float v = picker->GetChannel(channel);
  // Maps 0..1 linearly onto the range: 0.5 with the default ends 0 and 255 gives 127.5, shown as
  // 127.
  label_->SetText(labelPrefix + FormatNumber(rangeMin + v * (rangeMax - rangeMin)));
}

std::string ColorValueLabel::FormatNumber(float x) const {
  // The inner braces take the precision from the second argument: 0.5 with two places is written
  // 0.50.
  if (decimalPlaces > 0) return fmt::format("{:.{}f}", x, decimalPlaces);
  return fmt::format("{}", engine::Mathf::FloorToInt(x));
}

}  // namespace ui_graphics
