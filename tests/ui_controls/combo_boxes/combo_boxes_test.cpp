// The combo boxes and the drop-down list, typed into and clicked: the panel's sizes, the filter and its colours,
// the sorted list, the drop-down's rows, and a control with a part missing.
#include <gtest/gtest.h>

#include "engine/graphics/texture.h"
#include "support/log_guard.h"
#include "ui_controls/combo_boxes/combo_box_fixture.h"
#include "ui_controls/combo_boxes/filtering_combo_box.h"
#include "ui_controls/combo_boxes/selection_drop_down.h"
#include "ui_controls/combo_boxes/text_combo_box.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ComboBoxTest;
using fallwise::testing::ExpectLog;

namespace {

// Fixture for the filtering combo box with its text field wired up. MakeCombo must run before
// TextColour, since it is what sets `field`.
class FilteringComboTest : public ComboBoxTest {
 protected:
  // Builds the control while it is still inactive, so options, row limit and listeners are all in
  // place before activation starts the component. The frame at the end lets it settle before the
  // test looks at it.
  FilteringComboBox& MakeCombo(std::vector<std::string> options, int visibleRows = 5) {
    MakeControl();
    field = &AddTextField();
    auto& combo = control->AddComponent<FilteringComboBox>();
    combo.Options = std::move(options);
    combo.SetVisibleRows(visibleRows);
    // This link carries typed text from the field to the combo. Tests that skip the keyboard call
    // OnInputChanged themselves.
    field->onValueChanged.AddListener({&combo, &FilteringComboBox::OnInputChanged});
    Log<std::string, bool>(combo.TextAndValidityChanged, "text");
    Log<bool>(combo.ValidityChanged, "valid");
    control->SetActive(true);
    Frames(1);
    return combo;
  }
  Color TextColour() const { return field->textComponent()->color(); }

