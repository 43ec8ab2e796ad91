// The immediate-mode layout controls answering a finger: a button's click, a toggle's flip, a slider's drag, a
// disabled control's deafness, and a scroll view that a travelling press scrolls instead of pressing.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world_fixture.h"
#include "engine/input/input_backend.h"
#include "engine/ui/gui.h"
#include "engine/ui/gui_layout.h"
#include "support/input_hook.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;

namespace {

/// An area at the top of the screen: a button, a toggle, a disabled button, a slider, then a scroll view of toggles.
class Panel final : public Behaviour {
 public:
  void OnGUI() override {
    GuiLayout::AreaScope area(Rect(0, 920, 1080, 1000));
    if (GuiLayout::Button("Go")) ++clicks;
    rects.clear();
    rects.push_back(GuiLayout::LastRect());
    flag = GuiLayout::Toggle(flag, "Flag");
    rects.push_back(GuiLayout::LastRect());
    Gui::SetEnabled(false);
    if (GuiLayout::Button("Off")) ++clicks;
    rects.push_back(GuiLayout::LastRect());
    Gui::SetEnabled(true);
    {
      GuiLayout::HorizontalScope row;
      GuiLayout::Label("Amount", {GuiLayout::Width(200)});
      amount = GuiLayout::HorizontalSlider(amount, 0, 10);
      rects.push_back(GuiLayout::LastRect());
    }
    GuiLayout::ScrollViewScope list(scroll, {GuiLayout::MaxHeight(200)});
    scroll = list.scrollPosition;
    for (int i = 0; i < 10; ++i) items[i] = GuiLayout::Toggle(items[i], "Item " + std::to_string(i));
    rects.push_back(GuiLayout::LastRect());
  }

  int clicks = 0;
  bool flag = false;
  float amount = 5;
  Vector2 scroll;
  bool items[10] = {};
  std::vector<Rect> rects;  ///< go, flag, off, slider, last item
};

class GuiLayoutTest : public fallwise::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    panel = &GameObject::Create("Panel").AddComponent<Panel>();
    Frames(2);
  }
  void Tap(Vector2 at) {
    InputBackend::FingerDown(1, at);
    Frames(1);
    InputBackend::FingerUp(1, at);
    Frames(1);
  }
  Vector2 Centre(int rect) const { return panel->rects[static_cast<size_t>(rect)].center(); }

  Panel* panel = nullptr;
  fallwise::testing::InputHook input;
};

TEST_F(GuiLayoutTest, ControlsFlowDownTheAreaAndAnswerTaps) {
  EXPECT_GT(Centre(0).y, Centre(1).y);  // the button above the toggle, in screen pixels from the bottom
  Tap(Centre(0));
  EXPECT_EQ(panel->clicks, 1);
  Tap(Centre(1));
  EXPECT_TRUE(panel->flag);
  Tap(Centre(1));
  EXPECT_FALSE(panel->flag);
  Tap(Centre(2));  // disabled
  EXPECT_EQ(panel->clicks, 1);
  // A press that lifts elsewhere clicks nothing.
  InputBackend::FingerDown(1, Centre(0));
  Frames(1);
  InputBackend::FingerUp(1, Centre(0) + Vector2(0, 400));
  Frames(1);
  EXPECT_EQ(panel->clicks, 1);
}

TEST_F(GuiLayoutTest, ASliderInARowTakesTheRestOfItAndFollowsTheFinger) {
  const Rect slider = panel->rects[3];
  EXPECT_NEAR(slider.xMax(), 1060, 1);  // to the area's margin
  InputBackend::FingerDown(1, slider.center());
  Frames(1);
  InputBackend::FingerMove(1, {slider.x + 2, slider.center().y});
  Frames(1);
  EXPECT_EQ(panel->amount, 0);
  InputBackend::FingerMove(1, {slider.xMax() + 300, slider.center().y});
  Frames(1);
  EXPECT_EQ(panel->amount, 10);
  InputBackend::FingerUp(1, {slider.xMax() + 300, slider.center().y});
  Frames(1);
  EXPECT_EQ(panel->amount, 10);
}

TEST_F(GuiLayoutTest, APressThatTravelsInsideAScrollViewScrollsItAndTicksNothing) {
  const Rect last = panel->rects[4];
  const Vector2 start(200, Centre(4).y + 9 * 72);  // the first item, near the top of the view
  InputBackend::FingerDown(1, start);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    InputBackend::FingerMove(1, start + Vector2(0, 15.0f * i));
    Frames(1);
  }
  InputBackend::FingerUp(1, start + Vector2(0, 150));
  Frames(1);
  EXPECT_GT(panel->scroll.y, 100);
  for (bool item : panel->items) EXPECT_FALSE(item);
  // Scrolled, the last item has come up by as much.
  EXPECT_NEAR(panel->rects[4].y - last.y, panel->scroll.y, 1);
}

}  // namespace
