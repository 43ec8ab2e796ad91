// Pagers driven by code, buttons and real drags: where the content goes, which page is current, and the three
// events.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "support/log_guard.h"
#include "ui_controls/pager_fixture.h"
#include "ui_controls/pages/horizontal_page_snap.h"
#include "ui_controls/pages/vertical_page_snap.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::PagerTest;

namespace {

// Builds a pager with pages of a known size, sets its options while its view is still inactive,
// wakes it, and then moves it by code, buttons or simulated drags. Settle waits for the glide to
// finish, after which the content's position, the current page and the recorded calls of the three
// events are compared. The content moves against the page order, so page n is shown with the
// content at minus n page distances. Vertical pagers follow the same path, with pages stacked
// upwards.
class HorizontalPagerTest : public PagerTest {
 protected:
  HorizontalPageSnap& Make(int pages = 5, float width = 320) {
    HorizontalPageSnap& pager = MakePager<HorizontalPageSnap>({width, 400}, pages);
    this->pager = &pager;
    return pager;
  }
  void Wake() {
    viewObject->SetActive(true);
    Frames(1);
  }
  HorizontalPageSnap* pager = nullptr;
};

}  // namespace

TEST_F(HorizontalPagerTest, SettingThePageAndLayingOutShowsItAtOnceWithOnePageChange) {
  // The width of 320.7 is cut to 320, so page 2 stands at 640 and not at 641.4.
  Make(5, 320.7f);
  Wake();
  // Pages stand a truncated panel width apart.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Page(i).GetComponent<ui::RectTransform>()->anchoredPosition(), Vector2(320.0f * i, 0));
  EXPECT_FLOAT_EQ(pager->pageDistance, 320);
  pager->SetCurrentPage(2);
  // UpdateLayout puts the content in place directly: nothing glides, so neither the start nor the
  // end event is raised.
  pager->UpdateLayout();
  EXPECT_FLOAT_EQ(ContentX(), -640);
  EXPECT_EQ(pager->GetCurrentPage(), 2);
  Frames(10);
  EXPECT_FLOAT_EQ(ContentX(), -640);
  EXPECT_EQ(Pages(pageChanged), std::vector<int>{2});
  EXPECT_EQ(changeStart.count(), 0);
  EXPECT_EQ(changeEnd.count(), 0);
  // Pages outside the content, and the current page, are ignored.
  pager->SetCurrentPage(5);
  pager->SetCurrentPage(-1);
  pager->SetCurrentPage(2);
  EXPECT_EQ(Pages(pageChanged), std::vector<int>{2});
}

TEST_F(HorizontalPagerTest, JumpingGlidesOntoThePageAlsoWhilePausedAndRaisesEachEventOnce) {
  Make();
  Wake();
  Time::SetTimeScale(0);  // the horizontal glide runs on unscaled time
  // The start event and the page change come inside this call, before any frame; the end event
  // waits until the glide arrives.
  pager->JumpToPage(3);
  EXPECT_EQ(changeStart.count(), 1);
  EXPECT_EQ(Pages(pageChanged), std::vector<int>{3});
  Frames(2);
  EXPECT_LT(ContentX(), 0);
  EXPECT_GT(ContentX(), -960);
  Settle(*pager);
  // The glide has to finish while the scale is still 0, or the test would not show that it ignores
  // the pause. The scale is global, so it is put back before the checks.
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(ContentX(), -960);
  EXPECT_EQ(Pages(changeEnd), std::vector<int>{3});
  EXPECT_EQ(Pages(pageChanged), std::vector<int>{3});  // none while gliding

  // The current page again: a fresh move to where it stands.
  pager->JumpToPage(3);
  Settle(*pager);
  EXPECT_EQ(Pages(pageChanged), (std::vector<int>{3, 3}));
  EXPECT_EQ(Pages(changeEnd), (std::vector<int>{3, 3}));
  EXPECT_EQ(changeStart.count(), 2);

  // Pages out of range change nothing.
  pager->JumpToPage(5);
  pager->JumpToPage(-1);
  Frames(5);
  EXPECT_EQ(pageChanged.count(), 2);
  EXPECT_EQ(changeStart.count(), 2);
  EXPECT_FALSE(pager->isSnapping);
}