  ui::InputField* field = nullptr;
};

// Eight options with room for five rows of 30 give a panel 5 x 30 = 150 high, so the scrollbar is
// needed.
TEST_F(FilteringComboTest, ThePanelHangsBelowWithRowsAsTallAsTheControl) {
  FilteringComboBox& combo = MakeCombo({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
  EXPECT_FALSE(Part("Overlay").activeSelf());
  EXPECT_FALSE(Part("ItemTemplate").activeSelf());
  combo.OnInputChanged("a");
  EXPECT_TRUE(combo.IsPanelOpen());
  EXPECT_TRUE(Part("Overlay").activeSelf());
  EXPECT_EQ(PartRect("Input").rect().size(), Vector2(160, 30));
  EXPECT_EQ(PartRect("Overlay/ScrollPanel").rect().size(), Vector2(160, 150));
  // The panel's 160 is split into a left margin of 5, rows of 135 and a scrollbar of 20.
  EXPECT_EQ(PartRect("Overlay/ScrollPanel/Items").rect().width, 135);
  EXPECT_EQ(PartRect("Overlay/ScrollPanel/Items").anchoredPosition().x, 5);
  EXPECT_EQ(PartRect("Overlay/ScrollPanel/Scrollbar").rect().size(), Vector2(20, 150));
  // The sliding area stops 20 short of the bar's 150, which is the bar's own width.
  EXPECT_EQ(PartRect("Overlay/ScrollPanel/Scrollbar/SlidingArea").sizeDelta(), Vector2(0, 130));
  EXPECT_TRUE(Part("Overlay/ScrollPanel/Scrollbar").activeSelf());
  // Directly below the control, and the overlay over the whole canvas.
  auto panelCorners = PartRect("Overlay/ScrollPanel").GetWorldCorners();
  // Corner 1 is the top left one. The control's lower edge is at y = 1500, so the panel touches it
  // without a gap.
  EXPECT_EQ(panelCorners[1], Vector3(100, 1500, 0));
  EXPECT_EQ(PartRect("Overlay").rect().size(), Vector2(1080, 1920));
  // Being the last sibling makes the control draw over the rest of the canvas, so the open list is
  // not covered by other widgets.
  EXPECT_EQ(control->transform().GetSiblingIndex(), canvasObject->transform().childCount() - 1);

  // Four rows fit: no scrollbar, and the rows take its room.
  combo.OnInputChanged("a1");
  combo.SetVisibleRows(5);
  combo.OnInputChanged("a");
  // With the limit above the number of matches the panel shrinks to its rows: 8 x 30 = 240, not 10
  // x 30 = 300. Without the scrollbar's 20 the rows widen from 135 to 155. The change takes effect
  // on a list that is already open.
  combo.SetVisibleRows(10);
  EXPECT_EQ(PartRect("Overlay/ScrollPanel").rect().height, 240);
  EXPECT_EQ(PartRect("Overlay/ScrollPanel/Items").rect().width, 155);
  EXPECT_FALSE(Part("Overlay/ScrollPanel/Scrollbar").activeSelf());
}

// Typing goes through the real field, so each step starts from what the last one left there; the
// Erase calls remove exactly the characters typed before.
TEST_F(FilteringComboTest, TypingNarrowsTheRowsAndColoursTheMatch) {
  FilteringComboBox& combo = MakeCombo({"Apple", "Banana"});
  combo.SetColorFeedback(true);
  // Rows show the options in lower case, and the number in a row's name is its place among the
  // options. Filtered down to one row, banana therefore still reads "Row 1".
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Row 0: apple", "Row 1: banana"}));
  Tap({180, 1515});  // focus the field
  // The filter looks anywhere in the option, not just at its start: "an" is found inside "banana".
  Type("an");
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Row 1: banana"}));
  EXPECT_TRUE(combo.IsPanelOpen());
  EXPECT_EQ(TextColour(), combo.PartialColor);
  Erase(2);
  Type("AP");
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Row 0: apple"}));
  // Matching as typed, but only lower case is one of the options.
  Erase(2);
  Type("Apple");
  EXPECT_FALSE(combo.SelectionValid());
  EXPECT_EQ(TextColour(), combo.PartialColor);
  Erase(5);
  // Filtering ignores case, but validity compares the text as typed with the lower-cased options.
  // So "Apple" is only a partial match, while "apple" is valid.
  Type("apple");
  EXPECT_TRUE(combo.SelectionValid());
  EXPECT_EQ(TextColour(), combo.MatchColor);
  EXPECT_EQ(journal.back(), "valid true");
  // Nothing matches: the list closes and the text turns red; back to a match, it opens again.
  Type("z");
  EXPECT_FALSE(combo.IsPanelOpen());
  EXPECT_TRUE(combo.VisibleOptions().empty());
  EXPECT_EQ(TextColour(), combo.NoMatchColor);
  EXPECT_EQ(journal.back(), "valid false");
  Erase(1);
  EXPECT_TRUE(combo.IsPanelOpen());
  EXPECT_EQ(combo.SelectedText, "apple");
}

// Runs the same input through both filter modes. "at" is found in "cat" and "bat" but not in
// "ant", where the letters are apart. The empty text brings back all four options, so the second
// mode starts from the full list.
TEST_F(FilteringComboTest, BothFilterOrdersShowTheSameOptions) {
  FilteringComboBox& combo = MakeCombo({"ant", "bee", "cat", "bat"});
  for (int mode : {1, 0}) {
    combo.FilterMode = mode;
    combo.OnInputChanged("at");
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Row 2: cat", "Row 3: bat"})) << mode;
    combo.OnInputChanged("");
    EXPECT_EQ(combo.VisibleOptions().size(), 4u);
  }
}

TEST_F(FilteringComboTest, ClickingARowPutsItInTheFieldAndClosesTheList) {
  FilteringComboBox& combo = MakeCombo({"Apple", "Banana", "Cherry"});
  Tap({180, 1515});
  Type("a");
  journal.clear();
  // "a" leaves apple and banana but not cherry, so the second row shown, centred at y = 1455, is
  // banana.
  Tap(RowCentre(1));
  EXPECT_EQ(field->text(), "banana");
  EXPECT_EQ(combo.SelectedText, "banana");
  EXPECT_FALSE(combo.IsPanelOpen());
  EXPECT_FALSE(Part("Overlay").activeSelf());
  // One choice gives one pair of events, text first and validity second, even though the field's
  // changes are wired back to the combo. The journal was cleared first because typing "a" is
  // logged too.
  EXPECT_EQ(journal, (std::vector<std::string>{"text banana true", "valid true"}));
}

// Builds the combo by hand because MakeCombo activates the control before returning, too late for
// SelectFirstOnStart.
TEST_F(ComboBoxTest, TheFirstOptionCanBeChosenAtStart) {
  MakeControl();
  ui::InputField& field = AddTextField();
  auto& combo = control->AddComponent<FilteringComboBox>();
  combo.Options = {"Kiwi", "Lime"};
  combo.SelectFirstOnStart = true;
  combo.SetVisibleRows(3);
  field.onValueChanged.AddListener({&combo, &FilteringComboBox::OnInputChanged});
  control->SetActive(true);
  Frames(1);
  EXPECT_EQ(field.text(), "Kiwi");  // as written
  // Filling the field at start must not pop the list open, although the field's listener is
  // connected by then.
  EXPECT_FALSE(combo.IsPanelOpen());
}

TEST_F(ComboBoxTest, ATextComboBoxListsItsOptionsLowerCasedAndSorted) {
  MakeControl();
  ui::InputField& field = AddTextField();
  auto& combo = control->AddComponent<TextComboBox>();
  combo.Options = {"Pear", "apple", "Mango"};
  combo.SetVisibleRows(2);
  field.onValueChanged.AddListener({&combo, &TextComboBox::OnInputChanged});
  control->SetActive(true);
  Frames(1);
  // Order is that of the lower-cased words. Sorted by character code as written, the capitals
  // would come first: Mango, Pear, apple. Row numbers follow the sorted list, so Pear, given
  // first, ends up as row 2.
  EXPECT_EQ(combo.SortedOptions(), (std::vector<std::string>{"apple", "mango", "pear"}));
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Row 0: apple", "Row 1: mango", "Row 2: pear"}));
  Tap({180, 1515});
  Type("x");  // no filter: every option stays
  EXPECT_TRUE(combo.IsPanelOpen());
  // Three options against a limit of two: the panel is 2 x 30 = 60 high and scrolls.
  EXPECT_EQ(PartRect("Overlay/ScrollPanel").rect().height, 60);
  EXPECT_TRUE(Part("Overlay/ScrollPanel/Scrollbar").activeSelf());
  Tap(RowCentre(0));
  EXPECT_EQ(field.text(), "apple");
  EXPECT_FALSE(combo.IsPanelOpen());
}

// Fixture for the drop-down, which has a main button in place of the text field.
class DropDownTest : public ComboBoxTest {
 protected:
  // Sets up three items that differ on purpose: Sun is enabled with an icon, Moon is disabled with
  // an icon, and Star has no icon but a callback of its own that writes to the journal.
  SelectionDropDown& MakeDropDown() {
    MakeControl();
    ui::Button& main = MakeButton("Button", Rect(0, 0, 160, 30), control);
    // The control is inactive here, so the search has to include inactive objects to find the
    // label. Label and icon get the same names as in the row template.
    main.GetComponentInChildren<ui::Text>(true)->gameObject().SetName("Label");
    Box("Icon", Rect(0, 0, 20, 20), &main.gameObject()).gameObject().AddComponent<ui::Image>().SetRaycastTarget(false);
    ui::ColorBlock colors;
    colors.highlightedColor = Color(0.8f, 0.9f, 1, 1);
    main.SetColors(colors);
    auto& dropDown = control->AddComponent<SelectionDropDown>();
    main.onClick.AddListener(Action<>(
        nullptr, [&dropDown] { dropDown.ToggleListPanel(false); }, 1));
    // Items are given plain pointers to the sprite, so the fixture's member has to keep it alive
    // after this function returns.
    icon = Sprite::Create(std::make_shared<Texture2D>(8, 8), Rect(0, 0, 8, 8));
    dropDown.Items = {std::make_shared<SelectionDropDownItem>("Sun", "sun", icon.get(), false, nullptr),
                      std::make_shared<SelectionDropDownItem>("Moon", "moon", icon.get(), true, nullptr),
                      std::make_shared<SelectionDropDownItem>("Star", "star", nullptr, false,
                                                              [this] { journal.push_back("star chosen"); })};
    dropDown.DisabledTextColor = Color(0.5f, 0.5f, 0.5f, 1);
    dropDown.SetVisibleRows(3);
    Log<int>(dropDown.SelectionChanged, "selected");
    control->SetActive(true);
    Frames(1);
    return dropDown;
  }

  std::unique_ptr<Sprite> icon;
};

TEST_F(DropDownTest, RowsShowCaptionIconAndTheDisabledLook) {
  SelectionDropDown& d = MakeDropDown();
  ASSERT_EQ(d.RowButtonCount(), 3);
  EXPECT_EQ(d.RowButton(0)->text->text(), "Sun");
  EXPECT_EQ(d.RowButton(0)->icon->color(), Color::white());
  EXPECT_EQ(d.RowButton(1)->text->color(), d.DisabledTextColor);
  // A disabled row fades its icon to half alpha, while a row without an icon makes the image fully
  // transparent instead of showing a blank white box.
  EXPECT_EQ(d.RowButton(1)->icon->color(), Color(1, 1, 1, 0.5f));
  EXPECT_FALSE(d.RowButton(1)->button->interactable());
  EXPECT_EQ(d.RowButton(2)->icon->color(), Color(1, 1, 1, 0));
  EXPECT_EQ(d.RowButton(0)->image->sprite(), nullptr);
  EXPECT_EQ(PartRect("Button").rect().size(), Vector2(160, 30));
  EXPECT_EQ(d.MainButton()->text->GetComponent<ui::RectTransform>()->offsetMax(), Vector2(4, 0));
}

TEST_F(DropDownTest, ChoosingARowShowsItOnTheButtonAndMarksItsRow) {
  SelectionDropDown& d = MakeDropDown();
  Tap({180, 1515});
  EXPECT_TRUE(d.IsPanelOpen());
  Tap(RowCentre(2));
  // The drop-down's own event comes before the item's callback.
  EXPECT_EQ(journal, (std::vector<std::string>{"selected 2", "star chosen"}));
  EXPECT_FALSE(d.IsPanelOpen());
  EXPECT_EQ(d.SelectedItem->Id, "star");
  EXPECT_EQ(d.MainButton()->text->text(), "Star");
  EXPECT_EQ(d.MainButton()->icon->color(), Color(1, 1, 1, 0));  // no icon, no box
  // The chosen row takes the main button's highlighted colour, set in MakeDropDown; the other
  // rows' backgrounds stay transparent.
  EXPECT_EQ(d.RowButton(2)->image->color(), Color(0.8f, 0.9f, 1, 1));
  EXPECT_EQ(d.RowButton(0)->image->color(), Color(0, 0, 0, 0));
  // The disabled row cannot be chosen.
  Tap({180, 1515});
  Tap(RowCentre(1));
  EXPECT_EQ(d.SelectedIndex, 2);
  // The same row again: no event, but the list closes and the button is shown again.
  journal.clear();
  d.SelectItem(0);
  // Choosing closes the list, so it is opened again here to show that a repeated choice closes it
  // too. The journal then holds a single "selected 0" for the two calls.
  d.ToggleListPanel(false);
  d.SelectItem(0);
  EXPECT_EQ(journal, (std::vector<std::string>{"selected 0"}));
  EXPECT_FALSE(d.IsPanelOpen());
  EXPECT_EQ(d.MainButton()->icon->sprite(), icon.get());
  // An index past the three items clears the selection instead of reading outside the list.
  d.SelectItem(7);
  EXPECT_EQ(d.SelectedItem, nullptr);
}

TEST_F(ComboBoxTest, AMissingPartIsReportedAndNothingFailsLater) {
  MakeControl();
  ui::InputField& field = AddTextField();
  // The part has to be gone before activation, so it is destroyed at once rather than at the end
  // of the frame.
  DestroyImmediate(&Part("Overlay/ScrollPanel/Items"));
  auto& combo = control->AddComponent<FilteringComboBox>();
  combo.Options = {"one", "two"};
  field.onValueChanged.AddListener({&combo, &FilteringComboBox::OnInputChanged});
  {
    // Activation logs two messages, the path of the absent part and the general error. The braces
    // limit both expectations to that step.
    ExpectLog missing("Overlay/ScrollPanel/Items");
    ExpectLog error(FilteringComboBox::kPartsError);
    control->SetActive(true);
  }
  Frames(1);
  combo.OnInputChanged("o");
  combo.SetVisibleRows(4);
  // Without its rows panel the combo still accepts input, a new row limit and a choice, and the
  // choice still reaches the text field.
  combo.SelectItem("two");
  EXPECT_EQ(field.text(), "two");
}

}  // namespace
