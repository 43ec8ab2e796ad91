#pragma once
// Keeps an input field ready for the next entry: Return empties it and gives it the focus back.
#include "engine/core/behaviour.h"
#include "engine/ui/controls/input_field.h"

namespace ui_controls {

/// Return on a field with text empties it and, once Return comes up, focuses it again; Return on an empty field
/// lets it lose the focus.
class InputFieldRefocus final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<InputFieldRefocus>& type);

  void Start() override;
  /// Runs both steps: the press step first, then the release step.
  void Update() override;
  /// In a frame in which Return went down: empties the field, noting whether it was empty already.
  void ReturnPressed();
  /// In a frame in which Return came up on an unfocused field: focuses it again, unless it was empty.
  void ReturnReleased();
  /// Empties the field, and focuses it again when it held text (for a send button).
  void ClearAndRefocus();

  engine::Ref<engine::ui::InputField> inputField;
  bool skipRefocus = false;  ///< Return was pressed on an empty field: the next release leaves it unfocused.

 private:
  void Refocus();
};

}  // namespace ui_controls
