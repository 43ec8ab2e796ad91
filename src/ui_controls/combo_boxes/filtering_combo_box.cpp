#include "ui_controls/combo_boxes/filtering_combo_box.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace ui_controls {

namespace ui = engine::ui;

void FilteringComboBox::Describe(engine::TypeInfo<FilteringComboBox>& type) {
  using F = FilteringComboBox;
  type.Field("Options", &F::Options)
      .Field("SelectedText", &F::SelectedText)
      .Field("ScrollbarWidth", &F::scrollbarWidth)
      .Field("VisibleRows", &F::visibleRows)
      .Field("SelectFirstOnStart", &F::SelectFirstOnStart)
      .Field("ColorFeedback", &F::colorFeedback_)
      .Field("MatchColor", &F::MatchColor)
      .Field("PartialColor", &F::PartialColor)
      .Field("NoMatchColor", &F::NoMatchColor)
      .Field("FilterMode", &F::FilterMode)
      .Field("TextChanged", &F::TextChanged)
      .Field("ValidityChanged", &F::ValidityChanged)
      .Field("TextAndValidityChanged", &F::TextAndValidityChanged)
      .Method("OnInputChanged", &F::OnInputChanged)
      .Method("SelectItem", &F::SelectItem)
      .Method("ToggleListPanel", &F::ToggleListPanel)
      .Method("SetColorFeedback", &F::SetColorFeedback)
      .Method("SetVisibleRows", &F::SetVisibleRows);
}

void FilteringComboBox::Awake() { Initialize(); }

void FilteringComboBox::Start() {
  if (!SelectFirstOnStart || Options.empty()) return;
  ToggleListPanel(false);
  SelectItem(Options.front());  // as written, not lower-cased
}

bool FilteringComboBox::Initialize() {
  const bool found = FindTextFieldAndParts(kPartsError);
  RebuildPanel();
  return found;
}

void FilteringComboBox::RebuildPanel() {
  visibleOptions.clear();
  hiddenOptions.clear();
  rows.clear();
  for (size_t i = 0; i < Options.size(); ++i) {
    const std::string option = ToLower(Options[i]);
    visibleOptions.push_back(option);
    engine::GameObject* row = CloneRow(static_cast<int>(i));
    if (!row) continue;
    BindOptionRow(*row, static_cast<int>(i), option);
    rows[option] = row;
  }
  UpdateInputColor();
}

void FilteringComboBox::ShowRow(const std::string& option, bool shown) {
  auto it = rows.find(option);
  if (it != rows.end() && it->second) it->second->SetActive(shown);
  std::vector<std::string>& from = shown ? hiddenOptions : visibleOptions;
  std::vector<std::string>& to = shown ? visibleOptions : hiddenOptions;
  if (auto at = std::find(from.begin(), from.end(), option); at != from.end()) from.erase(at);
  to.push_back(option);
}

void FilteringComboBox::Filter(const std::string& text) {
  const std::string typed = ToLower(text);
  auto matches = [&](const std::string& option) { return option.find(typed) != std::string::npos; };
  // The candidates are collected first, from the front or from the back, then moved.
  auto collect = [&](const std::vector<std::string>& list, bool wanted) {
    std::vector<std::string> out;
    for (const std::string& option : list)
      if (matches(option) == wanted) out.push_back(option);
    if (FilterMode != 1) std::reverse(out.begin(), out.end());
    return out;
  };
  for (const std::string& option : collect(visibleOptions, false)) ShowRow(option, false);
  for (const std::string& option : collect(hiddenOptions, true)) ShowRow(option, true);
}

void FilteringComboBox::OnInputChanged(std::string text) {
  SelectedText = std::move(text);
  Filter(SelectedText);
  LayOutPanel();
  OpenOrCloseFor(static_cast<int>(visibleOptions.size()));
  const bool wasValid = selectionValid;
  // Exact: only text typed as the rows show it (lower case) is one of the options.
  selectionValid = std::find(visibleOptions.begin(), visibleOptions.end(), SelectedText) != visibleOptions.end();
  TextAndValidityChanged.Invoke(SelectedText, selectionValid);
  TextChanged.Invoke(SelectedText);
  if (wasValid != selectionValid) ValidityChanged.Invoke(selectionValid);
  UpdateInputColor();
}

void FilteringComboBox::SetColorFeedback(bool on) {
  colorFeedback_ = on;
  if (on) UpdateInputColor();
}

void FilteringComboBox::UpdateInputColor() {
  if (!colorFeedback_ || !textField) return;
  ui::Text* text = textField->textComponent();
  if (!text) return;
  text->SetColor(selectionValid ? MatchColor : visibleOptions.empty() ? NoMatchColor : PartialColor);
}

}  // namespace ui_controls
