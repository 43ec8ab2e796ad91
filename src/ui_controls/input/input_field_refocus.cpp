/*
 * Watches the Return key each frame to empty an input field and then give it back the focus. The
 * press step leaves a note in skipRefocus that the release step consumes, so the press has to be
 * handled first, even when both fall in one frame.
 */
#include "ui_controls/input/input_field_refocus.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace ui_controls {

using engine::Input;
using engine::KeyCode;

void InputFieldRefocus::Describe(engine::TypeInfo<InputFieldRefocus>& type) {
  type.Method("ReturnPressed", &InputFieldRefocus::ReturnPressed)
      .Method("ClearAndRefocus", &InputFieldRefocus::ClearAndRefocus);
}

void InputFieldRefocus::Start() { inputField = GetComponent<engine::ui::InputField>(); }

void InputFieldRefocus::Update() {
  ReturnPressed();
  ReturnReleased();
}

void InputFieldRefocus::ReturnPressed() {
  if (!inputField || !Input::GetKeyDown(KeyCode::Return)) return;
  // Read before the text is cleared; afterwards the field would look empty every time.
  const bool wasEmpty = inputField->text().empty();
  inputField->SetText("");
  if (wasEmpty) skipRefocus = true;
}

void InputFieldRefocus::ReturnReleased() {
  if (!inputField || !Input::GetKeyUp(KeyCode::Return) || inputField->isFocused()) return;
  if (skipRefocus)
    skipRefocus = false;
  else
    Refocus();
}

void InputFieldRefocus::ClearAndRefocus() {
  if (!inputField) return;
  const bool wasEmpty = inputField->text().empty();
  inputField->SetText("");
  if (!wasEmpty) Refocus();
}

// Callers check inputField first; there is no null check here.
void InputFieldRefocus::Refocus() {
  inputField->Select();
  inputField->ActivateInputField();
}

}  // namespace ui_controls
