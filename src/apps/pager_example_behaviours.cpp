/*
 * Shows a pager's progress as text and as the width of a meter, and offers four ways to reach the
 * ends of a list. A page change rewrites the text at once and starts a tween whose steps come back
 * through MeterMoved, while settling changes only the text. The tween runner gets its owner in
 * Awake, which must come before the first page change.
 */
#include "pager_example_behaviours.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "ui_controls/scrolling/scroll_rect_position_helpers.h"

namespace apps {

namespace {
/// Seconds the meter takes to follow the page.
constexpr float kMeterSeconds = 0.25f;
}  // namespace

void PagerReport::Describe(engine::TypeInfo<PagerReport>& type) {
  type.Field("label", &PagerReport::label)
      .Field("meter", &PagerReport::meter)
      .Field("pages", &PagerReport::pages)
      .Field("meterWidth", &PagerReport::meterWidth)
      .Field("name", &PagerReport::name)
      .Method("Page", &PagerReport::Page)
      .Method("Settled", &PagerReport::Settled);
}

void PagerReport::Awake() {
  runner_.Init(this);
  Show();
}

void PagerReport::Page(int page) {
  page_ = page;
  settled_ = false;
  Show();
  if (!meter) return;
  ui_controls::FloatTweenValue tween;
  // Starts from the present width, so a page change in the middle of a slide carries on from there
  // without a jump.
  tween.StartValue = meter->sizeDelta().x;
  // Page 0 empties the meter and the last page fills it: with 5 pages and a width of 600, page 2
  // gives 600 * 2 / 4 = 300. A single page would divide by zero, so it gets the full width.
  tween.TargetValue = pages > 1 ? meterWidth * static_cast<float>(page) / static_cast<float>(pages - 1) : meterWidth;
  tween.Duration = kMeterSeconds;
  tween.IgnoreTimeScale = true;
  tween.AddOnChangedCallback({this, &PagerReport::MeterMoved});
  runner_.StartTween(tween);
}

void PagerReport::Settled(int page) {
  page_ = page;
  settled_ = true;
  Show();
}

void PagerReport::MeterMoved(float width) {
  // The meter is checked again because this runs on later frames than the check in Page.
  if (meter) meter->SetSizeDelta({width, meter->sizeDelta().y});
}

void PagerReport::Show() {
  if (label) label->SetText(fmt::format("{} page {} of {}{}", name, page_ + 1, pages, settled_ ? ", settled" : ""));
}

void ScrollJumps::Describe(engine::TypeInfo<ScrollJumps>& type) {
  type.Field("mover", &ScrollJumps::mover)
      .Method("GlideToTop", &ScrollJumps::GlideToTop)
      .Method("GlideToBottom", &ScrollJumps::GlideToBottom)
      .Method("JumpToTop", &ScrollJumps::JumpToTop)
      .Method("JumpToBottom", &ScrollJumps::JumpToBottom);
}

// A y of 1 is the top of the list and 0 the bottom. Glides go through the mover, jumps act on its
// scroll rect directly, and all four need `mover` to be set.
void ScrollJumps::GlideToTop() { mover->ScrollTo({0, 1}); }
void ScrollJumps::GlideToBottom() { mover->ScrollTo({0, 0}); }
void ScrollJumps::JumpToTop() { ui_controls::ScrollRectPositionHelpers::JumpToTop(*mover->scrollRect); }
void ScrollJumps::JumpToBottom() { ui_controls::ScrollRectPositionHelpers::JumpToBottom(*mover->scrollRect); }

}  // namespace apps
