#pragma once
// A button that opens a list of items with caption, icon and a disabled look, shows the chosen item on itself and
// reports the chosen index.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "ui_controls/combo_boxes/combo_list_base.h"
#include "ui_controls/combo_boxes/selection_drop_down_button.h"
#include "ui_controls/combo_boxes/selection_drop_down_item.h"

namespace ui_controls {

class SelectionDropDown : public ComboListBase {
 public:
  using SelectionChangedEvent = engine::Event<int>;

  static constexpr const char* kMainButtonPath = "Button";
  static constexpr const char* kPartsError =
      "the selection drop-down is missing a part (named in the exception above); it needs a Button with Label and "
      "Icon, Overlay/ScrollPanel with Scrollbar/SlidingArea and Items, and an ItemTemplate with Label and Icon";
  /// The main label's right offset, clear of the control's edge.
  static constexpr float kLabelOffsetX = 4;
  static constexpr engine::Color kDisabledIconColor{1, 1, 1, 0.5f};
  static constexpr engine::Color kNoIconColor{1, 1, 1, 0};

  static void Describe(engine::TypeInfo<SelectionDropDown>& type);

  void Start() override;
  bool Initialize();
  /// A row for each item, showing its caption, icon and disabled look; spare rows are hidden.
  void RebuildPanel();
  /// Chooses item `index`: raises SelectionChanged when it is a new one, closes the list and shows the choice.
  void SelectItem(int index);
  /// Shows the chosen item on the main button and marks its row.
  void ShowSelection();
  void ToggleListPanel(bool unused) override;
  int RowButtonCount() const { return static_cast<int>(itemButtons.size()); }
  const SelectionDropDownButton* RowButton(int index) const;
  const SelectionDropDownButton* MainButton() const { return mainButton ? &*mainButton : nullptr; }

  engine::Color DisabledTextColor{0, 0, 0, 0};
  /// The item at SelectedIndex, or none.
  std::shared_ptr<SelectionDropDownItem> SelectedItem;
  std::vector<std::shared_ptr<SelectionDropDownItem>> Items;
  bool HighlightSelected = true;
  int SelectedIndex = -1;
  bool SelectFirstOnStart = false;
  SelectionChangedEvent SelectionChanged;

 protected:
  int RowCount() const override { return static_cast<int>(Items.size()); }
  engine::ui::RectTransform* SizedPart() const override;
  void AfterSizing() override;
  bool ShowsScrollbarByNeed() const override { return false; }

 private:
  std::optional<SelectionDropDownButton> mainButton;
  std::vector<SelectionDropDownButton> itemButtons;
};

}  // namespace ui_controls
