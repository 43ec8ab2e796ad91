#include "ui_controls/combo_boxes/text_combo_box.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace ui_controls {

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
  const bool found = FindTextFieldAndParts(kPartsError);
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
    BindOptionRow(*row, static_cast<int>(i), option);
    rows[option] = row;
  }
}

void TextComboBox::OnInputChanged(std::string text) {
  SelectedText = std::move(text);
  LayOutPanel();
  OpenOrCloseFor(static_cast<int>(sortedOptions.size()));
  TextChanged.Invoke(SelectedText);
}

}  // namespace ui_controls
