#include "ui_controls/combo_boxes/selection_drop_down.h"

#include "engine/core/game_object.h"

namespace ui_controls {

namespace ui = engine::ui;

void SelectionDropDown::Describe(engine::TypeInfo<SelectionDropDown>& type) {
  using D = SelectionDropDown;
  type.Field("DisabledTextColor", &D::DisabledTextColor)
      .Field("Items", &D::Items)
      .Field("HighlightSelected", &D::HighlightSelected)
      .Field("ScrollbarWidth", &D::scrollbarWidth)
      .Field("SelectedIndex", &D::SelectedIndex)
      .Field("VisibleRows", &D::visibleRows)
      .Field("SelectFirstOnStart", &D::SelectFirstOnStart)
      .Field("SelectionChanged", &D::SelectionChanged)
      .Method("SelectItem", &D::SelectItem)
      .Method("ToggleListPanel", &D::ToggleListPanel)
      .Method("SetVisibleRows", &D::SetVisibleRows);
}

void SelectionDropDown::Start() {
  Initialize();
  if (!SelectFirstOnStart || Items.empty()) return;
  ToggleListPanel(false);
  SelectItem(0);
}

bool SelectionDropDown::Initialize() {
  const bool found = FindParts(
      [this] {
        engine::GameObject* button = FindPart(kMainButtonPath);
        if (button) mainButton.emplace(*button);
        return (button && mainButton->rectTransform) ||
               MissingPart("the main button at 'Button'", kPartsError, DebugPath());
      },
      kPartsError);
  RebuildPanel();
  LayOutPanel();
  return found;
}

ui::RectTransform* SelectionDropDown::SizedPart() const {
  return mainButton ? mainButton->rectTransform.Get() : nullptr;
}

void SelectionDropDown::AfterSizing() {
  if (mainButton && mainButton->text)
    if (auto* label = mainButton->text->GetComponent<ui::RectTransform>()) label->SetOffsetMax({kLabelOffsetX, 0});
}

const SelectionDropDownButton* SelectionDropDown::RowButton(int index) const {
  if (index < 0 || index >= RowButtonCount()) return nullptr;
  return &itemButtons[static_cast<size_t>(index)];
}

void SelectionDropDown::RebuildPanel() {
  if (Items.empty()) return;
  while (itemButtons.size() < Items.size()) {
    engine::GameObject* row = CloneRow(static_cast<int>(itemButtons.size()));
    if (!row) break;
    itemButtons.emplace_back(*row);
  }
  for (size_t i = 0; i < itemButtons.size(); ++i) {
    SelectionDropDownButton& row = itemButtons[i];
    if (!row.gameObject) continue;
    if (i >= Items.size() || !Items[i]) {
      row.gameObject->SetActive(false);
      continue;
    }
    const SelectionDropDownItem& item = *Items[i];
    if (ui::Text* label = row.text.Get()) {
      label->SetText(item.Caption());
      if (item.IsDisabled()) label->SetColor(DisabledTextColor);
    }
    if (ui::Image* background = row.image.Get()) background->SetSprite(nullptr);
    if (ui::Image* icon = row.icon.Get()) {
      icon->SetSprite(item.Icon());
      icon->SetColor(!item.Icon() ? kNoIconColor : item.IsDisabled() ? kDisabledIconColor : engine::Color::white());
    }
    if (ui::Button* button = row.button.Get()) {
      // A disabled item cannot be chosen.
      button->SetInteractable(!item.IsDisabled());
      button->onClick.RemoveAllListeners();
      const int index = static_cast<int>(i);
      std::shared_ptr<SelectionDropDownItem> held = Items[i];
      button->onClick.AddListener(engine::Action<>(
          this,
          [this, index, held] {
            SelectItem(index);
            if (held->OnChosen) held->OnChosen();
          },
          reinterpret_cast<uintptr_t>(row.gameObject.Get())));
    }
  }
}

void SelectionDropDown::ToggleListPanel(bool unused) {
  if (overlay) overlay->transform().SetLocalScale(engine::Vector3::one());
  if (scrollbar) scrollbar->SetLocalScale(engine::Vector3::one());
  ComboListBase::ToggleListPanel(unused);
}

void SelectionDropDown::SelectItem(int index) {
  if (index != SelectedIndex) SelectionChanged.Invoke(index);
  SelectedIndex = index;
  ToggleListPanel(false);
  ShowSelection();
}

void SelectionDropDown::ShowSelection() {
  if (SelectedIndex < 0 || SelectedIndex >= static_cast<int>(Items.size())) {
    SelectedItem = nullptr;
    return;
  }
  SelectedItem = Items[static_cast<size_t>(SelectedIndex)];
  if (!SelectedItem || !mainButton) return;
  if (ui::Image* icon = mainButton->icon.Get()) {
    icon->SetSprite(SelectedItem->Icon());
    // Without a sprite an image is a plain box; an item without an icon shows none.
    icon->SetColor(SelectedItem->Icon() ? engine::Color::white() : kNoIconColor);
  }
  if (ui::Text* label = mainButton->text.Get()) label->SetText(SelectedItem->Caption());
  if (!HighlightSelected) return;
  ui::Button* main = mainButton->button.Get();
  const engine::Color highlight = main ? main->colors().highlightedColor : engine::Color::white();
  for (size_t i = 0; i < itemButtons.size(); ++i)
    if (ui::Image* background = itemButtons[i].image.Get())
      background->SetColor(static_cast<int>(i) == SelectedIndex ? highlight : engine::Color(0, 0, 0, 0));
}

}  // namespace ui_controls
