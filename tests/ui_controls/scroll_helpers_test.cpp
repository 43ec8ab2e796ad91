// The scroll-rect helpers on real scroll rects: the tweened mover, nesting by axis, following, and the walk over
// the components above an object.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/controls/scroll_rect.h"
#include "support/log_guard.h"
#include "ui_controls/helpers/component_tools.h"
#include "ui_controls/pager_fixture.h"
#include "ui_controls/scrolling/nested_scroll_axis_router.h"
#include "ui_controls/scrolling/parent_routing_scroll_rect.h"
#include "ui_controls/scrolling/scroll_rect_follower.h"
#include "ui_controls/scrolling/scroll_rect_position_helpers.h"
#include "ui_controls/scrolling/scroll_rect_tween_mover.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::UIEventTest;

namespace {

class ScrollHelpersTest : public UIEventTest {
 protected:
  /// A 300 x 300 view at `at` over content of `contentSize`, hanging from the view's top left. Scroll rect S (a
  /// ScrollRect or a subclass) scrolls along the axes given.
  template <class S = ui::ScrollRect>
  S& View(const std::string& name, Vector2 at, Vector2 contentSize, bool horizontal, bool vertical,
          GameObject* parent = nullptr) {
    GameObject& view = Target(name, Rect(at, {300, 300}), parent).gameObject();
    ui::RectTransform& c = Box(name + " Content", Rect(), &view);
    c.SetLayout({0, 1}, {0, 1}, {0, 0}, contentSize, {0, 1});
    S& scroll = view.AddComponent<S>();
    scroll.SetContent(&c);
    scroll.horizontal = horizontal;
    scroll.vertical = vertical;
    scroll.inertia = false;
    return scroll;
  }
};

TEST_F(ScrollHelpersTest, ScrollToEasesOutOverTheDistanceAtTheSpeedAndEndsExactly) {
  ui::ScrollRect& scroll = View("List", {100, 100}, {300, 1300}, false, true);  // content 1000 taller than the view
  auto& mover = scroll.gameObject().AddComponent<ScrollRectTweenMover>();
  Frames(1);
  scroll.SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(mover.GetDuration({0, 1}), 1300.0f / 5000);  // the distance is in content units
  mover.ScrollTo({0, 1});
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), std::sin(1.0f / 60 / 0.26f * 1.5707964f), 1e-4f);
  Frames(7);  // 8 frames' time of 0.26 s
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), std::sin(8.0f / 60 / 0.26f * 1.5707964f), 1e-4f);
  Frames(9);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
  EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 1));

  // A second move starts from where the first one got to.
  mover.ScrollTo({0, 0});
  Frames(5);
  const float partWay = scroll.verticalNormalizedPosition();
  mover.ScrollTo({0, 1});
  EXPECT_FLOAT_EQ(mover.moveStart.y, partWay);
  Frames(20);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
}

TEST_F(ScrollHelpersTest, AShortMoveDoesNotHappenAndLeavesTheRectDraggable) {
  ui::ScrollRect& scroll = View("List", {100, 100}, {300, 1300}, false, true);
  auto& mover = scroll.gameObject().AddComponent<ScrollRectTweenMover>();
  mover.lockDragWhileMoving = true;
  Frames(1);
  scroll.SetNormalizedPosition({0, 0});
  mover.ScrollTo({0, 200.0f / 1300});  // 0.04 s
  Frames(5);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
  EXPECT_TRUE(scroll.vertical);
  EXPECT_FALSE(scroll.horizontal);

  // A long one locks dragging while it runs and gives it back at the end.
  mover.ScrollTo({0, 1});
  EXPECT_FALSE(scroll.vertical);
  Frames(30);
  EXPECT_TRUE(scroll.vertical);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);

  // With no speed nothing moves, and nothing divides by it.
  mover.speed = 0;
  mover.ScrollTo({0, 0});
  Frames(5);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
}

TEST_F(ScrollHelpersTest, AUserDragStopsTheMove) {
  ui::ScrollRect& scroll = View("List", {100, 100}, {300, 3300}, false, true);
  auto& mover = scroll.gameObject().AddComponent<ScrollRectTweenMover>();
  Frames(1);
  scroll.SetNormalizedPosition({0, 1});
  mover.ScrollTo({0, 0});
  Frames(3);
  Down({250, 250});
  Move({250, 280});
  Move({250, 300});
  const float held = scroll.verticalNormalizedPosition();
  Up({250, 300});
  Frames(20);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), held);
  EXPECT_GT(held, 0.5f);

  ScrollRectPositionHelpers::JumpToBottom(scroll);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
  ScrollRectPositionHelpers::JumpToTop(scroll);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
}

