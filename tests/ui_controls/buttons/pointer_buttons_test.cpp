// The pointer-driven buttons pressed for real: the recharge button's cooldown, press-release-hold events, and a
// submit that presses a button.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_renderer.h"
#include "ui_controls/buttons/pointer_button_events.h"
#include "ui_controls/buttons/recharge_button.h"
#include "ui_controls/buttons/submit_presses_button.h"
#include "ui_controls/widget_fixture.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::WidgetTest;

namespace {

/// Frames of an eighth of a second, so that the cooldown's sums are exact.
constexpr double kEighth = 0.125;

class PointerButtonsTest : public WidgetTest {
 protected:
  RechargeButton& MakeRecharge(float duration, float speed = 1) {
    auto& recharge = Target("Recharge", Rect(100, 100, 200, 200)).gameObject().AddComponent<RechargeButton>();
    recharge.CooldownDuration = duration;
    recharge.CooldownSpeed = speed;
    Log<ui::PointerEventData::InputButton>(recharge.FirstPressed, "first");
    Log<ui::PointerEventData::InputButton>(recharge.PressedDuringCooldown, "again");
    Log<ui::PointerEventData::InputButton>(recharge.CooldownFinished, "done");
    return recharge;
  }
  /// A tap whose press and release frames last an eighth of a second each.
  void SlowTap(Vector2 p) {
    InputBackend::FingerDown(1, p);
    Frames(1, kEighth);
    InputBackend::FingerUp(1, p);
    Frames(1, kEighth);
  }
};

TEST_F(PointerButtonsTest, ACooldownCountsDownInPercentAndFinishesOnce) {
  RechargeButton& r = MakeRecharge(2);
  Frames(1);
  SlowTap({200, 200});  // the press frame counts already
  EXPECT_TRUE(r.InCooldown());
  Frames(2, kEighth);
  EXPECT_EQ(r.PercentRemaining(), 75);
  EXPECT_EQ(r.PercentComplete(), 25);
  SlowTap({200, 200});
  EXPECT_EQ(journal, (std::vector<std::string>{"first 0", "again 0"}));
  Frames(9, kEighth);  // 1.875 s in: not yet
  EXPECT_EQ(journal.back(), "again 0");
  Frames(2, kEighth);
  EXPECT_EQ(journal.back(), "done 0");
  EXPECT_FALSE(r.InCooldown());
  EXPECT_FALSE(r.Counting);
  EXPECT_EQ(r.PercentRemaining(), 0);
  EXPECT_EQ(r.PercentComplete(), 100);
  EXPECT_EQ(r.ElapsedTime, 2);
  Frames(8, kEighth);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "done 0"), 1);
}

TEST_F(PointerButtonsTest, FasterCountingHaltingAndStoppingTheCooldown) {
  RechargeButton& r = MakeRecharge(2, 2);
  // Before any press: pausing does nothing, and stopping finishes at once.
  r.PauseCooldown();
  EXPECT_FALSE(r.Counting);
  r.StopCooldown();
  EXPECT_EQ(journal, (std::vector<std::string>{"done 0"}));
  journal.clear();

  Frames(1);
  SlowTap({200, 200});
  Frames(5, kEighth);  // 1 s at double speed, and past it
  EXPECT_EQ(journal, (std::vector<std::string>{"first 0"}));
  Frames(2, kEighth);
  EXPECT_EQ(journal, (std::vector<std::string>{"first 0", "done 0"}));

  // Halted, the timer stands while later presses still count as presses during the cooldown.
  journal.clear();
  Tap({200, 200});
  r.HaltCounting();
  const float left = r.RemainingTime();
  Frames(8, kEighth);
  EXPECT_EQ(r.RemainingTime(), left);
  Tap({200, 200});
  EXPECT_EQ(journal, (std::vector<std::string>{"first 0", "again 0"}));
  r.ResumeCooldown();
  EXPECT_TRUE(r.Counting);

  // A listener that ends the cooldown lets the same press start the next one.
  journal.clear();
  r.PressedDuringCooldown.AddListener(Action<ui::PointerEventData::InputButton>(
      nullptr, [&r](ui::PointerEventData::InputButton) { r.StopCooldown(); }, 1));
  Tap({200, 200});
  EXPECT_EQ(journal, (std::vector<std::string>{"again 0", "done 0", "first 0"}));
  EXPECT_TRUE(r.InCooldown());
}

TEST_F(PointerButtonsTest, ACooldownOfNoLengthIsDoneAtOnceAndNeverDividesByIt) {
  RechargeButton& r = MakeRecharge(0);
  Frames(1);
  Time::SetTimeScale(0);  // no time passes: nothing runs out
  SlowTap({200, 200});
  EXPECT_TRUE(r.InCooldown());
  EXPECT_EQ(r.PercentRemaining(), 0);
  EXPECT_EQ(r.PercentComplete(), 100);
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_FALSE(r.InCooldown());
  EXPECT_EQ(journal, (std::vector<std::string>{"first 0", "done 0"}));
}

TEST_F(PointerButtonsTest, HeldIsRaisedEveryFrameBetweenPressAndReleaseWithTheButton) {
  auto& events = Target("Pad", Rect(100, 100, 200, 200)).gameObject().AddComponent<PointerButtonEvents>();
  Log<ui::PointerEventData::InputButton>(events.Pressed, "pressed");
  Log<ui::PointerEventData::InputButton>(events.Released, "released");
  Log<ui::PointerEventData::InputButton>(events.Held, "held");
  Frames(1);
  InputBackend::MouseMove({200, 200});
  Frames(1);
  InputBackend::MouseButtonDown(1);
  Frames(3);
  InputBackend::MouseButtonUp(1);
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"pressed 1", "held 1", "held 1", "held 1", "released 1"}));
  journal.clear();
  Down({200, 200});
  events.ClearHeld();
  Frames(2);
  Up({200, 200});
  EXPECT_EQ(journal, (std::vector<std::string>{"pressed 0", "held 0", "released 0"}));
}

TEST_F(PointerButtonsTest, ASubmitClicksTheButtonAndLightsItForAMoment) {
  ui::Button& target = MakeButton("Target", Rect(500, 100, 200, 100));
  ui::ColorBlock colors;
  colors.highlightedColor = Color(1, 1, 0, 1);
  colors.fadeDuration = 0;
  target.SetColors(colors);
  Log<>(target.onClick, "clicked");
  ui::Button& source = MakeButton("Source", Rect(100, 100, 200, 100));
  auto& presser = source.gameObject().AddComponent<SubmitPressesButton>();
  presser.TargetButton = &target;
  Frames(1);
  auto tint = [&] { return target.targetGraphic()->canvasRenderer().GetColor(); };

  Submit(source.gameObject());
  EXPECT_EQ(journal, (std::vector<std::string>{"clicked"}));
  EXPECT_EQ(tint(), Color(1, 1, 0, 1));
  Frames(12);  // 0.2 s after the submit
  EXPECT_EQ(tint(), Color::white());

  presser.ShowHighlight = false;
  Submit(source.gameObject());
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(tint(), Color::white());
}

}  // namespace
