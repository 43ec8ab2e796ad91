#pragma once
// A light pager on a scroll rect whose content lays its items out itself: a fixed number of items fills the
// view, the content glides onto the nearest page after a drag, a short quick swipe jumps a whole view of items,
// next and previous buttons grey out at the ends, and the scrollbar can step page by page.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "ui_controls/pages/page_snap_view.h"

namespace ui_controls {

enum class PageSnapDirection : int32_t { Horizontal = 0, Vertical = 1 };

class SimplePageSnap final : public engine::Behaviour,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler,
                             public PageSnapView {
 public:
  using PageChangedHandler = engine::Event<int>;

  static constexpr const char* kNoScrollRectError =
      "a simple pager needs a ScrollRect with a content on its own object";

  static void Describe(engine::TypeInfo<SimplePageSnap>& type);

  /// Glides one page on from the page under the content; nothing on the last page.
  void NextPage();
  void PreviousPage();
  /// Glides to `page`; pages outside 0..pageCount-1 are ignored.
  void GoToPage(int page) override;
  /// Makes `page` current, greys the buttons out at the ends and tells the PageChanged listeners.
  void ChangePage(int page);
  /// The page under the content now.
  int GetPageFromPosition() const;
  /// One scrollbar step a page, or free steps.
  void UpdateScrollbarSteps(bool perPage);
  void SetSnapping(bool on) override { isSnapping = on; }
  int UpdatePageFromPosition() override { return GetPageFromPosition(); }
  void BeginPageChange() override {}

  void Start() override;
  void Update() override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::RectTransform> viewRect;
  engine::Ref<engine::Transform> content;
  int32_t pageCount = 0;
  int32_t currentPage = 0;
  /// The content's local position for each page; entries past pageCount stay zero.
  engine::List<engine::Vector3> pagePositions;
  engine::Vector3 snapTarget;
  bool isSnapping = false;
  float endPosition = 0;    ///< The content's position along the axis at normalised position 1.
  float startPosition = 0;  ///< The same at normalised position 0.
  float scrollSpan = 0;     ///< startPosition - endPosition.
  engine::Ref<engine::ui::RectTransform> contentRect;
  engine::Vector2 lastContentSize;  ///< The content's size when the page positions were last worked out.
  float itemSize = 0;               ///< The view's extent along the axis over itemsPerPage.
  int32_t activeItemCount = 0;
  bool beginDragPending = true;  ///< The next drag callback runs the begin-drag steps first.
  engine::Vector3 dragStartPointer;
  int32_t dragStartPage = 0;
  bool isCountingFrames = false;
  int32_t dragFrames = 0;
  int32_t quickSwipeMaxFrames = 10;  ///< The longest drag, in frames, that can be a quick swipe.
  engine::Ref<engine::ui::Button> nextButton;
  engine::Ref<engine::ui::Button> previousButton;
  int32_t itemsPerPage = 1;  ///< Items that fill the view.
  bool resizeItems = true;   ///< Gives every active item a layout minimum of itemSize.
  bool scrollbarStepsPerPage = false;
  bool sensitivityFromItemSize = false;  ///< Sets the scroll rect's wheel sensitivity to itemSize.
  bool quickSwipeEnabled = true;
  int32_t quickSwipeDistance = 100;  ///< Screen pixels beyond which a short drag is a quick swipe.
  PageChangedHandler PageChanged;
  PageSnapDirection direction = PageSnapDirection::Horizontal;
  bool wasQuickSwipe = false;

 private:
  bool vertical() const { return direction == PageSnapDirection::Vertical; }
  void UpdateItemSizes();
  void UpdatePagePositions();
  void GlideTo(int page);
  void NextPageGroup();
  void PreviousPageGroup();
  int ActiveChildCount() const;
  bool broken_ = false;
};

}  // namespace ui_controls
