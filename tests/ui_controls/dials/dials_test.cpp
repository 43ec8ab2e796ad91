// The knob turned by a finger going round it, and the radial dial held and tweened.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "ui_controls/dials/radial_dial_control.h"
#include "ui_controls/dials/rotary_knob.h"
#include "ui_controls/widget_fixture.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::WidgetTest;

namespace {

const Vector2 kCentre{540, 960};

class DialsTest : public WidgetTest {
 protected:
  /// A 300 x 300 knob centred on the screen.
  RotaryKnob& MakeKnob() {
    ui::RawImage& face = Target("Knob", Rect());
    face.rectTransform().SetLayout({0, 0}, {0, 0}, kCentre, {300, 300}, {0.5f, 0.5f});
    knob = &face.gameObject().AddComponent<RotaryKnob>();
    knob->ValueChanged.AddListener(Action<float>(
        nullptr, [this](float v) { reported.push_back(v); }, 1));
    return *knob;
  }
  static Vector2 At(float degrees, float radius = 100) {
    const float a = degrees * Mathf::Deg2Rad;
    return kCentre + Vector2(std::cos(a), std::sin(a)) * radius;
  }
  /// Moves the finger round the centre from `from` to `to` degrees, 10 degrees a frame.
  void Turn(float from, float to) {
    const float step = to > from ? 10.0f : -10.0f;
    for (float a = from + step; step > 0 ? a <= to : a >= to; a += step) Move(At(a));
  }
  float KnobAngle() const { return knob->transform().eulerAngles().z; }

  RotaryKnob* knob = nullptr;
  std::vector<float> reported;
};

// The drag starts at the first step (10 degrees on), so the knob reads (angle - 10) / 360 turns.
TEST_F(DialsTest, ACounterClockwiseKnobCountsTurnsUpToItsLastAndBackToZero) {
  RotaryKnob& k = MakeKnob();
  k.TurnDirection = RotaryKnob::Direction::CounterClockwise;
  k.MaxLoops = 3;
  Frames(1);
  Down(At(0));
  Turn(0, 900);
  EXPECT_NEAR(reported.back(), 890.0f / 360, 0.005f);
  EXPECT_EQ(k.CompletedLoops(), 2);
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  // The third crossing ends it: back to no rotation, and 3 for as long as it is turned on.
  Turn(900, 1150);
  EXPECT_EQ(reported.back(), 3);
  EXPECT_EQ(reported[reported.size() - 3], 3);
  EXPECT_NEAR(KnobAngle(), 0, 0.01f);
  Turn(1150, 1130);
  EXPECT_NEAR(reported.back(), 2 + 340.0f / 360, 0.005f);
  Up(At(1130));

  // Turning back past the start in the first turn also ends at no rotation, reporting 0.
  RotaryKnob& fresh = MakeKnob();
  fresh.TurnDirection = RotaryKnob::Direction::CounterClockwise;
  reported.clear();
  Frames(1);
  Down(At(0));
  Turn(0, 60);
  Turn(60, -40);
  EXPECT_EQ(reported.back(), 0);
  EXPECT_NEAR(std::fmod(KnobAngle() + 180, 360), 180, 0.01f);
}

TEST_F(DialsTest, AClockwiseKnobGrowsClockwiseAndStopsAtItsLimit) {
  RotaryKnob& k = MakeKnob();
  k.ValueLimit = 0.5f;
  Frames(1);
  Down(At(0));
  Turn(0, -90);
  EXPECT_NEAR(reported.back(), 80.0f / 360, 0.005f);
  Turn(-90, -260);
  // Past half a turn it is held at 180 degrees, reporting the limit.
  EXPECT_EQ(reported.back(), 0.5f);
  EXPECT_NEAR(KnobAngle(), 180, 0.01f);
  EXPECT_TRUE(std::all_of(reported.begin(), reported.end(), [](float v) { return v <= 0.5f; }));
}

TEST_F(DialsTest, ANormalisedKnobReportsTurnsOverItsLoopsAndOnlyTurnsWhenHeldOverIt) {
  RotaryKnob& k = MakeKnob();
  k.TurnDirection = RotaryKnob::Direction::CounterClockwise;
  k.MaxLoops = 4;
  k.NormalizeOutput = true;
  Frames(1);
  Down(At(0));
  Turn(0, 730);
  EXPECT_NEAR(reported.back(), 0.5f, 0.005f);
  // Out past the knob's edge it does not turn; back over it, it turns on from there.
  Move(At(730, 400));
  const size_t heard = reported.size();
  Move(At(780, 400));
  EXPECT_EQ(reported.size(), heard);
  Move(At(780));
  Move(At(790));
  EXPECT_NEAR(reported.back(), (2 + 10.0f / 360) / 4, 0.005f);
}

TEST_F(DialsTest, SnappingBringsFractionsToTheNearestEvenStep) {
  RotaryKnob& k = MakeKnob();
  const std::pair<float, float> cases[] = {{0.25f, 0.2f}, {0.35f, 0.4f}, {0.31f, 0.3f}, {0.96f, 1.0f}};
  for (auto [fraction, snapped] : cases) {
    float f = fraction;
    k.SnapFraction(f);
    EXPECT_FLOAT_EQ(f, snapped) << fraction;
  }
  k.StepsPerLoop = 0;  // no steps: left as it is
  float f = 0.37f;
  k.SnapFraction(f);
  EXPECT_EQ(f, 0.37f);
  // No loops to normalise by: the value goes out as it is.
  k.MaxLoops = 0;
  k.NormalizeOutput = true;
  k.ReportValue(0.5f);
  EXPECT_EQ(reported, (std::vector<float>{0.5f}));
}

class RadialDialTest : public WidgetTest {
 protected:
  RadialDialControl& MakeDial() {
    ui::RectTransform& rect = Box("Dial", Rect());
    rect.SetLayout({0, 0}, {0, 0}, kCentre, {200, 200}, {0.5f, 0.5f});
    image = &rect.gameObject().AddComponent<ui::Image>();
    dial = &rect.gameObject().AddComponent<RadialDialControl>();
    Log<int>(dial->AngleChanged, "angle");
    Log<std::string>(dial->AngleTextChanged, "text");
    return *dial;
  }

