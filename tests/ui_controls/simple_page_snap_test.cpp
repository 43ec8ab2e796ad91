// The light pager on a laid-out row or column: its pages, its glide, the quick swipe that jumps a view of items,
// the buttons and the scrollbar steps, driven by real taps and drags.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "support/log_guard.h"
#include "ui_controls/pager_fixture.h"
#include "ui_controls/pages/page_snap_scrollbar_bridge.h"
#include "ui_controls/pages/simple_page_snap.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::PagerTest;
using fallwise::testing::Recorder;

namespace {

// Drives a light pager over a laid-out row or column and checks its page sums, glides, swipes,
// buttons and scrollbar. `Make` builds the view switched off, a test adds buttons or a scrollbar,
// and `Wake` then lets the layout and the pager settle before anything is measured. Page reports
// collect in `pages`, while the pager's own fields and the content's position show where a glide
// ends. Pages stand one item apart, so n items shown p at a time give n - p + 1 pages.
class SimplePagerTest : public PagerTest {
 protected:
  /// A 400 x 300 view at (100, 600) over a row (or a column) of `items` boxes laid out by the content, which
  /// fits itself to them. Inactive until Wake.
  SimplePageSnap& Make(int items, int perPage, bool vertical = false, Vector2 size = {400, 300}) {
    ui::RawImage& view = Target("Pager", Rect({100, 600}, size));
    viewObject = &view.gameObject();
    // Off until `Wake`, so the page size, direction and buttons set after the components are added
    // are in place when the pager first runs.
    viewObject->SetActive(false);
    content = &Box("Content", Rect(), viewObject);
    if (vertical)
      content->SetLayout({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    else
      content->SetLayout({0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f});
    ui::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (vertical)
      group = &content->gameObject().AddComponent<ui::VerticalLayoutGroup>();
    else
      group = &content->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    auto& fitter = content->gameObject().AddComponent<ui::ContentSizeFitter>();
    if (vertical)
      fitter.SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    else
      fitter.SetHorizontalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    // The 10 x 10 size is only a placeholder: the pager gives active items their length along the
    // row through a `LayoutElement`.
    for (int i = 0; i < items; ++i) Target("Item " + std::to_string(i), Rect(0, 0, 10, 10), &content->gameObject());
    scroll = &viewObject->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    // With no inertia and clamped movement, the content stays put after a drag unless the pager
    // glides it, and a drag cannot pull it past the ends.
    scroll->inertia = false;
    scroll->movementType = ui::ScrollRect::MovementType::Clamped;
    pager = &viewObject->AddComponent<SimplePageSnap>();
    pager->itemsPerPage = perPage;
    pager->direction = vertical ? PageSnapDirection::Vertical : PageSnapDirection::Horizontal;
    pages.Listen(pager->PageChanged);
    return *pager;
  }
  /// Wakes the view and lets the layout and the pager agree on the items' sizes.
  void Wake() {
    viewObject->SetActive(true);
    Frames(4);
  }
  // The limit keeps a glide that never ends from hanging the run; the checks that follow then fail
  // instead.
  void SettleGlide(int limit = 600) {
    for (int i = 0; i < limit && pager->isSnapping; ++i) Frames(1);
  }
  /// A finger that moves by `by` in `frames` equal steps, one a frame, and lets go.
  void DragOver(Vector2 from, Vector2 by, int frames) {
    // The number of frames matters as much as the distance, since the pager tells a quick swipe
    // from a slow drag by how long it lasted.
    Down(from);
    for (int i = 1; i <= frames; ++i) Move(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
    Up(from + by);
  }
  // Gives -1 before the first report, which cannot be mistaken for page 0.
  int LastPage() const { return pages.calls.empty() ? -1 : std::get<0>(pages.calls.back()); }

  SimplePageSnap* pager = nullptr;
  Recorder<int> pages;
};

}  // namespace

TEST_F(SimplePagerTest, ItemsFillTheViewAndThePagesStandAnItemApart) {
  Make(5, 2);
  Page(4).SetActive(false);  // only active items count
  Wake();
  // The view's 400 split between 2 items gives 200 each. Four active items make 4 - 2 + 1 = 3
  // pages and an 800 long row, which can scroll by 800 - 400 = 400, or two page steps.
  EXPECT_FLOAT_EQ(pager->itemSize, 200);
  EXPECT_EQ(pager->activeItemCount, 4);
  EXPECT_EQ(pager->pageCount, 3);
  for (int i = 0; i < 4; ++i) {
    auto* element = Page(i).GetComponent<ui::LayoutElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_FLOAT_EQ(element->minWidth(), 200);
  }
  // An inactive item is left untouched, not merely left out of the count.
  EXPECT_EQ(Page(4).GetComponent<ui::LayoutElement>(), nullptr);
  EXPECT_FLOAT_EQ(content->rect().width, 800);
  EXPECT_FLOAT_EQ(pager->scrollSpan, 400);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(pager->pagePositions[i].x, pager->startPosition - 200.0f * i);

  // An item added like the others (a copy, with their size): one page more.
  Instantiate(Page(0), content, false);
  Frames(4);
  EXPECT_EQ(pager->pageCount, 4);
  EXPECT_FLOAT_EQ(content->rect().width, 1000);
}

TEST_F(SimplePagerTest, TheButtonsTurnPagesAndGreyOutAtTheEnds) {
  Make(5, 2);
  auto& next = Target("Next", Rect(600, 400, 100, 100)).gameObject().AddComponent<ui::Button>();
  auto& previous = Target("Previous", Rect(100, 400, 100, 100)).gameObject().AddComponent<ui::Button>();
  pager->nextButton = &next;
  pager->previousButton = &previous;
  Wake();
  EXPECT_EQ(pager->pageCount, 4);
  EXPECT_FALSE(previous.interactable());
  EXPECT_TRUE(next.interactable());
  const float start = ContentX();
  // One tap more than there are steps: the fourth finds the pager on the last page, 3, and must
  // leave both page and position alone.
  for (int i = 1; i <= 4; ++i) {
    Tap({650, 450});
    SettleGlide();
    EXPECT_EQ(pager->currentPage, std::min(i, 3));
    EXPECT_FLOAT_EQ(ContentX(), start - 200.0f * std::min(i, 3));
  }
  EXPECT_FALSE(next.interactable());
  EXPECT_TRUE(previous.interactable());
  Tap({150, 450});
  SettleGlide();
  EXPECT_EQ(pager->currentPage, 2);
  EXPECT_EQ(LastPage(), 2);
  EXPECT_TRUE(next.interactable());
}

TEST_F(SimplePagerTest, AShortQuickSwipeJumpsAViewOfItemsAndASlowerOneGlidesToTheNearestPage) {
  struct Case {
    const char* what;
    int fromPage;
    float travel;  ///< Pointer travel along x.
    int frames;
    int expected;
  };
  // Items are 200 long. A drag of 120 covers 0.6 of one, so the slow case rounds to page 1, while
  // a quick swipe moves by the two items in view: 0 to 2, or 3 to 1. From page 2 the jump would
  // reach 4 and is held at 3. A drag of 60 is 0.3 of an item and falls back to page 1.
  const Case cases[] = {
      {"eight frames to the left jump two pages on", 0, -120, 8, 2},
      {"eleven frames go to the nearest page", 0, -120, 11, 1},
      {"a quick swipe right jumps two pages back", 3, 120, 8, 1},
      {"the jump stops at the last page", 2, -120, 8, 3},
      {"a short quick drag is no swipe", 1, -60, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new scene, but the fixture object lives on, so the recorder has to be
    // emptied by hand or `LastPage` could return a report from the case before.
    UIEventTest::TearDown();
    UIEventTest::SetUp();
    pages = {};
    Make(5, 2);
    Wake();
    pager->GoToPage(c.fromPage);
    SettleGlide();
    DragOver({300, 750}, {c.travel, 0}, c.frames);
    // True only for the quick cases that change page. The short drag ends on the page it began on,
    // so it expects false despite its 4 frames.
    EXPECT_EQ(pager->wasQuickSwipe, c.expected != c.fromPage && c.frames <= 10);
    SettleGlide();
    EXPECT_EQ(pager->GetPageFromPosition(), c.expected);
    EXPECT_FLOAT_EQ(ContentX(), pager->pagePositions[c.expected].x);
    EXPECT_EQ(LastPage(), c.expected);
  }
}

TEST_F(SimplePagerTest, AQuickSwipeOnTheLastPageLeavesTheContentWhereTheDragLeftIt) {
  Make(5, 2);
  Wake();
  pager->GoToPage(3);
  SettleGlide();
  scroll->movementType = ui::ScrollRect::MovementType::Unrestricted;  // so that the drag can pull past the end
  DragOver({300, 750}, {-120, 0}, 8);
  EXPECT_TRUE(pager->wasQuickSwipe);
  // The swipe is recognised, but there is no further page to jump to, so no glide starts and
  // nothing brings the content back.
  EXPECT_FALSE(pager->isSnapping);
  const float left = ContentX();
  EXPECT_LT(left, pager->pagePositions[3].x - 50);
  Frames(30);
  EXPECT_FLOAT_EQ(ContentX(), left);
  EXPECT_EQ(pager->currentPage, 3);
}

TEST_F(SimplePagerTest, PagesOutsideTheRangeAreIgnored) {
  Make(5, 2);
  Wake();
  pages = {};
  // Five items shown two at a time give pages 0 to 3, so 4 is the first number past the end.
  pager->GoToPage(4);
  pager->GoToPage(-1);
  Frames(3);
  EXPECT_FALSE(pager->isSnapping);
  EXPECT_EQ(pages.count(), 0);
  pager->GoToPage(2);
  // Checked before the glide settles: the page is reported when it is asked for, not when the
  // content arrives.
  EXPECT_EQ(LastPage(), 2);
  SettleGlide();
  EXPECT_FLOAT_EQ(ContentX(), pager->pagePositions[2].x);
}

TEST_F(SimplePagerTest, WithNoItemsOrNoRoomThereAreNoPagesAndNothingIsReported) {
  Make(0, 2);
  auto& next = Target("Next", Rect(600, 400, 100, 100)).gameObject().AddComponent<ui::Button>();
  pager->nextButton = &next;
  Wake();
  EXPECT_EQ(pager->pageCount, 0);
  EXPECT_TRUE(pager->pagePositions.empty());
  // Page 0 is the answer even with no pages, so a caller must look at `pageCount` before using it
  // as an index into `pagePositions`.
  EXPECT_EQ(pager->GetPageFromPosition(), 0);
  Tap({650, 450});
  pager->NextPage();
  pager->PreviousPage();
  pager->GoToPage(0);
  // A scrollbar let go over no pages starts no glide either.
  pager->SetSnapping(true);
  pager->GoToPage(pager->UpdatePageFromPosition());
  DragOver({300, 750}, {-150, 0}, 5);
  Frames(10);
  EXPECT_EQ(pages.count(), 0);

  // A view of no width: the items get no size, and every page and position stays finite.
  UIEventTest::TearDown();
  UIEventTest::SetUp();
  // Items of size 0 put the pages on one spot, where dividing by the item size would give infinity
  // or NaN. The finite checks catch that before and after a page turn.
  Make(3, 2, false, {0, 300});
  Wake();
  EXPECT_FLOAT_EQ(pager->itemSize, 0);
  EXPECT_EQ(pager->GetPageFromPosition(), 0);
  for (const Vector3& p : pager->pagePositions) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  pager->NextPage();
  Frames(5);
  EXPECT_TRUE(std::isfinite(ContentX()));
}

TEST_F(SimplePagerTest, AColumnPagesDownwardsFromTheTop) {
  Make(3, 1, true);
  Wake();
  EXPECT_FLOAT_EQ(pager->itemSize, 300);
  EXPECT_EQ(pager->pageCount, 3);
  // Three pages of 300 leave two steps to scroll, 600 in all. The normalized position is 1 at the
  // top and falls as the pages go down.
  EXPECT_FLOAT_EQ(pager->scrollSpan, 600);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  pager->NextPage();
  SettleGlide();
  // In a column the first page stands at `endPosition` and the last at `startPosition`, the
  // reverse of a row. Content moves up as pages advance, so page 1 is at `endPosition` + 300 and
  // page 2 at `endPosition` + 600.
  EXPECT_FLOAT_EQ(ContentY(), pager->endPosition + 300);
  EXPECT_EQ(pager->currentPage, 1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  // A quick swipe up jumps on, one page here.
  DragOver({300, 650}, {0, 150}, 6);
  SettleGlide();
  EXPECT_EQ(pager->currentPage, 2);
  EXPECT_FLOAT_EQ(ContentY(), pager->startPosition);
}

TEST_F(SimplePagerTest, TheScrollbarStepsPageByPageAtRestAndDrivesThePagerWhenLetGo) {
  Make(5, 2);
  pager->scrollbarStepsPerPage = true;
  ui::RawImage& track = Target("Bar", Rect(100, 300, 400, 60));
  ui::RawImage& handle = Target("Handle", Rect(), &track.gameObject());
  handle.rectTransform().SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
  auto& bar = track.gameObject().AddComponent<ui::Scrollbar>();
  bar.SetHandleRect(&handle.rectTransform());
  // Attached before `Wake`, so the pager finds the bar when it starts and puts the bridge on it,
  // which the test never adds itself.
  scroll->SetHorizontalScrollbar(&bar);
  Wake();
  ASSERT_NE(bar.gameObject().GetComponent<PageSnapScrollbarBridge>(), nullptr);
  // One step for each of the four pages.
  EXPECT_EQ(bar.numberOfSteps(), 4);
  pager->GoToPage(1);
  Frames(1);
  EXPECT_EQ(bar.numberOfSteps(), 0);  // free while gliding
  SettleGlide();
  EXPECT_EQ(bar.numberOfSteps(), 4);

  // Held, the glide stops; let go, the pager glides to the page nearest the content.
  pager->GoToPage(3);
  Frames(2);
  // The handle is 400 x size long and travels over the rest of the track, so its left edge is 100
  // + value x 400 x (1 - size), and half its length is added. At size 0.4 the centre runs from 180
  // to 420. The press must land on the handle, as one on the bare track could move the bar.
  const float handleCentre = 100 + bar.value() * 400 * (1 - bar.size()) + 200 * bar.size();
  Down({handleCentre, 330});
  EXPECT_FALSE(pager->isSnapping);
  Up({handleCentre, 330});
  EXPECT_TRUE(pager->isSnapping);
  SettleGlide();
  // The page is not fixed here, because the nearest one depends on how far the glide got in two
  // frames. What counts is that the content rests exactly on a page.
  EXPECT_FLOAT_EQ(ContentX(), pager->pagePositions[pager->currentPage].x);
}

TEST_F(SimplePagerTest, APagerWithoutAScrollRectSaysSoAndStaysOff) {
  GameObject& lone = Target("Lone", Rect(0, 0, 100, 100)).gameObject();
  // Off while the component is added, so the error comes only after `ExpectLog` is listening for
  // it.
  lone.SetActive(false);
  auto& snap = lone.AddComponent<SimplePageSnap>();
  ExpectLog error(SimplePageSnap::kNoScrollRectError);
  lone.SetActive(true);
  Frames(2);
  // The pager switches itself off, so later frames do not run it without a scroll rect.
  EXPECT_FALSE(snap.enabled());
}
