// The scroll position counted in items: drags with a rubber band, coasting, the snap, and scrolls to an item,
// on a real viewport driven by a finger.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/controls/button.h"
#include "support/log_guard.h"
#include "ui_controls/pager_fixture.h"
#include "ui_controls/scrolling/inertial_scroll_position.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::Recorder;
using fallwise::testing::UIEventTest;
using Movement = InertialScrollPosition::MovementType;

namespace {

class InertialScrollTest : public UIEventTest {
 protected:
  /// A viewport 400 wide and 1000 high at (100, 400), over which drags are measured; ten items unless told.
  InertialScrollPosition& Make(Movement movement, int items = 10) {
    ui::RawImage& view = Target("Viewport", Rect(100, 400, 400, 1000));
    scroller = &view.gameObject().AddComponent<InertialScrollPosition>();
    scroller->viewport = &view.rectTransform();
    scroller->movementType = movement;
    scroller->SetItemCount(items);
    positions.Listen(scroller->OnPositionChanged);
    selected.Listen(scroller->OnItemSelected);
    Frames(1);
    return *scroller;
  }
  /// Puts a finger down at `from` and takes it past the drag threshold, so that the drag is measured from
  /// `from` + (0, -11) onwards.
  void Grab(Vector2 from) {
    Down(from);
    Move(from + Vector2(0, -11));
  }
  /// Runs frames until no scroll-to runs and nothing coasts, at most `limit`.
  void Settle(int limit = 1200) {
    for (int i = 0; i < limit && (scroller->isAutoScrolling || scroller->velocity != 0); ++i) Frames(1);
  }
  std::vector<int> Selected() const {
    std::vector<int> out;
    for (const auto& call : selected.calls) out.push_back(std::get<0>(call));
    return out;
  }

  InertialScrollPosition* scroller = nullptr;
  Recorder<float> positions;
  Recorder<int> selected;
};

}  // namespace

TEST_F(InertialScrollTest, DraggingPastTheStartStretchesARubberBandThatPullsBack) {
  Make(Movement::Elastic);
  Grab({300, 900});
  Move({300, 389});  // half a viewport down: half an item before the first
  EXPECT_NEAR(scroller->position(), -(1 - 1 / 1.275f), 1e-5f);
  EXPECT_NEAR(scroller->position(), -0.2157f, 1e-4f);
  Up({300, 389});
  Frames(3);
  EXPECT_GT(scroller->position(), -0.2157f);
  // The spring brings it back exactly, and the list settles on its first item.
  Frames(120);
  Settle();
  EXPECT_EQ(scroller->position(), 0);
  EXPECT_EQ(Selected(), std::vector<int>{0});
}

TEST_F(InertialScrollTest, AClampedPositionNeverLeavesTheItems) {
  // Flung down from item 1, and up from item 8, by most of the viewport.
  for (const float travel : {-800.0f, 800.0f}) {
    UIEventTest::TearDown();
    UIEventTest::SetUp();
    positions = {};
    Make(Movement::Clamped);
    scroller->SetPosition(travel < 0 ? 1.0f : 8.0f);
    const Vector2 from(300, travel < 0 ? 1300 : 500);
    const Vector2 step(0, travel < 0 ? -11 : 11);
    Down(from);
    Move(from + step);
    for (int i = 1; i <= 6; ++i) Move(from + step + Vector2(0, travel * static_cast<float>(i) / 6));
    Up(from + step + Vector2(0, travel));
    Settle();
    ASSERT_GT(positions.count(), 6);
    for (const auto& call : positions.calls) {
      EXPECT_GE(std::get<0>(call), 0);
      EXPECT_LE(std::get<0>(call), 9);
    }
    EXPECT_EQ(scroller->position(), travel < 0 ? 0 : 9);
  }
}

TEST_F(InertialScrollTest, AFlungPositionCoastsSlowsAndSnapsOntoAWholeItem) {
  Make(Movement::Elastic, 100);
  Grab({300, 500});
  for (int i = 1; i <= 6; ++i) Move({300, 489.0f + 100 * i});
  Up({300, 1089});
  const float released = scroller->position();
  EXPECT_GT(scroller->velocity, 1);
  Frames(10);
  EXPECT_GT(scroller->position(), released);  // it coasts on
  Settle();
  const float rest = scroller->position();
  EXPECT_EQ(rest, std::round(rest));
  EXPECT_EQ(Selected(), std::vector<int>{static_cast<int>(rest)});
}

TEST_F(InertialScrollTest, SlowCoastingStartsAShortScrollToTheNearestItem) {
  Make(Movement::Elastic);
  scroller->SetPosition(2.3f);
  scroller->velocity = 0.4f;
  Frames(1);
  EXPECT_TRUE(scroller->isAutoScrolling);
  EXPECT_FLOAT_EQ(scroller->autoScrollDuration, 0.3f);
  EXPECT_FLOAT_EQ(scroller->autoScrollTarget, 2);
  EXPECT_EQ(scroller->velocity, 0);
  Frames(17);  // 0.283 s: not quite there
  EXPECT_TRUE(Selected().empty());
  EXPECT_GT(scroller->position(), 2);
  Frames(2);
  EXPECT_EQ(Selected(), std::vector<int>{2});
  EXPECT_FLOAT_EQ(scroller->position(), 2);
}

