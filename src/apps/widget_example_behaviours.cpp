/*
 * Turns what controls report into text on a label. ValueLabel, PadLabel, ChoiceLabel and HoldLabel
 * redraw when a method that Describe registers by name is called, and PadLabel and ChoiceLabel
 * also draw once at Start. CooldownLabel, ScrollLabel, TintLabel and SectionsLabel instead read
 * their source again in each Update or LateUpdate, so they need no event to stay current. A
 * missing label is no error: the drawing methods then do nothing.
 */
#include "widget_example_behaviours.h"

#include <fmt/format.h>

#include "engine/core/mathf.h"
#include "ui_controls/toggles/grouped_toggle.h"

namespace apps {

void ValueLabel::Describe(engine::TypeInfo<ValueLabel>& type) {
  type.Field("label", &ValueLabel::label)
      .Field("prefix", &ValueLabel::prefix)
      .Field("suffix", &ValueLabel::suffix)
      .Field("decimals", &ValueLabel::decimals)
      .Field("names", &ValueLabel::names)
      .Field("none", &ValueLabel::none)
      .Field("onText", &ValueLabel::onText)
      .Field("offText", &ValueLabel::offText)
      .Method("ShowInt", &ValueLabel::ShowInt)
      .Method("ShowFloat", &ValueLabel::ShowFloat)
      .Method("ShowText", &ValueLabel::ShowText)
      .Method("ShowBool", &ValueLabel::ShowBool)
      .Method("Count", &ValueLabel::Count);
}

// Without names the number itself is shown. With names {"Red", "Green"}, 1 shows "Green", while -1
// and 2 fall outside the list and show `none`.
void ValueLabel::ShowInt(int value) {
  if (names.empty()) {
    Show(std::to_string(value));
    return;
  }
  Show(value >= 0 && value < static_cast<int>(names.size()) ? names[static_cast<size_t>(value)] : none);
}

// The inner braces take the precision from the second argument, so 0.5 with 2 decimals gives
// "0.50". The clamp matters because fmt rejects a negative precision.
void ValueLabel::ShowFloat(float value) { Show(fmt::format("{:.{}f}", value, engine::Mathf::Clamp(decimals, 0, 6))); }
void ValueLabel::ShowText(std::string text) { Show(text.empty() ? none : text); }
void ValueLabel::ShowBool(bool value) { Show(value ? onText : offText); }

// The count lives as long as the component; nothing here sets it back to zero.
void ValueLabel::Count() {
  ++count_;
  Show(std::to_string(count_));
}

void ValueLabel::Show(const std::string& value) {
  if (label) label->SetText(prefix + value + suffix);
}

void PadLabel::Describe(engine::TypeInfo<PadLabel>& type) {
  type.Field("label", &PadLabel::label)
      .Field("slider", &PadLabel::slider)
      .Field("prefix", &PadLabel::prefix)
      .Method("Show", &PadLabel::Show);
}

void PadLabel::Show() {
  if (label && slider) label->SetText(fmt::format("{}x {:.2f}, y {:.2f}", prefix, slider->X(), slider->Y()));
}

void ChoiceLabel::Describe(engine::TypeInfo<ChoiceLabel>& type) {
  type.Field("label", &ChoiceLabel::label)
      .Field("set", &ChoiceLabel::set)
      .Field("prefix", &ChoiceLabel::prefix)
      .Method("Show", &ChoiceLabel::Show);
}

void ChoiceLabel::Show() {
  if (!label || !set) return;
  // Several members may be on, or none. Only the first is named, and front() is reached only when
  // the list has one.
  std::vector<ui_controls::GroupedToggle*> on = set->MembersOn();
  label->SetText(prefix + (on.empty() ? std::string("none") : on.front()->name()));
}

void CooldownLabel::Describe(engine::TypeInfo<CooldownLabel>& type) {
  type.Field("label", &CooldownLabel::label)
      .Field("button", &CooldownLabel::button)
      .Field("meter", &CooldownLabel::meter)
      .Field("meterWidth", &CooldownLabel::meterWidth)
      .Method("Refused", &CooldownLabel::Refused);
}

void CooldownLabel::Update() {
  if (!label || !button) return;
  const bool running = button->InCooldown();
  label->SetText(running ? fmt::format("recharging {}% | refused {}", button->PercentComplete(), refused_)
                         : fmt::format("ready | refused {}", refused_));
  // With meterWidth 300, 40 percent makes the meter 120 wide. Outside a cooldown it stands at full
  // width, and its height is kept either way.
  if (meter)
    meter->SetSizeDelta({running ? meterWidth * button->PercentComplete() / 100.0f : meterWidth, meter->sizeDelta().y});
}

// Only counts; the next Update puts the new number on the label.
void CooldownLabel::Refused() { ++refused_; }

void HoldLabel::Describe(engine::TypeInfo<HoldLabel>& type) {
  type.Field("label", &HoldLabel::label)
      .Method("Pressed", &HoldLabel::Pressed)
      .Method("Held", &HoldLabel::Held)
      .Method("Released", &HoldLabel::Released);
}

// The count restarts before the text is drawn, so a press reads "pressed 0 frames". Three calls of
// Held then lead to "released after 3 frames". The button number is ignored.
void HoldLabel::Pressed(int) {
  frames_ = 0;
  Show("pressed");
}

void HoldLabel::Held(int) {
  ++frames_;
  Show("holding");
}

void HoldLabel::Released(int) { Show("released after"); }

void HoldLabel::Show(const char* what) {
  if (label) label->SetText(fmt::format("{} {} frames", what, frames_));
}

void ScrollLabel::Describe(engine::TypeInfo<ScrollLabel>& type) {
  type.Field("label", &ScrollLabel::label)
      .Field("scrollRect", &ScrollLabel::scrollRect)
      .Field("prefix", &ScrollLabel::prefix);
}

void ScrollLabel::LateUpdate() {
  if (!label || !scrollRect) return;
  // The position counts from 1 at the top to 0 at the bottom, so it is turned round: 0.25 shows as
  // 75% down. The clamp keeps the figure within 0 to 100 when the content is pulled past an end.
  const float down = 1 - engine::Mathf::Clamp01(scrollRect->verticalNormalizedPosition());
  label->SetText(fmt::format("{}{}% down", prefix, engine::Mathf::RoundToInt(down * 100)));
}

void TintLabel::Describe(engine::TypeInfo<TintLabel>& type) {
  type.Field("label", &TintLabel::label).Field("swatch", &TintLabel::swatch).Field("prefix", &TintLabel::prefix);
}

void TintLabel::LateUpdate() {
  if (!label || !swatch) return;
  const engine::Color c = swatch->color();
  // The first equal colour wins, and a tint that equals none of the three, such as one halfway
  // through a fade, reads "another colour".
  const char* name = c == engine::Color::green()    ? "green"
                     : c == engine::Color::yellow() ? "yellow"
                     : c == engine::Color::white()  ? "white"
                                                    : "another colour";
  label->SetText(prefix + name);
}

void SectionsLabel::Describe(engine::TypeInfo<SectionsLabel>& type) {
  type.Field("label", &SectionsLabel::label).Field("sections", &SectionsLabel::sections);
}

void SectionsLabel::LateUpdate() {
  if (!label) return;
  std::string open;
  for (const auto& section : sections) {
    // Empty entries in the list are passed over like closed sections.
    if (!section || !section->isOn()) continue;
    const auto* rect = section->rectTransformOrNull();
    // `open` is still empty for the first section, so only later ones get a comma in front: "A 120
    // high, B 80 high". A section without a rectangle counts as 0 high.
    open += fmt::format("{}{} {} high", open.empty() ? "" : ", ", section->name(),
                        rect ? engine::Mathf::RoundToInt(rect->rect().height) : 0);
  }
  label->SetText(open.empty() ? std::string("all closed") : "open: " + open);
}

}  // namespace apps
