/*
 * Finds the parts of a combo box with a text field, binds its option rows and decides whether its
 * list shows. FindParts runs the field lookup given here, so both refs are set before the field is
 * used. A click on a bound row leads to SelectItem, which ends by toggling the panel.
 */
#include "ui_controls/combo_boxes/text_field_combo_base.h"

#include "engine/core/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace ui_controls {

namespace ui = engine::ui;

bool TextFieldComboBase::FindTextFieldAndParts(const char* errorText) {
  return FindParts(
      [this, errorText] {
        engine::GameObject* field = FindPart(kTextFieldPath);
        fieldRect = field ? field->GetComponent<ui::RectTransform>() : nullptr;
        textField = field ? field->GetComponent<ui::InputField>() : nullptr;
        return (fieldRect && textField) || MissingPart("the text field at 'Input'", errorText, DebugPath());
      },
      errorText);
}

void TextFieldComboBase::BindOptionRow(engine::GameObject& row, int index, const std::string& option) {
  row.SetName(kRowPrefix + std::to_string(index) + kRowSeparator + option);
  if (engine::Transform* label = row.transform().Find(kRowLabelPath))
    if (auto* text = label->gameObject().GetComponent<ui::Text>()) text->SetText(option);
  if (auto* button = row.GetComponent<ui::Button>()) {
    // A row bound earlier would otherwise keep its old listener and choose two options on one
    // click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(engine::Action<>(
        this, [this, option] { SelectItem(option); }, reinterpret_cast<uintptr_t>(&row)));
  }
}

void TextFieldComboBase::OpenOrCloseFor(int rows) {
  if (rows == 0) {
    // Marked open first, so that the toggle ends closed whatever the state was.
    panelOpen = true;
    ToggleListPanel(false);  // closes it
  } else if (!panelOpen) {
    ToggleListPanel(false);
  }
}

void TextFieldComboBase::SelectItem(std::string option) {
  SelectedText = option;
  if (textField) textField->SetText(option);
  ToggleListPanel(false);
}

}  // namespace ui_controls