TEST_F(InertialScrollTest, AnUnrestrictedListScrollsTheShortWayRound) {
  Make(Movement::Unrestricted);
  scroller->SetPosition(9.2f);
  scroller->ScrollToItem(0, 0.3f);
  EXPECT_FLOAT_EQ(scroller->autoScrollTarget, 10);
  Settle();
  EXPECT_FLOAT_EQ(scroller->position(), 10);
  EXPECT_EQ(Selected(), std::vector<int>{0});

  // Wrapping and the nearest equivalent, both ways round and across several turns.
  struct Case {
    float now;
    int index;
    float nearest;
  };
  const Case cases[] = {{9.2f, 0, 10}, {0.5f, 9, -1}, {-3.0f, 8, -2}, {23.0f, 1, 21}, {4.0f, 6, 6}};
  for (const Case& c : cases) {
    scroller->SetPosition(c.now);
    EXPECT_FLOAT_EQ(scroller->NearestEquivalentPosition(c.index), c.nearest) << c.now << " to " << c.index;
  }
  const std::pair<float, float> wraps[] = {{-1, 9}, {-0.5f, 9.5f}, {12.5f, 2.5f}, {-11, 9}, {9, 9}};
  for (auto [p, wrapped] : wraps) EXPECT_FLOAT_EQ(InertialScrollPosition::WrapPosition(p, 10), wrapped) << p;
}

TEST_F(InertialScrollTest, AScrollOfNoDurationEndsAtTheFirstUpdateAfterItsFrame) {
  Make(Movement::Elastic);
  // Started between frames: the next frame's Update ends it.
  scroller->ScrollToItem(3, 0);
  Frames(1);
  EXPECT_FALSE(scroller->isAutoScrolling);
  EXPECT_EQ(scroller->position(), 3);
  EXPECT_EQ(Selected(), std::vector<int>{3});

  // Started by a tap, before the frame's Update: that Update sees no time pass, the next one ends it.
  auto& button = Target("Go", Rect(600, 100, 100, 100)).gameObject().AddComponent<ui::Button>();
  button.onClick.AddListener(Action<>(
      nullptr, [this] { scroller->ScrollToItem(7, 0); }, 1));
  Frames(1);  // drawn once, so that it takes taps
  Down({650, 150});
  Up({650, 150});
  EXPECT_TRUE(scroller->isAutoScrolling);
  EXPECT_EQ(scroller->position(), 3);
  Frames(1);
  EXPECT_EQ(scroller->position(), 7);
  EXPECT_EQ(Selected(), (std::vector<int>{3, 7}));
}

TEST_F(InertialScrollTest, WithNoItemsOrNoViewportNothingScrollsAndNothingGoesNaN) {
  Make(Movement::Elastic, 0);
  scroller->ScrollToItem(4, 0.3f);
  EXPECT_FALSE(scroller->isAutoScrolling);
  scroller->velocity = 0.3f;  // slow coasting would snap, but there is nothing to snap to
  Frames(5);
  EXPECT_FALSE(scroller->isAutoScrolling);
  Grab({300, 900});
  Move({300, 600});
  Up({300, 600});
  Frames(600);
  EXPECT_EQ(scroller->position(), 0);
  EXPECT_TRUE(Selected().empty());

  // A viewport of no height measures no drag.
  UIEventTest::TearDown();
  UIEventTest::SetUp();
  positions = {};
  Make(Movement::Elastic);
  scroller->viewport->SetSizeDelta({400, 0});
  scroller->viewport = &Box("Flat", Rect(100, 400, 400, 0));
  Grab({300, 900});
  Move({300, 600});
  Up({300, 600});
  Frames(30);
  for (const auto& call : positions.calls) EXPECT_TRUE(std::isfinite(std::get<0>(call)));
  EXPECT_EQ(scroller->position(), 0);
}

TEST_F(InertialScrollTest, AHorizontalDragToTheLeftMovesOnAndTheSensitivityScalesIt) {
  Make(Movement::Elastic);
  scroller->direction = InertialScrollPosition::ScrollDirection::Horizontal;
  scroller->scrollSensitivity = 4;
  scroller->inertia = false;
  Down({450, 900});
  Move({439, 900});
  Move({339, 900});  // a quarter of the width to the left: one item at sensitivity 4
  EXPECT_FLOAT_EQ(scroller->position(), 1);
  Up({339, 900});
  Frames(5);
  EXPECT_FLOAT_EQ(scroller->position(), 1);  // without inertia it stays
}