TEST_F(HorizontalPagerTest, TheNextAndPreviousButtonsTurnPagesAndGreyOutAtTheEnds) {
  Make(3);
  ui::RawImage& previous = Target("Previous", Rect(100, 400, 100, 100));
  ui::RawImage& next = Target("Next", Rect(320, 400, 100, 100));
  auto& previousButton = previous.gameObject().AddComponent<ui::Button>();
  auto& nextButton = next.gameObject().AddComponent<ui::Button>();
  pager->previousButton = &previous.gameObject();
  pager->nextButton = &next.gameObject();
  Wake();
  EXPECT_FALSE(previousButton.interactable());
  EXPECT_TRUE(nextButton.interactable());
  // Two taps reach the last page. The third falls on the greyed-out button and raises nothing,
  // which is why the recorded pages are 1 and 2, then 1 from the previous button.
  for (int i = 0; i < 3; ++i) {
    Tap({370, 450});
    Settle(*pager);
  }
  EXPECT_EQ(pager->GetCurrentPage(), 2);
  EXPECT_FLOAT_EQ(ContentX(), -640);
  EXPECT_FALSE(nextButton.interactable());
  EXPECT_TRUE(previousButton.interactable());
  Tap({150, 450});
  Settle(*pager);
  EXPECT_EQ(pager->GetCurrentPage(), 1);
  EXPECT_FLOAT_EQ(ContentX(), -320);
  EXPECT_EQ(Pages(pageChanged), (std::vector<int>{1, 2, 1}));
}

TEST_F(HorizontalPagerTest, ADragEndsOnTheNearestPageAndAQuickSwipeTurnsOne) {
  struct Case {
    const char* what;
    bool swipe;
    int from;
    float pointer;  ///< Pointer travel along x; the content moves about that far, less the first step.
    int expected;
  };
  // Half a page is 160. A pointer travel of 170 moves the content less than that, because the
  // first step is lost, so without the swipe rule it falls back to page 0. A travel of 420 ends
  // nearest page 1, and 520 nearest page 2, where a swipe would turn just one page.
  const Case cases[] = {
      {"a short drag springs back", false, 0, -170, 0},
      {"a long drag goes to the nearest page", false, 0, -420, 1},
      {"a short swipe left turns to the next page", true, 0, -170, 1},
      {"a short swipe right turns to the previous page", true, 1, 170, 0},
      {"a drag of under the swipe distance springs back", true, 1, -70, 1},
      {"past a panel width the swipe rule stays out", true, 0, -520, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture has built a scene before the first case, so each round tears one down and makes
    // a fresh one. The event records are fixture members and carry over, so they are emptied by
    // hand.
    UIEventTest::TearDown();
    UIEventTest::SetUp();
    changeStart = {};
    pageChanged = {};
    changeEnd = {};
    Make();
    pager->swipeEnabled = c.swipe;
    pager->startPage = c.from;
    Wake();
    Drag({260, 800}, {c.pointer, 0});
    Settle(*pager);
    EXPECT_EQ(pager->GetCurrentPage(), c.expected);
    EXPECT_FLOAT_EQ(ContentX(), -320.0f * c.expected);
    // A drag that springs back still counts as a move, with one start and one end that names the
    // page it began on.
    EXPECT_EQ(changeStart.count(), 1);
    EXPECT_EQ(Pages(changeEnd), std::vector<int>{c.expected});
  }
}

TEST_F(HorizontalPagerTest, AFlungContentCoastsAndIsSnappedOnceItSlows) {
  Make(5);
  scroll->inertia = true;
  Wake();
  Down({400, 800});
  // Six moves of 45 take the pointer 270 to the left, past the 160 at which page 1 becomes the
  // nearest.
  for (int i = 1; i <= 6; ++i) Move({400.0f - 45 * i, 800});
  Up({130, 800});
  EXPECT_GT(pager->GetCurrentPage(), 0);  // the page followed the content during the drag
  Settle(*pager);
  // The length of the coast is not pinned down, so the checks below compare with whichever page it
  // reached.
  const int page = pager->GetCurrentPage();
  EXPECT_GE(page, 1);
  EXPECT_FLOAT_EQ(ContentX(), -320.0f * page);
  EXPECT_EQ(Pages(changeEnd), std::vector<int>{page});
  EXPECT_EQ(pageChanged.calls.empty() ? -1 : std::get<0>(pageChanged.calls.back()), page);
  EXPECT_TRUE(scroll->velocity().Equals(Vector2::zero()));
}

TEST_F(HorizontalPagerTest, ThePageUnderAPositionRoundsHalvesToEven) {
  Make(5);
  Wake();
  // 160 / 320 = 0.5 goes to 0, 1.5 to 2, 2.5 to 2 and 3.5 to 4; rounding halves up would give 1,
  // 2, 3 and 4. The last, 330 / 320 = 1.03, is no tie.
  const std::pair<float, int> cases[] = {{-160, 0}, {-480, 2}, {-800, 2}, {-1120, 4}, {-330, 1}};
  for (auto [x, page] : cases) {
    content->SetLocalPosition({x, 0, 0});
    EXPECT_EQ(pager->UpdatePageFromPosition(), page) << x;
  }
}

TEST_F(HorizontalPagerTest, ASpacingOfZeroPutsPagesThreePanelsApart) {
  Make(3);
  // Zero does not put the pages on top of each other: they stand 3 x 320 = 960 apart, so page 2
  // needs the content at -1920.
  pager->pageSpacing = 0;
  Wake();
  EXPECT_EQ(Page(1).GetComponent<ui::RectTransform>()->anchoredPosition(), Vector2(960, 0));
  EXPECT_EQ(Page(2).GetComponent<ui::RectTransform>()->anchoredPosition(), Vector2(1920, 0));
  pager->JumpToPage(2);
  Settle(*pager);
  EXPECT_FLOAT_EQ(ContentX(), -1920);
}

TEST_F(HorizontalPagerTest, RemovingAndAddingPagesKeepsTheCurrentPageInRange) {
  Make(3);
  Wake();
  pager->JumpToPage(2);
  Settle(*pager);
  EXPECT_EQ(pager->RemovePage(7), nullptr);
  // This page is both the last and the current one, so the current page falls back to 1 and the
  // content stands at -320 without a glide. The page is detached, not destroyed, and can be added
  // again below.
  GameObject* removed = pager->RemovePage(2);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(removed->name(), "Page 2");
  EXPECT_EQ(pager->pageCount, 2);
  EXPECT_EQ(pager->GetCurrentPage(), 1);
  EXPECT_FLOAT_EQ(ContentX(), -320);
  EXPECT_EQ(pager->GetCurrentPageTransform(), &Page(1).transform());

  pager->AddPage(*removed);
  EXPECT_EQ(pager->pageCount, 3);
  EXPECT_EQ(removed->GetComponent<ui::RectTransform>()->anchoredPosition(), Vector2(640, 0));

  std::vector<GameObject*> all = pager->RemoveAllPages();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->name(), "Page 0");
  EXPECT_EQ(all[1]->name(), "Page 1");
  EXPECT_EQ(all[2]->name(), "Page 2");
  EXPECT_EQ(all[2]->transform().parent(), nullptr);
  EXPECT_EQ(pager->pageCount, 0);
  EXPECT_EQ(pager->GetCurrentPage(), 0);
  EXPECT_EQ(pager->GetCurrentPageTransform(), nullptr);

  // With one page the content stays where the layout put it.
  pager->AddPage(*all[2]);
  EXPECT_EQ(pager->pageCount, 1);
  EXPECT_FLOAT_EQ(ContentX(), 0);
  Frames(5);
  EXPECT_FLOAT_EQ(ContentX(), 0);
}

