#pragma once
// A text field whose list of options narrows, as one types, to the options that contain the typed text, with
// colour feedback on the match. The rows show the options lower-cased; choosing one puts it in the field.
#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "ui_controls/combo_boxes/text_field_combo_base.h"

namespace ui_controls {

class FilteringComboBox : public TextFieldComboBase {
 public:
  using TextEvent = engine::Event<std::string>;
  using ValidityEvent = engine::Event<bool>;
  using TextAndValidityEvent = engine::Event<std::string, bool>;

  static constexpr const char* kPartsError =
      "the filtering combo box is missing a part (named in the exception above); it needs Input, Overlay/ScrollPanel "
      "with Scrollbar/SlidingArea and Items, and an ItemTemplate with a Label";

  static void Describe(engine::TypeInfo<FilteringComboBox>& type);

  void Awake() override;
  void Start() override;
  /// Finds the parts, makes the lists and builds the rows; false (after an error in the log) when a part is missing.
  bool Initialize();
  /// One row for each option, all shown.
  void RebuildPanel();
  /// The field's text changed: filter, open or close the list, and report the text and its validity.
  void OnInputChanged(std::string text);
  bool ColorFeedback() const { return colorFeedback_; }
  void SetColorFeedback(bool on);
  /// Colours the typed text by the match, with ColorFeedback on.
  void UpdateInputColor();
  bool SelectionValid() const { return selectionValid; }
  const std::vector<std::string>& VisibleOptions() const { return visibleOptions; }
  const std::vector<std::string>& HiddenOptions() const { return hiddenOptions; }

  std::vector<std::string> Options;
  bool SelectFirstOnStart = false;
  engine::Color MatchColor = engine::Color::green();
  engine::Color PartialColor = engine::Color::black();
  engine::Color NoMatchColor = engine::Color::red();
  /// 1 walks the filter lists from the front, anything else from the back; both give the same options.
  int FilterMode = 1;
  TextEvent TextChanged;
  ValidityEvent ValidityChanged;
  /// The text and whether it is one of the options, after every change.
  TextAndValidityEvent TextAndValidityChanged;

 protected:
  int RowCount() const override { return static_cast<int>(visibleOptions.size()); }

 private:
  /// Hides the options that do not contain `text` and shows those that do again.
  void Filter(const std::string& text);
  void ShowRow(const std::string& option, bool shown);

  std::vector<std::string> visibleOptions;  ///< Lower-cased, shown as rows.
  std::vector<std::string> hiddenOptions;   ///< Lower-cased, filtered out.
  std::map<std::string, engine::Ref<engine::GameObject>> rows;
  bool colorFeedback_ = false;
  bool selectionValid = false;
};

}  // namespace ui_controls
