// The toggle strip that mirrors a pager's page, and the bridge that lets a scrollbar drive a pager, both used
// through real taps and drags.
#include <gtest/gtest.h>

#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/toggle.h"
#include "support/log_guard.h"
#include "ui_controls/pager_fixture.h"
#include "ui_controls/pages/horizontal_page_snap.h"
#include "ui_controls/pages/page_snap_pagination.h"
#include "ui_controls/pages/page_snap_scrollbar_bridge.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::PagerTest;

namespace {

class PageStripTest : public PagerTest {
 protected:
  /// A five-page pager 320 wide and, under it, a strip of `toggles` toggles 60 wide from x = 100, at y 400.
  PageSnapPagination& Make(int toggles = 5) {
    pager = &MakePager<HorizontalPageSnap>({320, 400}, 5);
    ui::RectTransform& dots = Box("Dots", Rect(100, 400, 400, 60));
    dots.gameObject().SetActive(false);
    for (int i = 0; i < toggles; ++i) {
      ui::RawImage& dot = Target("Dot " + std::to_string(i), Rect(70.0f * i, 0, 60, 60), &dots.gameObject());
      this->toggles.push_back(&dot.gameObject().AddComponent<ui::Toggle>());
    }
    strip = &dots.gameObject().AddComponent<PageSnapPagination>();
    strip->view = pager;
    return *strip;
  }
  /// The pager wakes first, as it stands first in a scene.
  void Wake() {
    viewObject->SetActive(true);
    strip->gameObject().SetActive(true);
    Frames(1);
  }
  /// Which toggles are on, in order.
  std::vector<bool> On() const {
    std::vector<bool> on;
    for (const ui::Toggle* t : toggles) on.push_back(t->isOn());
    return on;
  }
  static std::vector<bool> Only(int page) {
    std::vector<bool> on(5, false);
    on[static_cast<size_t>(page)] = true;
    return on;
  }

  HorizontalPageSnap* pager = nullptr;
  PageSnapPagination* strip = nullptr;
  std::vector<ui::Toggle*> toggles;
};

}  // namespace

TEST_F(PageStripTest, TheStripFollowsADragAndLeavesOnlyTheLandingPagesToggleOn) {
  Make();
  scroll->inertia = true;  // a pager follows its page while the content moves
  Wake();
  Settle(*pager);
  EXPECT_EQ(On(), Only(0));
  Down({410, 800});
  for (int i = 1; i <= 40; ++i) Move({410.0f - 24 * i, 800});
  Frames(10);
  Up({-550, 800});
  Settle(*pager);
  EXPECT_EQ(pager->GetCurrentPage(), 3);
  EXPECT_FLOAT_EQ(ContentX(), -960);
  EXPECT_EQ(On(), Only(3));
  EXPECT_EQ(strip->GetCurrentPage(), 3);
}

TEST_F(PageStripTest, TappingAToggleGlidesToItsPageWithOneStartAndOneEnd) {
  Make();
  Wake();
  Settle(*pager);  // the strip's first toggle sent the view to its page
  changeStart = {};
  changeEnd = {};
  Tap({100 + 4 * 70 + 30, 430});
  Settle(*pager);
  EXPECT_FLOAT_EQ(ContentX(), -1280);
  EXPECT_EQ(pager->GetCurrentPage(), 4);
  EXPECT_EQ(changeStart.count(), 1);
  EXPECT_EQ(Pages(changeEnd), std::vector<int>{4});
  EXPECT_EQ(On(), Only(4));
}

