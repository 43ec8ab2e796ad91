/*
 * Works out a resting position for each page and moves the scroll rect's content onto it. Each
 * frame Update refreshes the item size, then the page positions that depend on it, then advances a
 * running glide towards snapTarget. Buttons, GoToPage and quick swipes start a glide through
 * GlideTo, which announces the page at once; a slow drag sets the target alone and leaves the
 * announcement to Update. Start must find the scroll rect, its content and the view first, or
 * broken_ turns the component off.
 */
#include "ui_controls/pages/simple_page_snap.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/layout/layout_element.h"
#include "ui_controls/pages/page_snap_scrollbar_bridge.h"

namespace ui_controls {

using engine::Vector3;
namespace ui = engine::ui;

namespace {
/// Share of the way to the target the glide covers in a second's worth of frames.
constexpr float kGlideRate = 7.5f;
/// Distance under which a glide has arrived.
constexpr float kArrivalDistance = 0.001f;
/// Distance from the target within which a glide reports its page.
constexpr float kReportDistance = 10;
}  // namespace

void SimplePageSnap::Describe(engine::TypeInfo<SimplePageSnap>& type) {
  using P = SimplePageSnap;
  type.Field("quickSwipeMaxFrames", &P::quickSwipeMaxFrames)
      .Field("nextButton", &P::nextButton)
      .Field("previousButton", &P::previousButton)
      .Field("itemsPerPage", &P::itemsPerPage)
      .Field("resizeItems", &P::resizeItems)
      .Field("scrollbarStepsPerPage", &P::scrollbarStepsPerPage)
      .Field("sensitivityFromItemSize", &P::sensitivityFromItemSize)
      .Field("quickSwipeEnabled", &P::quickSwipeEnabled)
      .Field("quickSwipeDistance", &P::quickSwipeDistance)
      .Field("direction", &P::direction)
      .Method("NextPage", &P::NextPage)
      .Method("PreviousPage", &P::PreviousPage)
      .Method("GoToPage", &P::GoToPage);
}

// ---- operations ----

void SimplePageSnap::NextPage() {
  if (broken_) return;
  UpdatePagePositions();
  // Counts from where the content is now, not from currentPage, so a press in the middle of a
  // glide goes on from the page being passed.
  const int page = GetPageFromPosition();
  if (page >= pageCount - 1) return;
  GlideTo(page + 1);
}

void SimplePageSnap::PreviousPage() {
  if (broken_) return;
  UpdatePagePositions();
  const int page = GetPageFromPosition();
  if (page <= 0) return;
  GlideTo(page - 1);
}

void SimplePageSnap::GoToPage(int page) {
  if (page < 0 || page >= pageCount) return;
  GlideTo(page);
}

// Needs a page in 0..pageCount-1, which the callers ensure, as it indexes pagePositions unchecked.
void SimplePageSnap::GlideTo(int page) {
  isSnapping = true;
  snapTarget = pagePositions[static_cast<size_t>(page)];
  ChangePage(page);
}

void SimplePageSnap::ChangePage(int page) {
  currentPage = page;
  if (ui::Button* next = nextButton.Get()) next->SetInteractable(page < pageCount - 1);
  if (ui::Button* previous = previousButton.Get()) previous->SetInteractable(page > 0);
  PageChanged.Invoke(page);
}

// Measures how far the content has moved from the first page and rounds to whole items: a
// horizontal start of 0, an x of -240 and items of 100 give 2.4, so page 2. Clamping to scrollSpan
// keeps content pulled past either end on the first or last page.
int SimplePageSnap::GetPageFromPosition() const {
  // No pages, or a view of no size: everything is the first page.
  if (pageCount < 1 || !(itemSize > 0) || !content) return 0;
  const Vector3 position = content->localPosition();
  float offset = vertical() ? position.y - endPosition : startPosition - position.x;
  offset = engine::Mathf::Clamp(offset, 0.0f, scrollSpan);
  return engine::Mathf::Clamp(engine::Mathf::RoundToInt(offset / itemSize), 0, pageCount - 1);
}

void SimplePageSnap::UpdateScrollbarSteps(bool perPage) {
  ui::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  ui::Scrollbar* bar = vertical() ? scroll->verticalScrollbar() : scroll->horizontalScrollbar();
  if (bar) bar->SetNumberOfSteps(perPage ? pageCount : 0);
}

int SimplePageSnap::ActiveChildCount() const {
  int count = 0;
  for (int i = 0; i < content->childCount(); ++i)
    if (content->GetChild(i).gameObject().activeInHierarchy()) ++count;
  return count;
}

void SimplePageSnap::UpdateItemSizes() {
  const engine::Rect view = viewRect->rect();
  const float extent = vertical() ? view.height : view.width;
  // A view of 600 with 3 items a page gives 200. An itemsPerPage of 0 or less gives 0, which
  // GetPageFromPosition reads as the first page.
  itemSize = itemsPerPage > 0 ? extent / static_cast<float>(itemsPerPage) : 0;
  const engine::Rect inner = contentRect->rect();
  const float length = vertical() ? inner.height : inner.width;
  if (sensitivityFromItemSize) scrollRect->scrollSensitivity = itemSize;
  // activeItemCount comes from the last UpdatePagePositions, so the first call in Start resizes
  // nothing and the next Update does.
  if (!resizeItems || activeItemCount < 1) return;
  // Five items in a content 1000 long already average 200, so nothing is set again.
  if (length / static_cast<float>(activeItemCount) == itemSize) return;
  for (int i = 0; i < content->childCount(); ++i) {
    engine::GameObject& item = content->GetChild(i).gameObject();
    if (!item.activeInHierarchy()) continue;
    auto* element = item.GetComponent<ui::LayoutElement>();
    if (!element) element = &item.AddComponent<ui::LayoutElement>();
    if (vertical())
      element->SetMinHeight(itemSize);
    else
      element->SetMinWidth(itemSize);
  }
}

void SimplePageSnap::UpdatePagePositions() {
  const engine::Vector2 size = contentRect->rect().size();
  // The content's size is the trigger for all the work below, which scrolls the content and calls
  // listeners and so must not run every frame.
  if (size == lastContentSize) return;
  const int items = ActiveChildCount();
  pagePositions.resize(static_cast<size_t>(items));
  if (items < 1) {
    pageCount = 0;
  } else {
    // A page is a step of one item, not of a whole view: 10 items with 3 in view give 8 pages. Two
    // items with 3 in view would give 0, so the floor of 1 applies.
    pageCount = engine::Mathf::Max(items - itemsPerPage + 1, 1);
    // With itemsPerPage below 1 there are more pages than items, and the loop below needs an entry
    // for each.
    if (pagePositions.Count() < pageCount) pagePositions.resize(static_cast<size_t>(pageCount));
    ui::ScrollRect& scroll = *scrollRect;
    // The ends are measured by scrolling to each and reading the position back, so each read must
    // follow its own scroll. This displaces the content; the normalised positions set further down
    // bring it back to the current page.
    if (vertical()) {
      scroll.SetVerticalNormalizedPosition(1);
      endPosition = content->localPosition().y;
      scroll.SetVerticalNormalizedPosition(0);
      startPosition = content->localPosition().y;
    } else {
      scroll.SetHorizontalNormalizedPosition(0);
      startPosition = content->localPosition().x;
      scroll.SetHorizontalNormalizedPosition(1);
      endPosition = content->localPosition().x;
    }
    scrollSpan = startPosition - endPosition;
    const Vector3 at = content->localPosition();
    // With items of 200, page 2 lies at startPosition - 400 horizontally and at endPosition + 400
    // vertically, since vertical pages count from normalised position 1.
    for (int i = 0; i < pageCount; ++i) {
      const float step = itemSize * static_cast<float>(i);
      pagePositions[static_cast<size_t>(i)] =
          vertical() ? Vector3(at.x, endPosition + step, at.z) : Vector3(startPosition - step, at.y, at.z);
    }
    UpdateScrollbarSteps(scrollbarStepsPerPage);
    currentPage = engine::Mathf::Min(currentPage, pageCount - 1);
    const float last = static_cast<float>(pageCount - 1);
    const float page = static_cast<float>(currentPage);
    // Page 1 of 5 is at 3/4 = 0.75 vertically and 1/4 = 0.25 horizontally. With a single page,
    // last is 0 and the division is skipped.
    if (vertical())
      scroll.SetVerticalNormalizedPosition(pageCount < 2 ? 0 : (last - page) / last);
    else
      scroll.SetHorizontalNormalizedPosition(pageCount < 2 ? 0 : page / last);
    ChangePage(GetPageFromPosition());
  }
  activeItemCount = items;
  lastContentSize = size;
}

void SimplePageSnap::NextPageGroup() {
  if (dragStartPage >= pageCount - 1) return;  // the content stays where the drag left it
  // Counts from the page the drag began on, as the drag itself has moved the content: from page 6
  // of 8 with 3 items in view, 9 is cut to 7.
  GlideTo(engine::Mathf::Min(pageCount - 1, dragStartPage + itemsPerPage));
}

void SimplePageSnap::PreviousPageGroup() {
  if (dragStartPage <= 0) return;
  GlideTo(engine::Mathf::Max(0, dragStartPage - itemsPerPage));
}

// ---- engine messages ----

void SimplePageSnap::Start() {
  isSnapping = false;
  scrollRect = GetComponent<ui::ScrollRect>();
  viewRect = GetComponent<ui::RectTransform>();
  ui::ScrollRect* scroll = scrollRect.Get();
  if (!scroll || !scroll->content() || !viewRect) {
    engine::Debug::LogError(kNoScrollRectError, DebugPath());
    broken_ = true;
    SetEnabled(false);
    return;
  }
  content = scroll->content();
  contentRect = scroll->content();
  // The sizes come first because page positions are multiples of itemSize.
  UpdateItemSizes();
  UpdatePagePositions();
  if (pageCount > 0) ChangePage(GetPageFromPosition());
  if (ui::Button* next = nextButton.Get()) next->onClick.AddListener({this, &SimplePageSnap::NextPage});
  if (ui::Button* previous = previousButton.Get()) previous->onClick.AddListener({this, &SimplePageSnap::PreviousPage});
  if (ui::Scrollbar* bar = scroll->horizontalScrollbar(); bar && scroll->horizontal)
    bar->gameObject().AddComponent<PageSnapScrollbarBridge>().view = this;
  if (ui::Scrollbar* bar = scroll->verticalScrollbar(); bar && scroll->vertical)
    bar->gameObject().AddComponent<PageSnapScrollbarBridge>().view = this;
}

void SimplePageSnap::Update() {
  if (broken_) return;
  UpdateItemSizes();
  UpdatePagePositions();
  // A glide needs a page to go to; a scrollbar let go over no pages starts none.
  if (isSnapping && pageCount > 0) {
    UpdateScrollbarSteps(false);
    // Covers a share of the remaining distance: at 0.02 seconds a frame that is 15%, so 200
    // shrinks to 170. The steps keep getting smaller, hence the jump onto the target once within
    // kArrivalDistance.
    Vector3 position = Vector3::Lerp(content->localPosition(), snapTarget, engine::Time::deltaTime() * kGlideRate);
    content->SetLocalPosition(position);
    if (Vector3::Distance(position, snapTarget) < kArrivalDistance) {
      content->SetLocalPosition(snapTarget);
      isSnapping = false;
      UpdateScrollbarSteps(scrollbarStepsPerPage);
    }
    // Runs on each gliding frame this close to the target, so PageChanged listeners can hear the
    // same page several times.
    if (Vector3::Distance(content->localPosition(), snapTarget) < kReportDistance) ChangePage(GetPageFromPosition());
  }
  if (isCountingFrames) ++dragFrames;
}

void SimplePageSnap::OnBeginDrag(ui::PointerEventData& eventData) {
  if (broken_) return;
  UpdateScrollbarSteps(false);
  dragFrames = 0;
  isCountingFrames = true;
  dragStartPointer = Vector3(eventData.position.x, eventData.position.y, 0);
  dragStartPage = GetPageFromPosition();
}

void SimplePageSnap::OnDrag(ui::PointerEventData& eventData) {
  isSnapping = false;
  // The flag is up until the first drag callback after a release, so that callback restarts the
  // frame count and takes its own pointer position as the start.
  if (!beginDragPending) return;
  OnBeginDrag(eventData);
  beginDragPending = false;
}

void SimplePageSnap::OnEndDrag(ui::PointerEventData& eventData) {
  if (broken_) return;
  beginDragPending = true;
  // Positive travel means forward: left when horizontal, up when vertical. A drag from x 500 to
  // 350 travels 150, which beats the default 100 and, within 10 frames, counts as a quick swipe to
  // the next group.
  const float travel =
      vertical() ? eventData.position.y - dragStartPointer.y : dragStartPointer.x - eventData.position.x;
  if (quickSwipeEnabled) {
    wasQuickSwipe = false;
    isCountingFrames = false;
    if (dragFrames <= quickSwipeMaxFrames && engine::Mathf::Abs(travel) > static_cast<float>(quickSwipeDistance)) {
      wasQuickSwipe = true;
      if (travel > 0)
        NextPageGroup();
      else
        PreviousPageGroup();
      return;
    }
  }
  if (pageCount < 1) return;
  isSnapping = true;
  snapTarget = pagePositions[static_cast<size_t>(GetPageFromPosition())];
}

}  // namespace ui_controls
