#include "ui_controls/combo_boxes/text_combo_box.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace ui_controls {

namespace ui = engine::ui;

void TextComboBox::Describe(engine::TypeInfo<TextComboBox>& type) {
  using T = TextComboBox;
  type.Field("Options", &T::Options)
      .Field("SelectedText", &T::SelectedText)
      .Field("ScrollbarWidth", &T::scrollbarWidth)
      .Field("VisibleRows", &T::visibleRows)
      .Field("TextChanged", &T::TextChanged)
      .Method("OnInputChanged", &T::OnInputChanged)
      .Method("SelectItem", &T::SelectItem)
      .Method("ToggleListPanel", &T::ToggleListPanel)
      .Method("SetVisibleRows", &T::SetVisibleRows);
}

void TextComboBox::Awake() { Initialize(); }

bool TextComboBox::Initialize() {
  const bool found = FindParts(
      [this] {
        engine::GameObject* field = FindPart(kTextFieldPath);
        fieldRect = field ? field->GetComponent<ui::RectTransform>() : nullptr;
        textField = field ? field->GetComponent<ui::InputField>() : nullptr;
        return (fieldRect && textField) || MissingPart("the text field at 'Input'", kPartsError, DebugPath());
      },
      kPartsError);
  RebuildPanel();
  return found;
}

void TextComboBox::RebuildPanel() {
  sortedOptions.clear();
  for (const std::string& option : Options) sortedOptions.push_back(ToLower(option));
  std::sort(sortedOptions.begin(), sortedOptions.end());
  for (size_t i = 0; i < sortedOptions.size(); ++i) {
    const std::string& option = sortedOptions[i];
    engine::GameObject* row = nullptr;
    if (auto it = rows.find(option); it != rows.end()) row = it->second.Get();
    if (!row) row = CloneRow(static_cast<int>(i));
    if (!row) continue;
    row->SetName(kRowPrefix + std::to_string(i) + kRowSeparator + option);
    if (engine::Transform* label = row->transform().Find(kRowLabelPath))
      if (auto* text = label->gameObject().GetComponent<ui::Text>()) text->SetText(option);
    if (auto* button = row->GetComponent<ui::Button>()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener(engine::Action<>(
          this, [this, option] { SelectItem(option); }, reinterpret_cast<uintptr_t>(row)));
    }
    rows[option] = row;
  }
}

void TextComboBox::OnInputChanged(std::string text) {
  SelectedText = std::move(text);
  LayOutPanel();
  if (sortedOptions.empty()) {
    panelOpen = true;
    ToggleListPanel(false);  // closes it
  } else if (!panelOpen) {
    ToggleListPanel(false);
  }
  TextChanged.Invoke(SelectedText);
}

void TextComboBox::SelectItem(std::string option) {
  SelectedText = option;
  if (textField) textField->SetText(option);
  ToggleListPanel(false);
}

}  // namespace ui_controls
