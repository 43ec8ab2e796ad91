/*
 * Turns clicks and submits into onClick through Press, which does nothing while the button is
 * inactive or not interactable. A submit has no pointer release to end the pressed look, so a
 * coroutine ends it.
 */
#include "engine/ui/controls/button.h"

#include "engine/core/time.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

void Button::Describe(TypeInfo<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
  // Checked again because an onClick handler may have just disabled or deactivated the button.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartCoroutine(FinishSubmit());
}

Coroutine Button::FinishSubmit() {
  // Shows the press for one fade, then whatever state it is in by then.
  const float fade = colors_.fadeDuration;
  // A fade of 0.1 with frames of 0.04 waits three frames; a fade of 0 waits none.
  float elapsed = 0;
  while (elapsed < fade) {
    elapsed += Time::unscaledDeltaTime();
    NextFrame frame;
    co_await frame;
  }
  DoStateTransition(currentSelectionState(), false);
}

}  // namespace engine::ui