TEST_F(PageStripTest, AMoveStartedFromTheStripLeavesTheTogglesAloneUntilItEnds) {
  Make();
  Wake();
  strip->GoToPageFromToggle(2);
  EXPECT_TRUE(strip->isChangingByToggle);
  Frames(3);
  EXPECT_EQ(On(), Only(0));  // the view's page change did not move the strip
  Settle(*pager);
  EXPECT_FLOAT_EQ(ContentX(), -640);
  EXPECT_FALSE(strip->isChangingByToggle);

  // A click on a toggle that is already on changes nothing; one on an unknown toggle sends the view nowhere.
  strip->OnToggleClicked(toggles[0]);
  EXPECT_FALSE(strip->isChangingByToggle);
  strip->OnToggleClicked(nullptr);
  Frames(5);
  EXPECT_EQ(pager->GetCurrentPage(), 2);
}

TEST_F(PageStripTest, TheStripTakesTheToggleStripOverFromTheView) {
  Make();
  pager->toggleStrip = &toggles[0]->transform().parent()->gameObject();
  Wake();
  EXPECT_EQ(pager->toggleStrip, nullptr);
  pager->JumpToPage(1);
  Settle(*pager);
  EXPECT_EQ(On(), Only(1));
}

TEST_F(PageStripTest, AMissingViewOrAMiscountedStripIsReported) {
  {
    Make();
    strip->view = nullptr;
    ExpectLog error(PageSnapPagination::kNoViewError);
    Wake();
    strip->JumpToPage(2);  // does nothing
    EXPECT_EQ(strip->GetCurrentPage(), 0);
  }
  UIEventTest::TearDown();
  UIEventTest::SetUp();
  toggles.clear();
  {
    Make(6);
    ExpectLog warning(PageSnapPagination::kCountWarning);
    Wake();
  }
  // The sixth toggle stands for no page: the view ignores it.
  Tap({100 + 5 * 70 + 30, 430});
  Frames(30);
  EXPECT_EQ(pager->GetCurrentPage(), 0);
}

namespace {

class ScrollbarBridgeTest : public PagerTest {
 protected:
  /// A five-page pager 320 wide with a scrollbar 400 wide at (100, 300) whose handle covers a fifth of it.
  void Make() {
    pager = &MakePager<HorizontalPageSnap>({320, 400}, 5);
    ui::RawImage& track = Target("Bar", Rect(100, 300, 400, 60));
    ui::RectTransform& area = Box("Area", Rect(), &track.gameObject());
    area.SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    ui::RawImage& handle = Target("Handle", Rect(), &area.gameObject());
    handle.rectTransform().SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    bar = &track.gameObject().AddComponent<ui::Scrollbar>();
    bar->SetHandleRect(&handle.rectTransform());
    scroll->SetHorizontalScrollbar(bar);
    viewObject->SetActive(true);
    Frames(2);
  }
  HorizontalPageSnap* pager = nullptr;
  ui::Scrollbar* bar = nullptr;
};

}  // namespace

TEST_F(ScrollbarBridgeTest, LettingGoOfTheBarGlidesToThePageNearestWhereItLeftTheContent) {
  Make();
  ASSERT_NE(bar->gameObject().GetComponent<PageSnapScrollbarBridge>(), nullptr);
  const std::pair<float, int> cases[] = {{144, 2}, {-144 + 96, 1}, {-96, 0}};  // handle travel: 320 is the whole bar
  float at = 140;
  for (auto [travel, page] : cases) {
    SCOPED_TRACE(page);
    changeStart = {};
    changeEnd = {};
    Down({at, 330});
    EXPECT_EQ(changeStart.count(), 1);
    Move({at, 330.5f});  // the bar takes hold of its handle at the first move
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) Move({at + travel * static_cast<float>(i) / steps, 330});
    EXPECT_FALSE(pager->isSnapping);  // held: the glide waits
    at += travel;
    Up({at, 330});
    Settle(*pager);
    EXPECT_EQ(pager->GetCurrentPage(), page);
    EXPECT_FLOAT_EQ(ContentX(), -320.0f * page);
    EXPECT_EQ(Pages(changeEnd), std::vector<int>{page});
    EXPECT_EQ(changeStart.count(), 1);
    at = 140 + 80.0f * page;  // the handle's centre on the page the pager came to
  }
}
