/*
 * Listens for the end of editing on the input field of its own object and passes the text on when
 * an enter key caused it.
 */
#include "ui_controls/input/return_key_submit.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace ui_controls {

void ReturnKeySubmit::Describe(engine::TypeInfo<ReturnKeySubmit>& type) {
  type.Field("onReturnSubmit", &ReturnKeySubmit::onReturnSubmit).Method("OnEndEdit", &ReturnKeySubmit::OnEndEdit);
}

void ReturnKeySubmit::Start() {
  inputField = GetComponent<engine::ui::InputField>();
  // Without an input field nothing is registered here, and the listener stays silent.
  if (inputField) inputField->onEndEdit.AddListener({this, &ReturnKeySubmit::OnEndEdit});
}

void ReturnKeySubmit::OnEndEdit(std::string text) {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) onReturnSubmit.Invoke(text);
}

}  // namespace ui_controls
