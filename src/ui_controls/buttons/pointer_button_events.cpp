/*
 * Relays pointer presses and releases as events and repeats Held from Update while isHeld is set.
 */
#include "ui_controls/buttons/pointer_button_events.h"

namespace ui_controls {

void PointerButtonEvents::Describe(engine::TypeInfo<PointerButtonEvents>& type) {
  using P = PointerButtonEvents;
  type.Field("Pressed", &P::Pressed)
      .Field("Released", &P::Released)
      .Field("Held", &P::Held)
      .Method("ClearHeld", &P::ClearHeld);
}

void PointerButtonEvents::OnPointerDown(engine::ui::PointerEventData& e) {
  // Pressed is raised before the hold begins and Released before it ends, so IsHeld() is still
  // false in the one and true in the other.
  Pressed.Invoke(e.button);
  isHeld = true;
  heldButton = e.button;
}

void PointerButtonEvents::OnPointerUp(engine::ui::PointerEventData& e) {
  Released.Invoke(e.button);
  isHeld = false;
}

void PointerButtonEvents::Update() {
  if (isHeld) Held.Invoke(heldButton);
}

}  // namespace ui_controls
