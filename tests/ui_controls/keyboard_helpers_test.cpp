// The keyboard and screen-density helpers: Tab through a column of buttons and a fixed order, Return on input
// fields, and the drag threshold scaled to the screen.
#include <gtest/gtest.h>

#include "engine/graphics/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_fixture.h"
#include "support/log_guard.h"
#include "ui_controls/input/dpi_helpers.h"
#include "ui_controls/input/input_field_refocus.h"
#include "ui_controls/input/return_key_submit.h"
#include "ui_controls/input/tab_key_navigator.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::UIEventTest;

namespace {

// Drives the Tab, Return and density helpers with simulated keys, text and taps, and checks the
// selection, the field text and the numbers that result. The first fixture puts the navigator on
// the event system's own object, so the selection is read back from the system that the navigator
// changes. The second builds one input field and a spot elsewhere to tap, which takes the focus
// away. Input takes effect as frames run, so the helpers queue their events and then step a frame
// before a test looks at anything.
class TabTest : public UIEventTest {
 protected:
  /// Buttons A, B and C in a column from the top, and D off to the side of A.
  void SetUp() override {
    UIEventTest::SetUp();
    for (const char* n : {"A", "B", "C"}) {
      const float y = 1500 - 300 * static_cast<float>(buttons.size());
      buttons.push_back(&Target(n, Rect(400, y, 200, 100)).gameObject().AddComponent<ui::Button>());
    }
    side = &Target("D", Rect(900, 1500, 100, 100)).gameObject().AddComponent<ui::Button>();
    navigator = &system->gameObject().AddComponent<TabKeyNavigator>();
  }
  // Shift goes down a frame before Tab, so that it already counts as held when Tab arrives, and
  // comes up only afterwards. The closing frame lets the new selection settle before it is read.
  void Tab(bool shift = false) {
    if (shift) InputBackend::KeyDown(KeyCode::LeftShift);
    Frames(1);
    Key(KeyCode::Tab);
    if (shift) InputBackend::KeyUp(KeyCode::LeftShift);
    Frames(1);
  }
  GameObject* selected() const { return system->currentSelectedGameObject(); }
  void Select(int i) { system->SetSelectedGameObject(&buttons[i]->gameObject()); }

