/*
 * Runs the pager as a small state machine over the content's position. A drag clears isAtRest and
 * isSnapping, Update lets the released content coast until it is slow, and SnapToNearestPage or
 * JumpToPage then sets snapTarget and isSnapping for Update to glide there. Awake finds the scroll
 * rect and content, and Start fixes the axis before the first full layout. Conversions between
 * page and position rest on containerStart and pageDistance, so the pages must be arranged before
 * the content is placed.
 */
#include "ui_controls/pages/page_snap_base.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/toggle.h"
#include "ui_controls/pages/page_snap_scrollbar_bridge.h"

namespace ui_controls {

using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

namespace {
/// Distance under which a glide has arrived.
constexpr float kArrivalDistance = 0.1f;
/// Axis speeds within this of zero count as standing still for the coasting rule.
constexpr float kStillVelocity = 0.01f;
// The largest pageSpacing that OnValidate lets stand.
constexpr float kMaxSpacing = 8;
}  // namespace

void PageSnapBase::Describe(engine::TypeInfo<PageSnapBase>& type) {
  using P = PageSnapBase;
  type.Field("scrollRect", &P::scrollRect)
      .Field("startPage", &P::startPage)
      .Field("pageSpacing", &P::pageSpacing)
      .Field("toggleStrip", &P::toggleStrip)
      .Field("previousButton", &P::previousButton)
      .Field("nextButton", &P::nextButton)
      .Field("snapSpeed", &P::snapSpeed)
      .Field("swipeEnabled", &P::swipeEnabled)
      .Field("swipeDistance", &P::swipeDistance)
      .Field("slowVelocity", &P::slowVelocity)
      .Field("visibilityArea", &P::visibilityArea)
      .Field("visibilityDivisor", &P::visibilityDivisor)
      .Field("placeOnEnable", &P::placeOnEnable)
      .Field("returnToStartOnEnable", &P::returnToStartOnEnable)
      .Field("copyContainerTransform", &P::copyContainerTransform)
      .Field("pageObjects", &P::pageObjects)
      .Field("ChangeStart", &P::ChangeStart)
      .Field("PageChanged", &P::PageChanged)
      .Field("ChangeEnd", &P::ChangeEnd)
      .Method("SetCurrentPage", &P::SetCurrentPage)
      .Method("JumpToPage", &P::JumpToPage)
      .Method("GoToPage", &P::GoToPage)
      .Method("NextPage", &P::NextPage)
      .Method("PreviousPage", &P::PreviousPage)
      .Method("UpdateLayout", &P::UpdateLayout);
}

// ---- operations ----

void PageSnapBase::SetCurrentPage(int page) {
  const int children = ContainerChildCount();
  // Page 0 of an empty container is accepted even when already current, so that the indicators are
  // refreshed after the pages are gone.
  const bool valid = (page >= 0 && page < children && page != currentPage) || (page == 0 && children == 0);
  if (!valid) return;
  previousPage = currentPage;
  currentPage = page;
  if (visibilityArea) RefreshPageVisibility();
  // Stays silent during a glide: the pages passed on the way raise no event, and JumpToPage raises
  // its own.
  if (!isSnapping) RaisePageChanged();
  RefreshPageIndicators(currentPage);
}

void PageSnapBase::JumpToPage(int page) {
  if (page < 0 || page > pageCount - 1) return;
  if (!isSnapping) BeginPageChange();
  // Set before SetCurrentPage to mute its event; the call at the end then reports the jump once,
  // even when the page was already current.
  isSnapping = true;
  SetCurrentPage(page);
  GetTargetForPage(currentPage, snapTarget);
  RaisePageChanged();
}

void PageSnapBase::NextPage() {
  if (currentPage >= pageCount - 1) return;
  JumpToPage(currentPage + 1);
}

void PageSnapBase::PreviousPage() {
  if (currentPage <= 0) return;
  JumpToPage(currentPage - 1);
}

void PageSnapBase::UpdateLayout() {
  if (broken_) return;
  isSnapping = false;
  ArrangePages();
  if (visibilityArea) RefreshPageVisibility();
  PlaceContentAtPage();
  RefreshPageIndicators(currentPage);
}

void PageSnapBase::AddPage(engine::GameObject& page, bool keepWorldPosition) {
  if (broken_) return;
  SetAxisNormalizedPosition(0);
  page.transform().SetParent(pageContainer.Get(), keepWorldPosition);
  CollectPages();
  ArrangePages();
  if (visibilityArea) RefreshPageVisibility();
  PlaceContentAtPage();
}

engine::GameObject* PageSnapBase::RemovePage(int index, bool keepWorldPosition) {
  if (broken_ || index < 0 || index >= ContainerChildCount()) return nullptr;
  SetAxisNormalizedPosition(0);
  engine::GameObject& removed = pageContainer->GetChild(index).gameObject();
  removed.transform().SetParent(nullptr, keepWorldPosition);
  CollectPages();
  ArrangePages();
  if (visibilityArea) RefreshPageVisibility();
  // Removing the last page while it is current leaves the index past the end: with three pages and
  // page 2 current, page 1 takes over. This has to happen before the content is placed.
  if (currentPage > pageCount - 1) SetCurrentPage(pageCount - 1);
  PlaceContentAtPage();
  return &removed;
}

std::vector<engine::GameObject*> PageSnapBase::RemoveAllPages(bool keepWorldPosition) {
  if (broken_) return {};
  // Taken from the last child back, so that each index still names its page when it is taken.
  std::vector<engine::GameObject*> removed(static_cast<size_t>(ContainerChildCount()));
  for (int i = ContainerChildCount() - 1; i >= 0; --i) {
    engine::GameObject& page = pageContainer->GetChild(i).gameObject();
    page.transform().SetParent(nullptr, keepWorldPosition);
    removed[static_cast<size_t>(i)] = &page;
  }
  SetAxisNormalizedPosition(0);
  // The container is already empty here, which is what lets SetCurrentPage accept page 0.
  SetCurrentPage(0);
  CollectPages();
  ArrangePages();
  if (visibilityArea) RefreshPageVisibility();
  return removed;
}

engine::Transform* PageSnapBase::GetCurrentPageTransform() const {
  if (currentPage < 0 || currentPage >= ContainerChildCount()) return nullptr;
  return &pageContainer->GetChild(currentPage);
}

// Returns the page computed from the position even when SetCurrentPage ignores it, so the result
// can differ from currentPage, for example -1 when the content is pulled well before page 0.
int PageSnapBase::UpdatePageFromPosition() {
  const int page = PageAtPosition(ContainerPosition());
  SetCurrentPage(page);
  return page;
}

void PageSnapBase::BeginPageChange() {
  // The flag holds until FinishScreenChange, so a drag and the glide that follows it raise
  // ChangeStart once.
  if (changeStarted) return;
  changeStarted = true;
  ChangeStart.Invoke();
}

void PageSnapBase::FinishScreenChange() {
  ChangeEnd.Invoke(currentPage);
  isAtRest = true;
  changeStarted = false;
}

void PageSnapBase::RefreshPageIndicators(int page) {
  UpdatePaginationToggles(page);
  UpdateNavigationButtons(page);
}

void PageSnapBase::UpdatePaginationToggles(int page) {
  engine::GameObject* strip = toggleStrip.Get();
  if (!strip) return;
  const int count = strip->transform().childCount();
  // Toggles are matched by child index; a child without a Toggle still uses up its number.
  for (int i = 0; i < count; ++i)
    if (auto* toggle = strip->transform().GetChild(i).GetComponent<ui::Toggle>()) toggle->SetIsOn(i == page);
}

// Previous is off on page 0 and next on the last page; with no pages at all, both are off.
void PageSnapBase::UpdateNavigationButtons(int page) {
  if (engine::GameObject* previous = previousButton.Get())
    if (auto* button = previous->GetComponent<ui::Button>()) button->SetInteractable(page > 0);
  if (engine::GameObject* next = nextButton.Get())
    if (auto* button = next->GetComponent<ui::Button>()) button->SetInteractable(page < ContainerChildCount() - 1);
}

// The content moves against the page order, hence the minus sign. With a distance of 300 and a
// start of 50, page 2 gives an offset of -600 and a target of -550. The target's other axis is
// left untouched.
void PageSnapBase::GetTargetForPage(int page, Vector3& target) {
  targetOffset = -static_cast<float>(page) * pageDistance;
  (isVertical ? target.y : target.x) = targetOffset + containerStart;
}

int PageSnapBase::PageAtPosition(Vector3 position) const {
  // With no distance between pages (no layout yet, or a panel of no size) every position is page 0.
  if (pageDistance == 0) return 0;
  // The inverse of GetTargetForPage: -550 gives (50 + 550) / 300 = 2, and -350 gives 1.33, so page
  // 1. The result is not clamped to the existing pages; SetCurrentPage ignores one outside them.
  const float page = (containerStart - Axis(position)) / pageDistance;
  return engine::Mathf::RoundToInt(page);
}

bool PageSnapBase::IsOnPagePosition(Vector3 position) const {
  const float d = Axis(position) - containerStart;
  if (pageDistance == 0) return true;
  const float q = d / pageDistance;
  // An exact comparison with no tolerance: at a distance of 300, an offset of -600 is on a page
  // and -610 is not.
  return -d / pageDistance == -engine::Mathf::Round(q);
}

void PageSnapBase::SnapToNearestPage() {
  // Set first, so that SetCurrentPage raises no PageChanged. If the position lies beyond the
  // pages, currentPage stays and the glide returns to it.
  isSnapping = true;
  SetCurrentPage(PageAtPosition(ContainerPosition()));
  GetTargetForPage(currentPage, snapTarget);
  // Repeated here because SetCurrentPage returns before refreshing the indicators when the page
  // has not changed.
  UpdatePaginationToggles(currentPage);
  UpdateNavigationButtons(currentPage);
}

bool PageSnapBase::IsCoastingSlowly(float base) const {
  const float v = AxisVelocity();
  const float slow = static_cast<float>(slowVelocity);
  // With a base of 0 and slowVelocity at 100, speeds of 40 and -40 are slow, while 0 and 150 are
  // not.
  return (base < v && v < slow) || (-slow < v && v < base);
}

// ---- engine messages ----

void PageSnapBase::Awake() {
  if (!scrollRect) scrollRect = GetComponent<ui::ScrollRect>();
  ui::ScrollRect* scroll = scrollRect.Get();
  if (!scroll || !scroll->content()) {
    engine::Debug::LogError(kNoScrollRectError, DebugPath());
    // Outlasts the disabling: the public operations can still be called, and those that check this
    // flag return before touching the content.
    broken_ = true;
    SetEnabled(false);
    return;
  }
  // A scrollbar gets a bridge back to this pager only if its axis is switched on.
  if (ui::Scrollbar* bar = scroll->horizontalScrollbar(); bar && scroll->horizontal)
    bar->gameObject().AddComponent<PageSnapScrollbarBridge>().view = this;
  if (ui::Scrollbar* bar = scroll->verticalScrollbar(); bar && scroll->vertical)
    bar->gameObject().AddComponent<PageSnapScrollbarBridge>().view = this;
  if (auto* own = GetComponent<ui::RectTransform>()) panelRect = own->rect();
  if (startPage < 0) startPage = 0;
  pageContainer = scroll->content();
  InitialisePages();
  if (engine::GameObject* next = nextButton.Get())
    if (auto* button = next->GetComponent<ui::Button>()) button->onClick.AddListener({this, &PageSnapBase::NextPage});
  if (engine::GameObject* previous = previousButton.Get())
    if (auto* button = previous->GetComponent<ui::Button>())
      button->onClick.AddListener({this, &PageSnapBase::PreviousPage});
}

void PageSnapBase::Start() {
  if (broken_) return;
  // Must precede UpdateLayout, which depends on the axis and the page anchor.
  SetupAxis();
  currentPage = startPage;
  if (auto* own = GetComponent<ui::RectTransform>()) panelRect = own->rect();
  UpdateLayout();
}

void PageSnapBase::OnEnable() {
  if (broken_) return;
  CollectPages();
  ArrangePages();
  if (visibilityArea) RefreshPageVisibility();
  // With returnToStartOnEnable alone the content is not placed first, and the glide to the start
  // page sets out from where it was left.
  if (placeOnEnable || !returnToStartOnEnable) PlaceContentAtPage();
  if (returnToStartOnEnable) JumpToPage(startPage);
}

void PageSnapBase::OnRectTransformDimensionsChange() {
  // The anchor is zero until Start has set up the axis, so size changes before that are ignored.
  if (pageAnchor != Vector2::zero()) UpdateLayout();
}

void PageSnapBase::Update() {
  if (broken_) return;
  ui::ScrollRect& scroll = *scrollRect;
  // Standing still without a glide: there is nothing to do at rest or during a drag. Otherwise
  // content left between two pages, such as after a release without speed, is sent to the nearest.
  if (!isSnapping && scroll.velocity() == Vector2::zero()) {
    if (isAtRest || isDragging) return;
    if (IsOnPagePosition(ContainerPosition())) return;
    SnapToNearestPage();
    return;
  }
  if (isSnapping) {
    ui::RectTransform& container = *pageContainer;
    // Covers a share of the remaining way each frame: 7.5 a second over 0.02 seconds is 0.15, so
    // 300 units shrink to 255. The steps keep getting smaller, which is why arrival is a distance
    // and the target is then set outright.
    Vector3 position = Vector3::Lerp(container.localPosition(), snapTarget, snapSpeed * GlideDeltaTime());
    container.SetLocalPosition(position);
    if (Vector3::Distance(position, snapTarget) < kArrivalDistance) {
      container.SetLocalPosition(snapTarget);
      isSnapping = false;
      FinishScreenChange();
    }
  }
  // Lets the current page follow the content while it glides, is dragged or coasts.
  SetCurrentPage(PageAtPosition(ContainerPosition()));
  if (isDragging) return;
  const float v = AxisVelocity();
  // Content coasting at 250 is left alone, and at 60 it is snapped, given a slowVelocity of 100.
  if ((v < -kStillVelocity || v > kStillVelocity) && IsCoastingSlowly(0)) SnapToNearestPage();
}

void PageSnapBase::OnBeginDrag(ui::PointerEventData&) {
  isDragging = true;
  isAtRest = false;
  BeginPageChange();
  dragStart = ContainerPosition();
}

// The user takes over from a running glide, which would otherwise keep pulling the content to its
// target.
void PageSnapBase::OnDrag(ui::PointerEventData&) { isSnapping = false; }

void PageSnapBase::EndDrag() {
  isDragging = false;
  if (broken_ || !ScrollsAlongAxis() || !swipeEnabled) return;
  const Vector3 position = ContainerPosition();
  const float distance = Vector3::Distance(dragStart, position);
  if (!IsSwipe(distance)) return;  // the coasting content is snapped by Update
  // Stops the leftover inertia, which would go on moving the content during the glide.
  scrollRect->SetVelocity(Vector2::zero());
  // Content moved from 0 to -150 gives a difference of 150 and so the next page. On the last page
  // NextPage does nothing, and Update snaps the content instead.
  if (Axis(dragStart) - Axis(position) > 0)
    NextPage();
  else
    PreviousPage();
}

void PageSnapBase::OnValidate() {
  if (!scrollRect) scrollRect = GetComponent<ui::ScrollRect>();
  ui::ScrollRect* scroll = scrollRect.Get();
  if (scroll) {
    if (!scroll->horizontal && !scroll->vertical) engine::Debug::LogError(kNoAxisError, DebugPath());
    if (scroll->horizontal && scroll->vertical) engine::Debug::LogError(kBothAxesError, DebugPath());
  }
  ui::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!content) {
    engine::Debug::Log(gameObject().name() + kNoContentLog, DebugPath());
  } else if (!pageObjects.empty() || content->childCount() > 0) {
    // Listed page objects take precedence over children for the count. With three pages, a
    // startPage of 5 becomes 2; with none from either source it is left as it is.
    const int count = !pageObjects.empty() ? pageObjects.Count() : content->childCount();
    if (startPage > count - 1) startPage = count - 1;
    if (startPage < 0) startPage = 0;
  }
  if (visibilityDivisor <= 0) visibilityDivisor = 1.0f;
  if (pageSpacing < 0) pageSpacing = 0;
  if (pageSpacing > kMaxSpacing) pageSpacing = kMaxSpacing;
}

// ---- axis helpers ----

bool PageSnapBase::ScrollsAlongAxis() const {
  const ui::ScrollRect& scroll = *scrollRect;
  return isVertical ? scroll.vertical : scroll.horizontal;
}

float PageSnapBase::AxisVelocity() const {
  const Vector2 v = scrollRect->velocity();
  return isVertical ? v.y : v.x;
}

void PageSnapBase::SetAxisNormalizedPosition(float value) {
  if (isVertical)
    scrollRect->SetVerticalNormalizedPosition(value);
  else
    scrollRect->SetHorizontalNormalizedPosition(value);
}

int PageSnapBase::ContainerChildCount() const {
  const ui::RectTransform* container = pageContainer.Get();
  // Zero until Awake has set the container, so page checks can run before then.
  return container ? container->childCount() : 0;
}

Vector3 PageSnapBase::ContainerPosition() const { return pageContainer->localPosition(); }

}  // namespace ui_controls
