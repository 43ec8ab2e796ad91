#pragma once
// What the two combo boxes share: a text field the size of the control, option rows that put their option in it,
// and a list that opens as one types and closes when there is nothing to show.
#include <string>

#include "engine/ui/controls/input_field.h"
#include "ui_controls/combo_boxes/combo_list_base.h"

namespace ui_controls {

class TextFieldComboBase : public ComboListBase {
 public:
  static constexpr const char* kTextFieldPath = "Input";

  /// Puts `option` in the field and closes the list.
  void SelectItem(std::string option);

  std::string SelectedText;

 protected:
  engine::ui::RectTransform* SizedPart() const override { return fieldRect.Get(); }

  /// Finds the text field and the shared parts; logs `errorText` and returns false at the first one missing.
  bool FindTextFieldAndParts(const char* errorText);
  /// Names row `index` after `option`, labels it with the option and makes a click on it choose the option.
  void BindOptionRow(engine::GameObject& row, int index, const std::string& option);
  /// After the text changed: closes the list when it has no rows to show, else opens it.
  void OpenOrCloseFor(int rows);

  engine::Ref<engine::ui::RectTransform> fieldRect;
  engine::Ref<engine::ui::InputField> textField;
};

}  // namespace ui_controls
