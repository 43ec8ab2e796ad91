// The two-axis slider on a real pad: values and their rounding, the handle's anchors, and presses and drags.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui_controls/sliders/half_even_rounding.h"
#include "ui_controls/sliders/two_axis_slider.h"
#include "ui_controls/widget_fixture.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::WidgetTest;

namespace {

class TwoAxisSliderTest : public WidgetTest {
 protected:
  /// A 400 x 200 pad at (100, 100) with the area over all of it and a 40 x 40 handle centred on its anchors.
  TwoAxisSlider& MakeSlider() {
    GameObject& pad = Target("Pad", Rect(100, 100, 400, 200)).gameObject();
    area = &Box("Area", Rect(0, 0, 400, 200), &pad);
    handle = &Target("Handle", Rect(), &area->gameObject()).rectTransform();
    handle->SetLayout({0, 0}, {0, 0}, {0, 0}, {40, 40}, {0.5f, 0.5f});
    auto& slider = pad.AddComponent<TwoAxisSlider>();
    slider.SetHandle(handle);
    Log<float, float>(slider.ValueChanged, "moved");
    return slider;
  }
  /// The handle's centre on the screen.
  Vector2 HandleCentre() const {
    auto corners = handle->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  ui::RectTransform* area = nullptr;
  ui::RectTransform* handle = nullptr;
};

TEST(HalfEvenRounding, OnlyExactHalvesGoToTheEvenNeighbour) {
  const std::pair<float, float> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {-0.5f, 0},
                                           {1.5f, 2}, {2.6f, 3}, {-2.6f, -3}, {2.4f, 2},   {7, 7},    {-1.4f, -1}};
  for (auto [value, rounded] : cases) EXPECT_EQ(RoundHalfToEven(value), rounded) << value;
  EXPECT_TRUE(std::isnan(RoundHalfToEven(std::numeric_limits<float>::quiet_NaN())));
}

TEST_F(TwoAxisSliderTest, ValuesClampRoundAndMoveTheHandleAndReportOnlyRealChanges) {
  TwoAxisSlider& slider = MakeSlider();
  // A fresh slider sits at the top right.
  EXPECT_EQ(slider.X(), 1);
  EXPECT_EQ(slider.Y(), 1);
  EXPECT_EQ(handle->anchorMin(), Vector2(1, 1));
  EXPECT_EQ(handle->anchorMax(), Vector2(1, 1));

  slider.SetX(0.25f);
  slider.SetY(-3);     // clamped to the minimum
  slider.SetY(0);      // the same once clamped: no change, no event
  slider.SetX(0.25f);  // no change
  slider.SetX(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(journal, (std::vector<std::string>{"moved 0.250000 1.000000", "moved 0.250000 0.000000"}));
  EXPECT_EQ(handle->anchorMin(), Vector2(0.25f, 0));
  EXPECT_EQ(handle->rect().size(), Vector2(40, 40));

  slider.SetX(0.75f, false);  // moves the handle without a word
  EXPECT_EQ(handle->anchorMin().x, 0.75f);
  EXPECT_EQ(journal.size(), 2u);

  // A new range re-applies the stored values and tells of the one it moved.
  slider.SetMinimum(0.5f);
  EXPECT_EQ(slider.Y(), 0.5f);
  EXPECT_EQ(slider.X(), 0.75f);
  EXPECT_EQ(journal.back(), "moved 0.750000 0.500000");
  EXPECT_FLOAT_EQ(slider.NormalizedX(), 0.5f);
  EXPECT_FLOAT_EQ(slider.StepSize(), 0.05f);

  // Whole numbers: halves go to the even neighbour.
  slider.SetMinimum(-10);
  slider.SetMaximum(10);
  slider.SetIntegerValues(true);
  EXPECT_EQ(slider.StepSize(), 1);
  const std::pair<float, float> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {6.7f, 7}};
  for (auto [value, stored] : cases) {
    slider.SetX(value);
    EXPECT_EQ(slider.X(), stored) << value;
  }
  EXPECT_FLOAT_EQ(handle->anchorMin().x, 17.0f / 20);
}

TEST_F(TwoAxisSliderTest, AnEmptyRangeReadsZeroAndStoresItsMinimum) {
  TwoAxisSlider& slider = MakeSlider();
  slider.SetMinimum(3);
  slider.SetMaximum(3);
  EXPECT_EQ(slider.X(), 3);
  EXPECT_EQ(slider.NormalizedX(), 0);
  EXPECT_EQ(slider.NormalizedY(), 0);
  EXPECT_EQ(handle->anchorMin(), Vector2(0, 0));
  slider.SetNormalizedX(0.7f);
  EXPECT_EQ(slider.X(), 3);
}

TEST_F(TwoAxisSliderTest, APressBesideTheHandleJumpsToItAndOneOnTheHandleKeepsTheValues) {
  TwoAxisSlider& slider = MakeSlider();
  Frames(1);
  // The handle jumps to a quarter across and a quarter up: x changes first (with the old y), then y.
  Down({200, 150});
  EXPECT_EQ(journal, (std::vector<std::string>{"moved 0.250000 1.000000", "moved 0.250000 0.250000"}));
  EXPECT_EQ(HandleCentre(), Vector2(200, 150));
  // Dragging follows the finger from the first movement.
  Move({240, 150});
  EXPECT_FLOAT_EQ(slider.X(), 0.35f);
  Up({240, 150});

  // Taken at its centre, the handle keeps its values and then moves by the finger's movement.
  journal.clear();
  const Vector2 centre = HandleCentre();
  Down(centre);
  EXPECT_TRUE(journal.empty());
  Move(centre + Vector2(-40, 20));
  Up(centre + Vector2(-40, 20));
  EXPECT_FLOAT_EQ(slider.X(), 0.25f);
  EXPECT_FLOAT_EQ(slider.Y(), 0.35f);

  // Taken off centre, the grab's height counts the other way: 6 above the centre moves it 12 up at once.
  const Vector2 grab = HandleCentre() + Vector2(5, 6);
  Down(grab);
  Move(grab + Vector2(40, 0));
  Up(grab + Vector2(40, 0));
  EXPECT_FLOAT_EQ(slider.X(), 0.35f);
  EXPECT_FLOAT_EQ(slider.Y(), 0.35f + 12.0f / 200);
}

TEST_F(TwoAxisSliderTest, TheRightButtonAndAnUnusableSliderAreIgnored) {
  TwoAxisSlider& slider = MakeSlider();
  Frames(1);
  RightClick({200, 150});
  slider.SetInteractable(false);
  Tap({200, 150});
  slider.SetInteractable(true);
  slider.SetEnabled(false);
  Tap({200, 150});
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(slider.X(), 1);
  slider.SetEnabled(true);
  Tap({200, 150});
  EXPECT_EQ(slider.X(), 0.25f);
}

TEST_F(TwoAxisSliderTest, AFlatAreaMovesOnlyAcross) {
  TwoAxisSlider& slider = MakeSlider();
  area->SetSizeDelta({400, 0});
  Frames(1);
  Tap({300, 150});
  EXPECT_FLOAT_EQ(slider.X(), 0.5f);
  EXPECT_EQ(slider.Y(), 1);
  EXPECT_TRUE(std::isfinite(handle->localPosition().y));
}

}  // namespace