TEST_F(HorizontalPagerTest, APanelOfNoSizeLeavesEveryPositionAndPageFinite) {
  Make(3, 0);
  // Dividing a position or this area's width by a page distance of 0 would give infinity or NaN,
  // so the checks ask for finite positions and a page from 0 to 2.
  pager->visibilityArea = &Box("Area", Rect(0, 0, 300, 10));
  Wake();
  EXPECT_FLOAT_EQ(pager->pageDistance, 0);
  pager->JumpToPage(2);
  Frames(10);
  pager->NextPage();
  Frames(10);
  EXPECT_TRUE(std::isfinite(ContentX()));
  EXPECT_TRUE(std::isfinite(ContentY()));
  EXPECT_GE(pager->GetCurrentPage(), 0);
  EXPECT_LT(pager->GetCurrentPage(), 3);
  EXPECT_TRUE(Page(pager->GetCurrentPage()).activeSelf());
}

TEST_F(HorizontalPagerTest, WithAVisibilityAreaOnlyThePagesNearTheCurrentOneAreActive) {
  Make(10);
  pager->visibilityArea = &Box("Area", Rect(0, 0, 960, 10));  // three pages fit
  Wake();
  auto active = [this] {
    std::string out;
    for (int i = 0; i < 10; ++i) out += Page(i).activeSelf() ? '1' : '0';
    return out;
  };
  // 960 / 320 = 3 pages fit: the current one and one on each side. Page 0 has no left neighbour,
  // so two are active.
  EXPECT_EQ(active(), "1100000000");
  pager->SetCurrentPage(5);
  // Pages 4 to 6 show, 3 and 7 are hidden, and pages further away keep their state.
  EXPECT_EQ(active(), "1100111000");
  // Pages 8 and 9 show and 7 is hidden, while 4 to 6 stay on from the move before.
  pager->SetCurrentPage(9);
  EXPECT_EQ(active(), "1100111011");
}