  ui::Image* image = nullptr;
  RadialDialControl* dial = nullptr;
};

TEST_F(RadialDialTest, HeldStraightAboveItFillsAQuarterAndSaysSoEveryFrame) {
  RadialDialControl& d = MakeDial();
  Frames(1);
  EXPECT_EQ(d.Value(), 0);  // the image is made a radial fill, empty, on first use
  EXPECT_EQ(image->type(), ui::Image::Type::Filled);
  EXPECT_EQ(image->fillMethod(), ui::Image::FillMethod::Radial360);
  EXPECT_EQ(image->fillOrigin(), static_cast<int>(ui::Image::Origin360::Left));
  Down(kCentre + Vector2(0, 80));
  Frames(2);
  EXPECT_FLOAT_EQ(d.Value(), 0.25f);
  EXPECT_FLOAT_EQ(d.Angle(), 90);
  EXPECT_EQ(journal, (std::vector<std::string>{"angle 90", "text 90", "angle 90", "text 90", "angle 90", "text 90"}));
  Move(kCentre + Vector2(80, 0));  // to the right: half way round
  EXPECT_FLOAT_EQ(d.Value(), 0.5f);
  Up(kCentre + Vector2(80, 0));
  journal.clear();
  Frames(3);
  EXPECT_TRUE(journal.empty());

  d.SetValue(0.5f);
  EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0, 1));
}

TEST_F(RadialDialTest, ATweenRunsOnScaledTimeAndReportsTheValueItEndsOn) {
  RadialDialControl& d = MakeDial();
  d.UseTween = true;
  Frames(1);
  d.SetValue(1);
  EXPECT_TRUE(d.IsTweening());
  d.SetValue(0.2f);  // ignored while it runs
  Frames(30);
  EXPECT_NEAR(d.Value(), 0.5f, 0.02f);
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(d.Value(), 0.5f, 0.02f);
  Time::SetTimeScale(1);
  Frames(31);
  EXPECT_FALSE(d.IsTweening());
  EXPECT_EQ(d.Value(), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"angle 360", "text 360"}));

  // A curve sets the length: its last key's time.
  AnimationCurve quick;
  quick.AddKey(0, 0);
  quick.AddKey(0.25f, 1);
  d.SetTweenCurve(quick);
  d.SetValue(0);
  Frames(16);
  EXPECT_FALSE(d.IsTweening());
  EXPECT_EQ(d.Value(), 0);

  // A curve of no length ends the tween on its first frame, at the target.
  AnimationCurve instant;
  instant.AddKey(0, 1);
  d.SetTweenCurve(instant);
  d.SetValue(0.75f);
  Frames(1);
  EXPECT_FALSE(d.IsTweening());
  EXPECT_EQ(d.Value(), 0.75f);
}

TEST_F(RadialDialTest, InTweenModeEveryPressStartsOneTweenTheFirstToo) {
  RadialDialControl& d = MakeDial();
  d.UseTween = true;
  Frames(1);
  Down(kCentre + Vector2(0, 80));
  EXPECT_TRUE(d.IsTweening());
  Frames(70);
  EXPECT_FLOAT_EQ(d.Value(), 0.25f);
  EXPECT_EQ(journal, (std::vector<std::string>{"angle 90", "text 90"}));
  // Held and moved, it does not start another.
  Move(kCentre + Vector2(80, 0));
  Frames(70);
  EXPECT_FLOAT_EQ(d.Value(), 0.25f);
  Up(kCentre + Vector2(80, 0));
  Down(kCentre + Vector2(80, 0));
  Frames(70);
  Up(kCentre + Vector2(80, 0));
  EXPECT_FLOAT_EQ(d.Value(), 0.5f);
}

}  // namespace
