#pragma once
// Raises an event with an input field's text when its editing ends with Return or keypad Enter.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/controls/input_field.h"

namespace ui_controls {

class ReturnKeySubmit final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ReturnKeySubmit>& type);

  void Start() override;
  /// Editing ended; only Return or keypad Enter pressed this frame makes it a submit.
  void OnEndEdit(std::string text);

  engine::Event<std::string> onReturnSubmit;  ///< The field's text.
  engine::Ref<engine::ui::InputField> inputField;
};

}  // namespace ui_controls