TEST_F(HorizontalPagerTest, PagesAreMadeFromPrefabsUnlessTheContentHasPagesAlready) {
  ui::RawImage& a = Target("Card A", Rect(0, 0, 50, 50));
  ui::RawImage& b = Target("Card B", Rect(0, 0, 50, 50));
  Make(0);
  pager->pageObjects = {&a.gameObject(), &b.gameObject()};
  Wake();
  ASSERT_EQ(content->childCount(), 2);
  EXPECT_EQ(Page(0).name(), "Card A(Clone)");
  EXPECT_EQ(Page(1).name(), "Card B(Clone)");
  EXPECT_EQ(pager->pageObjects[1].Get(), &Page(1));
  EXPECT_EQ(pager->pageCount, 2);
  EXPECT_EQ(Page(1).GetComponent<ui::RectTransform>()->anchoredPosition(), Vector2(320, 0));

  UIEventTest::TearDown();
  UIEventTest::SetUp();
  ui::RawImage& c = Target("Card C", Rect(0, 0, 50, 50));
  Make(2);
  pager->pageObjects = {&c.gameObject()};
  {
    // Pages already in the content win over the list: the conflict is reported and Card C is not
    // copied.
    ExpectLog conflict(PageSnapBase::kPrefabsAndChildrenError);
    Wake();
  }
  ASSERT_EQ(content->childCount(), 2);
  EXPECT_EQ(Page(0).name(), "Page 0");
  EXPECT_EQ(pager->pageCount, 2);
}

TEST_F(HorizontalPagerTest, APagerWithoutAScrollRectSaysSoAndStaysOff) {
  GameObject& lone = Box("Lone", Rect(0, 0, 100, 100)).gameObject();
  // The expectation has to stand before the component is added and the frames run, so that it is
  // there when the error is logged.
  ExpectLog missing(PageSnapBase::kNoScrollRectError);
  auto& pager = lone.AddComponent<HorizontalPageSnap>();
  Frames(2);
  EXPECT_FALSE(pager.enabled());
  pager.JumpToPage(0);
  pager.UpdateLayout();
  Frames(2);
}

class VerticalPagerTest : public PagerTest {};

TEST_F(VerticalPagerTest, PagesStackUpAndTheGlideStopsWhilePaused) {
  VerticalPageSnap& pager = MakePager<VerticalPageSnap>({300, 480.5f}, 3, true);
  pager.pageSpacing = 1.5f;
  viewObject->SetActive(true);
  Frames(1);
  // 480.5 x 1.5 would be 720.75; the pages stand at the whole number 720.
  EXPECT_EQ(Page(1).GetComponent<ui::RectTransform>()->anchoredPosition(), Vector2(0, 720));
  EXPECT_EQ(Page(2).GetComponent<ui::RectTransform>()->anchoredPosition(), Vector2(0, 1440));
  Time::SetTimeScale(0);
  pager.JumpToPage(1);
  // This glide runs on scaled time, unlike the horizontal one, so twenty frames at scale 0 move
  // nothing.
  Frames(20);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  Time::SetTimeScale(1);
  Settle(pager);
  EXPECT_FLOAT_EQ(ContentY(), -720);
  EXPECT_EQ(Pages(changeEnd), std::vector<int>{1});
}

TEST_F(VerticalPagerTest, AHalfUnitDragIsNoSwipeButAFingerDownTurnsToTheNextPage) {
  VerticalPageSnap& pager = MakePager<VerticalPageSnap>({300, 480}, 3, true);
  pager.swipeEnabled = true;
  viewObject->SetActive(true);
  Frames(1);
  Down({250, 800});
  // The first move only starts the drag; the second shifts the content by its 0.5, which is read
  // before Settle lets it glide back.
  Move({250, 780});
  Move({250, 779.5f});
  Up({250, 779.5f});
  EXPECT_FLOAT_EQ(pager.dragStart.y - ContentY(), 0.5f);
  Settle(pager);
  EXPECT_EQ(pager.GetCurrentPage(), 0);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  EXPECT_TRUE(pageChanged.calls.empty());

  // Pages stack upwards, so pulling the content down brings in the next one. 170 is under half of
  // 480, so it is the swipe rule that turns the page.
  Drag({250, 900}, {0, -170});
  Settle(pager);
  EXPECT_EQ(pager.GetCurrentPage(), 1);
  EXPECT_FLOAT_EQ(ContentY(), -480);
}
