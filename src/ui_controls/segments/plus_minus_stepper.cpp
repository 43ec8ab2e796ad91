/*
 * Moves an integer through a range and keeps two child selectables in line with it. All steps go
 * through StepBy, which writes Value, then refreshes the sides when not wrapping, then raises
 * ValueChanged. The sides are gathered lazily, and gathering them also trims and places them, so
 * the first access changes the children. The separator's width and the trimmed sprites are kept
 * between layouts.
 */
#include "ui_controls/segments/plus_minus_stepper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui_controls/segments/joined_row.h"
#include "ui_controls/segments/plus_minus_stepper_side.h"

namespace ui_controls {

namespace ui = engine::ui;

void PlusMinusStepper::Describe(engine::TypeInfo<PlusMinusStepper>& type) {
  using P = PlusMinusStepper;
  type.Field("Value", &P::Value)
      .Field("Minimum", &P::Minimum)
      .Field("Maximum", &P::Maximum)
      .Field("StepAmount", &P::StepAmount)
      .Field("Wrap", &P::Wrap)
      .Field("Separator", &P::separator_)
      .Field("ValueChanged", &P::ValueChanged)
      .Method("StepUp", &P::StepUp)
      .Method("StepDown", &P::StepDown)
      .Method("Step", &P::Step);
}

void PlusMinusStepper::SetSeparator(ui::Graphic* separator) {
  separator_ = separator;
  // Zero marks the width as not yet measured, so the layout below measures the new template.
  separatorWidth_ = 0;
  LayoutSides(Sides());
}

float PlusMinusStepper::SeparatorWidth() {
  // A separator that really measures 0 is simply measured again on each call.
  if (separatorWidth_ != 0) return separatorWidth_;
  ui::Graphic* separator = separator_.Get();
  if (!separator) return separatorWidth_;
  separatorWidth_ = JoinedRow::MeasureSeparator(*separator);
  return separatorWidth_;
}

const std::vector<engine::Ref<ui::Selectable>>& PlusMinusStepper::Sides() {
  // An emptied reference to either side triggers a new collection. If that throws, the assignment
  // never happens and the old list stays.
  if (sides_.size() != 2 || !sides_[0] || !sides_[1]) sides_ = CollectSides();
  return sides_;
}

std::vector<engine::Ref<ui::Selectable>> PlusMinusStepper::CollectSides() {
  std::vector<ui::Selectable*> found = GetComponentsInChildren<ui::Selectable>();
  // The check comes before any component is added, so a wrong count leaves the children unchanged.
  // The order found decides the roles: index 0 is minus, index 1 is plus.
  if (found.size() != 2) throw std::logic_error(kSidesError);
  std::vector<engine::Ref<ui::Selectable>> sides;
  for (ui::Selectable* side : found) {
    if (!side->GetComponent<PlusMinusStepperSide>()) side->gameObject().AddComponent<PlusMinusStepperSide>();
    sides.emplace_back(side);
  }
  if (!Wrap) UpdateSideInteractability(sides);
  // The local list is passed on because sides_ is not filled yet; going through Sides() here would
  // start the collection over again.
  LayoutSides(sides);
  return sides;
}

void PlusMinusStepper::StepUp() { StepBy(StepAmount); }
// Widened before negating, since the lowest int has no positive counterpart in int.
void PlusMinusStepper::StepDown() { StepBy(-static_cast<long long>(StepAmount)); }
void PlusMinusStepper::Step(int amount) { StepBy(amount); }

void PlusMinusStepper::StepBy(long long amount) {
  // The sides are needed after the step; fetching them first leaves the value alone when they are wrong.
  const std::vector<engine::Ref<ui::Selectable>>* sides = Wrap ? nullptr : &Sides();
  // Summed wide, so that no step overflows; the result always lies within the int range.
  long long next = static_cast<long long>(Value) + amount;
  // With a range of 0 to 100, a step of 10 from 95 wraps to 0, not to 5: the overshoot is dropped.
  // Without wrap the same step stops at 100.
  if (Wrap) {
    if (next > Maximum)
      next = Minimum;
    else if (next < Minimum)
      next = Maximum;
  } else {
    next = std::min<long long>(Maximum, std::max<long long>(Minimum, next));
  }
  Value = static_cast<int>(next);
  if (sides) UpdateSideInteractability(*sides);
  ValueChanged.Invoke(Value);
}

// Assigning Value, Minimum, Maximum or Wrap does not call this by itself; with Wrap on, a direct
// call makes both sides interactable.
void PlusMinusStepper::UpdateSideInteractability(const std::vector<engine::Ref<ui::Selectable>>& sides) const {
  if (sides.size() != 2) return;
  if (sides[0]) sides[0]->SetInteractable(Wrap || Minimum < Value);
  if (sides[1]) sides[1]->SetInteractable(Wrap || Value < Maximum);
}

void PlusMinusStepper::LayoutSides(const std::vector<engine::Ref<ui::Selectable>>& sides) {
  if (sides.size() != 2) return;
  TrimSideSprites(sides);
  ui::RectTransform* row = rectTransformOrNull();
  if (!row) return;
  const float width = row->rect().width;
  const float height = row->rect().height;
  const float s = SeparatorWidth();
  const float piece = width * 0.5f - s;  // each side is s narrower than half the row
  // With a piece of 96 and s = 4, the sides start at 0 and 100 and the separator fills 96 to 100,
  // so neighbours touch without overlapping.
  for (size_t i = 0; i < 2; ++i) {
    auto* rect = sides[i] ? sides[i]->GetComponent<ui::RectTransform>() : nullptr;
    if (rect) JoinedRow::Place(*rect, i == 0 ? 0 : piece + s, piece, height);
  }
  ui::Graphic* separator = separator_.Get();
  if (!separator) return;
  ui::Graphic* line = JoinedRow::SeparatorFor(*row, *separator, kSeparatorName);
  auto* rect = line ? line->gameObject().GetComponent<ui::RectTransform>() : nullptr;
  if (rect) JoinedRow::Place(*rect, piece, s, height);
}

void PlusMinusStepper::TrimSideSprites(const std::vector<engine::Ref<ui::Selectable>>& sides) {
  for (size_t i = 0; i < sides.size() && i < 2; ++i) {
    auto* image = sides[i] ? sides[i]->GetComponent<ui::Image>() : nullptr;
    // Only the inner ends are cut: the right cap of the minus side and the left cap of the plus
    // side.
    if (image) JoinedRow::TrimEndCaps(*image, i == 1, i == 0, trimmedSprites_);
  }
}

}  // namespace ui_controls
