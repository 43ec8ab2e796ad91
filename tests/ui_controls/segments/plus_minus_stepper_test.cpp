// The plus-minus stepper pressed through its two sides: clamping and wrapping, the sides' interactability, its
// layout on first use, and a stepper built wrong.
#include <gtest/gtest.h>

#include <climits>

#include "support/log_guard.h"
#include "ui_controls/segments/plus_minus_stepper.h"
#include "ui_controls/segments/plus_minus_stepper_side.h"
#include "ui_controls/widget_fixture.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::WidgetTest;

namespace {

class StepperTest : public WidgetTest {
 protected:
  /// A 200 x 80 stepper at (100, 100) whose sides start where its layout will put them. Each side carries its
  /// side component, as scene data gives it.
  PlusMinusStepper& MakeStepper(int sides = 2) {
    stepperObject = &Box("Stepper", Rect(100, 100, 200, 80)).gameObject();
    auto& stepper = stepperObject->AddComponent<PlusMinusStepper>();
    for (int i = 0; i < sides; ++i) {
      buttons.push_back(&MakeButton(i == 0 ? "Minus" : "Plus", Rect(100.0f * i, 0, 100, 80), stepperObject));
      buttons.back()->gameObject().AddComponent<PlusMinusStepperSide>();
    }
    Log<int>(stepper.ValueChanged, "value");
    return stepper;
  }
  static Vector2 Minus() { return {150, 140}; }
  static Vector2 Plus() { return {250, 140}; }

  GameObject* stepperObject = nullptr;
  std::vector<ui::Button*> buttons;
};

TEST_F(StepperTest, ClampedStepsStopAtTheEndsAndTurnThatSideOff) {
  PlusMinusStepper& stepper = MakeStepper();
  Frames(1);
  Tap(Minus());  // from 0 there is no lower
  EXPECT_EQ(stepper.Value, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"value 0"}));
  EXPECT_FALSE(buttons[0]->interactable());
  EXPECT_TRUE(buttons[0]->GetComponent<PlusMinusStepperSide>()->IsMinusSide());
  Tap(Minus());  // now ignored
  EXPECT_EQ(journal.size(), 1u);

  stepper.Value = 99;
  stepper.StepAmount = 7;
  Tap(Plus());
  EXPECT_EQ(stepper.Value, 100);
  EXPECT_FALSE(buttons[1]->interactable());
  EXPECT_TRUE(buttons[0]->interactable());
  Tap(Minus());
  EXPECT_EQ(stepper.Value, 93);
  EXPECT_TRUE(buttons[1]->interactable());

  // A value set from code is taken as it stands, and the next step clamps it.
  stepper.Value = 500;
  EXPECT_EQ(stepper.Value, 500);
  stepper.StepAmount = 1;
  Tap(Minus());
  EXPECT_EQ(stepper.Value, 100);
}

TEST_F(StepperTest, WrappedStepsJumpToTheOtherEndWhateverTheOvershoot) {
  PlusMinusStepper& stepper = MakeStepper();
  stepper.Wrap = true;
  struct Case {
    int from, amount, to;
  };
  for (Case c :
       {Case{100, 1, 0}, Case{0, -1, 100}, Case{98, 7, 0}, Case{3, -7, 100}, Case{500, 1, 0}, Case{50, 7, 57}}) {
    stepper.Value = c.from;
    stepper.Step(c.amount);
    EXPECT_EQ(stepper.Value, c.to) << c.from << " + " << c.amount;
  }
  Frames(1);
  stepper.Value = 0;
  Tap(Minus());
  EXPECT_EQ(stepper.Value, 100);
  EXPECT_TRUE(buttons[0]->interactable());
  EXPECT_TRUE(buttons[1]->interactable());
}

TEST_F(StepperTest, SubmitStepsAndTheRightButtonDoesNot) {
  PlusMinusStepper& stepper = MakeStepper();
  Frames(1);
  RightClick(Plus());
  EXPECT_EQ(stepper.Value, 0);
  Submit(buttons[1]->gameObject());
  Submit(buttons[1]->gameObject());
  EXPECT_EQ(stepper.Value, 2);
}

TEST_F(StepperTest, HugeStepsClampWithoutOverflow) {
  PlusMinusStepper& stepper = MakeStepper();
  stepper.Minimum = INT_MIN;
  stepper.Maximum = INT_MAX;
  stepper.Value = INT_MAX - 1;
  stepper.StepAmount = INT_MAX;
  stepper.StepUp();
  EXPECT_EQ(stepper.Value, INT_MAX);
  stepper.Value = INT_MIN + 1;
  stepper.StepAmount = INT_MIN;  // its negation does not fit an int
  stepper.StepUp();
  EXPECT_EQ(stepper.Value, INT_MIN);
  stepper.StepDown();  // up by 2^31
  EXPECT_EQ(stepper.Value, 0);
}

TEST_F(StepperTest, TheFirstUseLaysTheSidesOutAroundTheSeparator) {
  PlusMinusStepper& stepper = MakeStepper();
  ui::Image& line = Target("Line", Rect(0, 0, 8, 30)).gameObject().AddComponent<ui::Image>();
  auto& minus = *buttons[0]->GetComponent<ui::RectTransform>();
  auto& plus = *buttons[1]->GetComponent<ui::RectTransform>();
  minus.SetSizeDelta({10, 10});  // out of place until the stepper is first used
  stepper.SetSeparator(&line);
  // Each side is the separator's width short of half the row; the second starts at the middle.
  EXPECT_EQ(minus.offsetMin().x, 0);
  EXPECT_EQ(minus.rect().size(), Vector2(92, 80));
  EXPECT_EQ(plus.offsetMin().x, 100);
  EXPECT_EQ(plus.rect().size(), Vector2(92, 80));
  Transform* separator = stepperObject->transform().Find(PlusMinusStepper::kSeparatorName);
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(separator->gameObject().GetComponent<ui::RectTransform>()->offsetMin().x, 92);
}

TEST_F(StepperTest, ThreeSidesAreRefusedAtEveryPressAndTheValueStays) {
  PlusMinusStepper& stepper = MakeStepper(3);
  Frames(1);
  ExpectLog error(PlusMinusStepper::kSidesError, 2);
  Tap(Plus());
  Tap(Plus());
  EXPECT_EQ(stepper.Value, 0);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
