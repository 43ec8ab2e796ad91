/*
 * Translates a submit event into the pointer events a Button handles: an optional enter, a left
 * click, then a delayed exit. The event system fetched in Start is used to build each of them.
 */
#include "ui_controls/buttons/submit_presses_button.h"

#include "engine/ui/events/pointer_event_data.h"

namespace ui_controls {

namespace ui = engine::ui;

void SubmitPressesButton::Describe(engine::TypeInfo<SubmitPressesButton>& type) {
  using S = SubmitPressesButton;
  type.Field("TargetButton", &S::TargetButton)
      .Field("ShowHighlight", &S::ShowHighlight)
      .Field("HighlightTime", &S::HighlightTime)
      .Method("EndHighlight", &S::EndHighlight);
}

void SubmitPressesButton::Start() { eventSystem = ui::EventSystem::current(); }

void SubmitPressesButton::OnSubmit(ui::BaseEventData&) {
  ui::Button& button = *TargetButton;
  if (ShowHighlight) {
    ui::PointerEventData enter(eventSystem.Get());
    button.OnPointerEnter(enter);
  }
  ui::PointerEventData click(eventSystem.Get());
  click.button = ui::PointerEventData::InputButton::Left;
  button.OnPointerClick(click);
  // The exit comes HighlightTime seconds after the click. The method is named by the same string
  // that Describe registers, so rename both together.
  if (ShowHighlight) Invoke("EndHighlight", HighlightTime);
}

void SubmitPressesButton::EndHighlight() {
  ui::Button* button = TargetButton.Get();
  // The button may be gone once the delay has passed.
  if (!button) return;
  ui::PointerEventData exit(eventSystem.Get());
  button->OnPointerExit(exit);
}

}  // namespace ui_controls
