#pragma once
// A text field with a list of all its options, lower-cased and sorted; typing opens the list, and choosing an
// option puts it in the field.
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "ui_controls/combo_boxes/text_field_combo_base.h"

namespace ui_controls {

class TextComboBox : public TextFieldComboBase {
 public:
  using SelectionChangedEvent = engine::Event<std::string>;

  static constexpr const char* kPartsError =
      "the text combo box is missing a part (named in the exception above); it needs Input, Overlay/ScrollPanel "
      "with Scrollbar/SlidingArea and Items, and an ItemTemplate with a Label";

  static void Describe(engine::TypeInfo<TextComboBox>& type);

  void Awake() override;
  bool Initialize();
  /// One row for each option, in sorted order; rows already made are used again.
  void RebuildPanel();
  void OnInputChanged(std::string text);
  const std::vector<std::string>& SortedOptions() const { return sortedOptions; }

  std::vector<std::string> Options;
  SelectionChangedEvent TextChanged;

 protected:
  int RowCount() const override { return static_cast<int>(sortedOptions.size()); }

 private:
  std::vector<std::string> sortedOptions;  ///< Lower-cased.
  std::map<std::string, engine::Ref<engine::GameObject>> rows;
};

}  // namespace ui_controls