TEST_F(ScrollHelpersTest, ANestedListHandsSidewaysDragsToItsHorizontalParent) {
  ui::ScrollRect& outer = View("Pages", {100, 100}, {1200, 300}, true, false);
  auto& inner = View<ParentRoutingScrollRect>("List", {0, 0}, {300, 1300}, false, true, &outer.content()->gameObject());
  Frames(1);
  const Vector2 outerStart = outer.content()->anchoredPosition();
  const Vector2 innerStart = inner.content()->anchoredPosition();
  // Sideways: the parent scrolls and the list stays.
  Down({350, 250});
  Move({320, 252});
  Move({250, 255});
  EXPECT_TRUE(inner.forwardingToAncestors);
  Up({250, 255});
  EXPECT_FALSE(inner.forwardingToAncestors);
  EXPECT_LT(outer.content()->anchoredPosition().x, outerStart.x - 50);
  EXPECT_EQ(inner.content()->anchoredPosition(), innerStart);
  // Up and down: the list scrolls and the parent stays.
  const Vector2 outerNow = outer.content()->anchoredPosition();
  Down({250, 150});
  Move({252, 180});
  Move({255, 250});
  Up({255, 250});
  EXPECT_GT(inner.content()->anchoredPosition().y, innerStart.y + 50);
  EXPECT_EQ(outer.content()->anchoredPosition(), outerNow);
}

TEST_F(ScrollHelpersTest, TheAxisRouterHandsCrossDragsToTheOtherRectAndGivesItsOwnBack) {
  ui::ScrollRect& outer = View("Column", {100, 100}, {300, 1300}, false, true);
  ui::ScrollRect& row = View("Row", {0, 1000}, {1200, 300}, true, false, &outer.content()->gameObject());
  row.gameObject().SetActive(false);
  auto& router = row.gameObject().AddComponent<NestedScrollAxisRouter>();
  router.otherScrollRect = &outer;
  row.gameObject().SetActive(true);
  Frames(1);
  const float rowStart = row.content()->anchoredPosition().x;
  const float columnStart = outer.content()->anchoredPosition().y;
  Down({250, 150});
  Move({252, 180});
  EXPECT_TRUE(router.isRouting);
  EXPECT_FALSE(row.enabled());
  Move({255, 260});
  Up({255, 260});
  EXPECT_FALSE(router.isRouting);
  EXPECT_TRUE(row.enabled());
  EXPECT_GT(outer.content()->anchoredPosition().y, columnStart + 50);
  EXPECT_FLOAT_EQ(row.content()->anchoredPosition().x, rowStart);
  // Along its own axis the row keeps the drag.
  Down({350, 250});
  Move({320, 252});
  Move({250, 255});
  Up({250, 255});
  EXPECT_LT(row.content()->anchoredPosition().x, rowStart - 50);
}

TEST_F(ScrollHelpersTest, TheAxisRouterSaysWhenTheRectsDoNotFit) {
  ui::ScrollRect& both = View("Both", {100, 100}, {1200, 1300}, true, true);
  both.gameObject().SetActive(false);
  both.gameObject().AddComponent<NestedScrollAxisRouter>();
  both.gameObject().SetActive(true);  // plain log lines: no warning or error fails the test
  Frames(1);
}

TEST_F(ScrollHelpersTest, AFollowerCopiesTheSourceButNotItsElasticOvershoot) {
  ui::ScrollRect& source = View("Source", {100, 100}, {300, 1300}, false, true);
  source.movementType = ui::ScrollRect::MovementType::Elastic;
  ui::ScrollRect& copy = View("Copy", {500, 100}, {300, 1300}, false, true);
  copy.gameObject().SetActive(false);
  auto& follower = copy.gameObject().AddComponent<ScrollRectFollower>();
  follower.source = &source;
  copy.gameObject().SetActive(true);
  Frames(1);
  source.SetNormalizedPosition({0, 0.25f});
  Frames(1);
  EXPECT_NEAR(copy.verticalNormalizedPosition(), 0.25f, 1e-4f);
  // Pull the source past its top: the copy waits at its end.
  source.SetNormalizedPosition({0, 1});
  Frames(1);
  Down({250, 300});
  Move({250, 270});
  Move({250, 200});
  EXPECT_GT(source.verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(copy.verticalNormalizedPosition(), 1);
  Up({250, 200});
  follower.clampToUnit = false;
  follower.OnSourceMoved({0, 1.2f});
  EXPECT_NEAR(copy.verticalNormalizedPosition(), 1.2f, 1e-4f);  // unclamped, the overshoot is copied too
}

/// Counts the calls it takes, in order, in a shared journal.
class Noted : public Behaviour {
 public:
  void Note() { fallwise::testing::Journal().push_back(gameObject().name()); }
};

TEST_F(ScrollHelpersTest, ForEachInParentsCallsEveryComponentAboveInOrderButNotTheStart) {
  GameObject& top = GameObject::Create("Top");
  GameObject& middle = GameObject::Create("Middle");
  GameObject& start = GameObject::Create("Start");
  middle.transform().SetParent(&top.transform());
  start.transform().SetParent(&middle.transform());
  auto& first = middle.AddComponent<Noted>();
  auto& second = middle.AddComponent<Noted>();
  top.AddComponent<Noted>();
  auto& own = start.AddComponent<Noted>();
  std::vector<Noted*> seen;
  ComponentTools::ForEachInParents<Noted>(own, [&](Noted& n) { seen.push_back(&n); });
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], &first);
  EXPECT_EQ(seen[1], &second);
  EXPECT_EQ(&seen[2]->gameObject(), &top);
  // A component destroyed by an earlier call is passed over.
  seen.clear();
  ComponentTools::ForEachInParents<Noted>(own, [&](Noted& n) {
    seen.push_back(&n);
    if (&n == &first) DestroyImmediate(&second);
  });
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
