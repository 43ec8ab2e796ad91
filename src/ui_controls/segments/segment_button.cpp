/*
 * Turns input on one segment into a change of the parent bar's selection and paints the matching
 * look. What counts as selected is the bar's selectedSegment, which each button compares with its
 * own selectable, so that field has to be written before a transition runs. Clicks, submits and
 * SetIsSelected go through SelectSegment, while the other pointer and selection handlers only
 * repaint.
 */
#include "ui_controls/segments/segment_button.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_controls/segments/segmented_button_bar.h"

namespace ui_controls {

namespace ui = engine::ui;

void SegmentButton::Describe(engine::TypeInfo<SegmentButton>& type) {
  type.Field("Index", &SegmentButton::Index)
      .Method("SetIsSelected", &SegmentButton::SetIsSelected)
      .Method("Deselect", &SegmentButton::Deselect);
}

SegmentedButtonBar* SegmentButton::Bar() const { return GetComponentInParent<SegmentedButtonBar>(); }

ui::Selectable* SegmentButton::Selectable() const { return GetComponent<ui::Selectable>(); }

bool SegmentButton::IsLast() const {
  SegmentedButtonBar* bar = Bar();
  return bar && Index + 1 == bar->SegmentCount();
}

bool SegmentButton::IsSelected() const {
  SegmentedButtonBar* bar = Bar();
  ui::Selectable* own = Selectable();
  return bar && own && bar->selectedSegment.Get() == own;
}

void SegmentButton::SelectSegment(bool value) {
  SegmentedButtonBar* bar = Bar();
  ui::Selectable* own = Selectable();
  if (!bar || !own) return;
  if (value && own->IsActive() && own->IsInteractable()) {
    // Selecting the selected segment again either switches it off, raising the event with -1, or
    // just repaints it without an event.
    if (IsSelected()) {
      if (bar->AllowSwitchOff)
        Deselect();
      else
        RefreshSelectedVisual();
      return;
    }
    if (ui::Selectable* previous = bar->selectedSegment.Get()) {
      // Cleared before the old button's transition, which asks IsSelected and would otherwise
      // paint the selected look again. Listeners get no -1 for this handover, only the new index.
      bar->selectedSegment = nullptr;
      if (auto* button = previous->GetComponent<SegmentButton>()) button->ApplyTransition();
    }
    bar->selectedSegment = own;
    // Has to come before the transition: a colour tint overwrites the label's colour, and the
    // selected colour would then be stored for the unselected look.
    StoreTextColor();
    ApplyTransition();
    bar->SegmentSelected.Invoke(Index);
    return;
  }
  // Reached with false, but also with true when the selectable is inactive or not interactable; a
  // segment that is selected then gives up the selection.
  if (IsSelected()) Deselect();
}

void SegmentButton::Deselect() {
  SegmentedButtonBar* bar = Bar();
  if (!bar) return;
  // Clears the bar's field whichever segment holds it, which is why SelectSegment calls this only
  // after IsSelected.
  bar->selectedSegment = nullptr;
  DoStateTransition(false);
  bar->SegmentSelected.Invoke(-1);
}

void SegmentButton::RefreshSelectedVisual() {
  if (IsSelected()) DoStateTransition(true);
}

void SegmentButton::StoreTextColor() {
  if (auto* label = GetComponentInChildren<ui::Text>()) storedTextColor = label->color();
}

void SegmentButton::TintTo(engine::Color graphic, engine::Color label, bool instant) {
  // The pointer is used unchecked because DoStateTransition, which calls this, has already
  // returned when there is no selectable.
  ui::Selectable* own = Selectable();
  if (ui::Graphic* target = own->targetGraphic())
    target->CrossFadeColor(graphic, instant ? 0.0f : own->colors().fadeDuration, true, true);
  // The label changes at once even when the graphic fades.
  if (auto* text = GetComponentInChildren<ui::Text>()) text->SetColor(label);
}

void SegmentButton::SetTrigger(const std::string& trigger) {
  ui::Selectable* own = Selectable();
  auto* animator = GetComponent<engine::Animator>();
  if (!animator || !animator->isActiveAndEnabled() || !animator->controller() || trigger.empty()) return;
  const ui::AnimationTriggers& triggers = own->animationTriggers();
  // A trigger set earlier and not yet consumed would still fire its transition, so the four state
  // triggers are reset before the new one is set.
  for (const std::string* t :
       {&triggers.normalTrigger, &triggers.pressedTrigger, &triggers.highlightedTrigger, &triggers.disabledTrigger})
    animator->ResetTrigger(*t);
  animator->SetTrigger(trigger);
}

void SegmentButton::DoStateTransition(bool instant) {
  ui::Selectable* own = Selectable();
  SegmentedButtonBar* bar = Bar();
  if (!own || !bar) return;
  const bool selected = IsSelected();
  const ui::ColorBlock& colors = own->colors();
  const float multiplier = colors.colorMultiplier;
  switch (own->transition()) {
    case ui::Selectable::Transition::ColorTint:
      if (selected)
        TintTo(bar->SelectedColor * multiplier, colors.normalColor * multiplier, instant);
      else
        TintTo(colors.normalColor * multiplier, storedTextColor * multiplier, instant);
      break;
    case ui::Selectable::Transition::SpriteSwap:
      // A null override lets the image's own sprite show again.
      if (ui::Image* image = own->image())
        image->SetOverrideSprite(selected ? own->spriteState().pressedSprite.Get() : nullptr);
      break;
    case ui::Selectable::Transition::Animation:
      SetTrigger(selected ? own->animationTriggers().pressedTrigger : own->animationTriggers().normalTrigger);
      break;
    case ui::Selectable::Transition::None:
      break;
  }
}

void SegmentButton::OnPointerClick(ui::PointerEventData& e) {
  if (e.button == ui::PointerEventData::InputButton::Left) SelectSegment(true);
}

void SegmentButton::OnSubmit(ui::BaseEventData&) { SelectSegment(true); }

}  // namespace ui_controls