  std::vector<ui::Button*> buttons;
  ui::Button* side = nullptr;
  TabKeyNavigator* navigator = nullptr;
};

TEST_F(TabTest, ManualOrderWrapsBothWaysAndIgnoresControlsOutsideIt) {
  navigator->navigationMode = TabKeyNavigator::NavigationMode::Manual;
  for (ui::Button* b : buttons) navigator->navigationOrder.emplace_back(b);
  Frames(1);
  EXPECT_EQ(navigator->firstSelectable.Get(), buttons[0]);
  Select(2);
  Tab();
  EXPECT_EQ(selected(), &buttons[0]->gameObject());
  Tab(true);
  EXPECT_EQ(selected(), &buttons[2]->gameObject());
  Tab(true);
  EXPECT_EQ(selected(), &buttons[1]->gameObject());
  // D has no place in navigationOrder, so it has no neighbour to step to and the selection stays
  // on it.
  system->SetSelectedGameObject(&side->gameObject());
  Tab();
  EXPECT_EQ(selected(), &side->gameObject());
}

TEST_F(TabTest, OwnNavigationStopsAtTheBottomUnlessCircular) {
  system->firstSelectedGameObject = &buttons[0]->gameObject();
  Frames(1);
  EXPECT_EQ(selected(), &buttons[0]->gameObject());  // nothing was selected, so the first one is
  Tab();
  EXPECT_EQ(selected(), &buttons[1]->gameObject());
  // Two Tabs from B: the first reaches C, the second finds nothing below and leaves C selected.
  Tab();
  Tab();
  EXPECT_EQ(selected(), &buttons[2]->gameObject());
  EXPECT_EQ(navigator->lastSelectable.Get(), buttons[2]);

  navigator->circularNavigation = true;
  // With circular on, Tab from C goes to firstSelectable, and Shift+Tab from A goes to
  // lastSelectable, which is already C from the walk above.
  navigator->firstSelectable = buttons[0];
  Tab();
  EXPECT_EQ(selected(), &buttons[0]->gameObject());
  Tab(true);
  EXPECT_EQ(selected(), &buttons[2]->gameObject());

  // Right Shift does not go back.
  InputBackend::KeyDown(KeyCode::RightShift);
  // The selection is on C here: going forward wraps to A, while going back would give B.
  Frames(1);
  Key(KeyCode::Tab);
  EXPECT_EQ(selected(), &buttons[0]->gameObject());
}

TEST_F(TabTest, ACycleOfDownLinksStillEndsTheWalkForTheLastControl) {
  for (int i = 0; i < 3; ++i) {
    ui::Navigation n;
    n.mode = ui::Navigation::Mode::Explicit;
    // The links run from A to B to C and back to A, so a walk that stops only at a missing link
    // would never end. Starting at A, the last control before the cycle closes is C.
    n.selectOnDown = buttons[(i + 1) % 3];
    buttons[i]->SetNavigation(n);
  }
  Select(0);
  Frames(2);
  EXPECT_EQ(navigator->lastSelectable.Get(), buttons[2]);
}

TEST_F(TabTest, TabOntoAnInputFieldStartsEntryAtOnce) {
  ui::RectTransform& labelRect = Box("Label", Rect(0, 0, 180, 80), &buttons[1]->gameObject());
  ui::Text& label = labelRect.gameObject().AddComponent<ui::Text>();
  // The button makes way for the input field on the same object. buttons[1] dangles from here on,
  // so this test may use only the other entries.
  DestroyImmediate(buttons[1]);
  auto& field = labelRect.parent()->gameObject().AddComponent<ui::InputField>();
  field.SetTextComponent(&label);
  Select(0);
  Tab();
  EXPECT_EQ(selected(), &field.gameObject());
  EXPECT_TRUE(field.isFocused());
}

class ReturnKeyTest : public UIEventTest {
 protected:
  void SetUp() override {
    UIEventTest::SetUp();
    ui::RawImage& body = Target("Field", Rect(100, 100, 500, 80));
    ui::RectTransform& labelRect = Box("Text", Rect(0, 0, 480, 70), &body.gameObject());
    label = &labelRect.gameObject().AddComponent<ui::Text>();
    field = &body.gameObject().AddComponent<ui::InputField>();
    field->SetTextComponent(label);
    Target("Elsewhere", Rect(100, 800, 300, 300));
  }
  void Type(const char* text) {
    InputBackend::Text(text);
    Frames(1);
  }
  /// Return or keypad Enter: the key and the line feed it types.
  void Enter(KeyCode key) {
    InputBackend::KeyDown(key);
    InputBackend::Text("\n");
    Frames(1);
    InputBackend::KeyUp(key);
    Frames(1);
  }
  ui::Text* label = nullptr;
  ui::InputField* field = nullptr;
};

TEST_F(ReturnKeyTest, OnlyReturnOrKeypadEnterSubmits) {
  auto& submit = field->gameObject().AddComponent<ReturnKeySubmit>();
  std::vector<std::string> sent;
  submit.onReturnSubmit.AddListener(Action<std::string>(
      nullptr, [&](std::string s) { sent.push_back(s); }, 1));
  Frames(1);
  Tap({300, 140});
  Type("hello");
  Enter(KeyCode::KeypadEnter);
  Tap({300, 140});
  // The field still holds "hello" and the new text goes behind it, so the last submit carries
  // "hello there".
  Type(" there");
  Tap({200, 900});  // the field loses the focus: no submit
  EXPECT_FALSE(field->isFocused());
  Tap({300, 140});
  Enter(KeyCode::Return);
  EXPECT_EQ(sent, (std::vector<std::string>{"hello", "hello there"}));
}

TEST_F(ReturnKeyTest, ReturnEmptiesAFieldAndKeepsItInUseUntilItIsEmpty) {
  field->gameObject().AddComponent<InputFieldRefocus>();
  Frames(1);
  Tap({300, 140});
  Type("first");
  Enter(KeyCode::Return);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->isFocused());
  Enter(KeyCode::Return);  // on the empty field: it lets go
  EXPECT_FALSE(field->isFocused());
  Frames(2);
  EXPECT_FALSE(field->isFocused());
}

TEST(DpiDragThresholdTest, ScalesInWholePixelsFromTheReferenceDensity) {
  struct Case {
    int base;
    float dpi;
    int reference;
    int expected;
  };
  // The result is base x dpi / reference, cut towards zero: 6 x 326 / 210 = 9.3 gives 9, and -6 x
  // 160 / 210 = -4.6 gives -4, where rounding down would give -5. A density or a reference of 0
  // gives 0.
  for (const Case& c : {Case{6, 326, 210, 9}, Case{6, 160, 210, 4}, Case{6, 0, 210, 0}, Case{6, 326, 0, 0},
                        Case{6, 326.9f, 163, 12}, Case{-6, 160, 210, -4}})
    EXPECT_EQ(DpiDragThreshold::ScaledThreshold(c.base, c.dpi, c.reference), c.expected)
        << c.base << " at " << c.dpi << " over " << c.reference;
}

TEST_F(ReturnKeyTest, TheThresholdAndTheReadoutFollowTheScreen) {
  const float dpi = Screen::dpi();
  Screen::SetDpi(160);
  system->gameObject().AddComponent<DpiDragThreshold>();
  ui::Text& readout = Box("Readout", Rect(0, 0, 400, 60)).gameObject().AddComponent<ui::Text>();
  readout.gameObject().AddComponent<DpiReadout>();
  Frames(2);
  // The density is global to the screen, so the old value goes back before the checks. The
  // expected 4 is what the table above gives for 6 at 160 over 210.
  Screen::SetDpi(dpi);
  EXPECT_EQ(system->pixelDragThreshold, 4);
  EXPECT_EQ(readout.text(), "Screen density: 160");
}

}  // namespace
