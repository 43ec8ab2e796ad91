// The shine band and its controller, the press scale effect and the pointer tilt.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_backend.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_event_fixture.h"
#include "ui_graphics/motion/pointer_tilt_effect.h"
#include "ui_graphics/motion/press_scale_effect.h"
#include "ui_graphics/shine/shine_band_controller.h"
#include "ui_graphics/shine/shine_band_graphic.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::UIEventTest;

namespace {

class ShineAndMotionTest : public UIEventTest {
 protected:
  /// A 300 x 100 image with a shine band, centred on its pivot.
  ShineBandController& Shiny() {
    ui::RectTransform& rect = Box("Shiny", Rect(0, 0, 0, 0));
    rect.SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}, {0.5f, 0.5f});
    rect.gameObject().AddComponent<ui::Image>().SetType(ui::Image::Type::Sliced);
    return rect.gameObject().AddComponent<ShineBandController>();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    UIEventTest::TearDown();
  }
};

}  // namespace

TEST_F(ShineAndMotionTest, TheBandIsClippedToTheImageAndShowsOnlyBetweenItsEnds) {
  ShineBandController& shine = Shiny();
  GameObject* mask = shine.maskObject();
  ASSERT_NE(mask, nullptr);
  ASSERT_NE(shine.band(), nullptr);
  EXPECT_EQ(&mask->transform(), &shine.transform().GetChild(0));
  EXPECT_FALSE(mask->GetComponent<ui::Mask>()->showMaskGraphic());
  EXPECT_EQ(mask->GetComponent<ui::Image>()->type(), ui::Image::Type::Sliced);
  EXPECT_FALSE(mask->activeSelf());  // offset -1 at first: hidden
  EXPECT_EQ(shine.band()->BandWidth(), 0.5f);

  const struct {
    float offset;
    bool shown;
  } cases[] = {{0, true}, {0.999f, true}, {1, false}, {-1, false}, {-0.999f, true}, {1.5f, false}};
  for (const auto& c : cases) {
    shine.SetOffset(c.offset);
    EXPECT_EQ(mask->activeSelf(), c.shown) << c.offset;
    EXPECT_EQ(shine.band()->BandOffset(), c.offset);
  }

  // A second set-up makes nothing new.
  shine.Awake();
  EXPECT_EQ(shine.maskObject(), mask);
  EXPECT_EQ(shine.transform().childCount(), 1);
}

TEST_F(ShineAndMotionTest, TheBandFadesInFromItsEdgesAroundItsCentreLine) {
  ShineBandController& shine = Shiny();
  shine.SetOffset(0);
  Frames(1);
  const auto& v = shine.band()->canvasRenderer().vertices();
  ASSERT_EQ(v.size(), 8u);
  // Centre line on the rect's (y 0); outer edges 25 above and below, solid core 6.25 either way.
  const float rows[] = {-25, -6.25f, 6.25f, 25};
  const uint8_t alpha[] = {0, 255, 255, 0};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_NEAR(v[i].position.y, rows[i / 2], 1e-4f) << i;
    EXPECT_EQ(v[i].color.a, alpha[i / 2]) << i;
    EXPECT_NEAR(v[i].position.x, i % 2 == 0 ? -200 : 200, 1e-4f) << i;  // 50 past each side
  }
  // Half way up: the centre line moves 2 x 100 x 0.5.
  shine.SetOffset(0.5f);
  Frames(1);
  EXPECT_NEAR(v[0].position.y, 75, 1e-4f);
}

TEST_F(ShineAndMotionTest, APressGrowsAlongTheCurveOnRealTimeAndTheReleaseComesBackToRest) {
  GameObject& button = Box("Button", Rect(0, 0, 100, 100)).gameObject();
  button.transform().SetLocalScale({2, 2, 2});
  auto& press = button.AddComponent<PressScaleEffect>();
  press.scaleCurve = AnimationCurve::Linear(0, 1, 0.2f, 1.2f);
  EXPECT_TRUE(press.restScale == Vector3(2, 2, 2));
  ui::PointerEventData data(nullptr);
  Time::SetTimeScale(0);  // unscaled time drives it

  press.PressStarted(data);
  EXPECT_NEAR(button.transform().localScale().x, 1, 0.02f);  // the curve's scale, not a factor of the rest scale
  Frames(6);                                                 // 0.1 s
  EXPECT_NEAR(button.transform().localScale().x, 1.1f, 0.02f);
  // Let go half way: the way down starts from the curve's end.
  press.PressEnded(data);
  EXPECT_NEAR(button.transform().localScale().x, 1.2f, 0.02f);
  Frames(3);
  EXPECT_NEAR(button.transform().localScale().x, 1.15f, 0.02f);
  Frames(20);
  EXPECT_TRUE(button.transform().localScale() == Vector3(2, 2, 2));

  // A switched-off control does not grow.
  auto& selectable = button.AddComponent<ui::Button>();
  selectable.SetInteractable(false);
  press.PressStarted(data);
  Frames(3);
  EXPECT_TRUE(button.transform().localScale() == Vector3(2, 2, 2));

  // Disabling puts the rest scale back.
  selectable.SetInteractable(true);
  press.PressStarted(data);
  Frames(3);
  press.SetEnabled(false);
  EXPECT_TRUE(button.transform().localScale() == Vector3(2, 2, 2));
}

TEST_F(ShineAndMotionTest, TheTiltFollowsThePointerSmoothly) {
  GameObject& card = Box("Card", Rect(0, 0, 100, 100)).gameObject();
  auto& tilt = card.AddComponent<PointerTiltEffect>();
  InputBackend::MouseMove({1080, 960});  // the right edge, half way up
  Frames(1);
  const float first = tilt.smoothedPointer.x;
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 0.2f);
  Frames(120);
  EXPECT_NEAR(tilt.smoothedPointer.x, 1, 0.01f);
  EXPECT_NEAR(tilt.smoothedPointer.y, 0, 0.01f);
  const Vector3 euler = card.transform().localEulerAngles();
  EXPECT_NEAR(euler.y, 5, 0.1f);
  EXPECT_NEAR(euler.x, 0, 0.1f);
}
