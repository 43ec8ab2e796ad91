#pragma once
// A scroll rect as a pager: one child of the content a page, laid out a page distance apart; the content is
// dragged freely and then glides onto the nearest page. Code, buttons, a toggle strip, a scrollbar and a quick
// swipe can send it to a page too, and optionally only the pages near the current one stay active.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/rect.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "ui_controls/pages/page_snap_view.h"

namespace ui_controls {

/// The state and operations both axes share; HorizontalPageSnap and VerticalPageSnap supply the rest.
class PageSnapBase : public engine::Behaviour,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public PageSnapView {
 public:
  using ChangeStartEvent = engine::Event<>;
  using PageChangedEvent = engine::Event<int>;
  using ChangeEndEvent = engine::Event<int>;

  static constexpr const char* kPrefabsAndChildrenError =
      "the pager has both page prefabs and pages under its content; remove one of them (no pages were made from "
      "the prefabs)";
  static constexpr const char* kActivationFailed = "the pager could not activate page ";
  static constexpr const char* kNoAxisError = "the pager's scroll rect scrolls along no axis; turn one on";
  static constexpr const char* kBothAxesError = "the pager's scroll rect scrolls along both axes; turn one off";
  static constexpr const char* kNoContentLog = ": the pager's scroll rect has no content to hold the pages";
  static constexpr const char* kNoScrollRectError =
      "a pager needs a ScrollRect with a content, on its own object or in its scrollRect field";

  static void Describe(engine::TypeInfo<PageSnapBase>& type);

  /// Makes `page` current without moving the content; a page outside the content's children, or the current
  /// one, is ignored (page 0 of no pages is taken).
  void SetCurrentPage(int page);
  int GetCurrentPage() const { return currentPage; }
  /// Glides to `page` (also when it is current); pages outside 0..pageCount-1 are ignored.
  void JumpToPage(int page);
  void GoToPage(int page) override { JumpToPage(page); }
  void NextPage();
  void PreviousPage();
  /// Stops any glide, lays the pages out again and puts the content on the current page at once.
  void UpdateLayout();
  /// Moves `page` under the content and lays the pages out again.
  void AddPage(engine::GameObject& page, bool keepWorldPosition = false);
  /// Takes the page at `index` out of the content; null when there is none.
  engine::GameObject* RemovePage(int index, bool keepWorldPosition = false);
  /// Takes every page out; entry i of the result is what was page i.
  std::vector<engine::GameObject*> RemoveAllPages(bool keepWorldPosition = false);
  /// The current page, or null when there is none.
  engine::Transform* GetCurrentPageTransform() const;

  void SetSnapping(bool on) override { isSnapping = on; }
  int UpdatePageFromPosition() override;
  void BeginPageChange() override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  /// Reports a bad scroll rect and brings the numbers back into range.
  void OnValidate() override;

  engine::Rect panelRect;
  engine::Ref<engine::ui::RectTransform> pageContainer;
  bool isVertical = false;
  int32_t pageCount = 1;
  float containerStart = 0;  ///< The container's position along the axis with page 0 in view.
  float pageDistance = 0;
  float targetOffset = 0;
  float visibleExtent = 0;
  engine::Vector2 pageAnchor;  ///< Pivot and anchors of every page; set by Start.
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Vector3 snapTarget;  ///< The container's local position at the end of the glide.
  bool isSnapping = false;
  bool isDragging = false;
  bool isAtRest = true;  ///< No user move is in progress.
  engine::Vector3 dragStart;
  int32_t currentPage = 0;
  int32_t previousPage = 0;
  int32_t halfVisible = 0;
  bool changeStarted = false;
  int32_t visibleBefore = 0;
  int32_t visibleAfter = 0;
  int32_t startPage = 0;
  float pageSpacing = 1.0f;                     ///< Page distance in panel sizes; 0 stands for 3.
  engine::Ref<engine::GameObject> toggleStrip;  ///< A Toggle on each child stands for a page.
  engine::Ref<engine::GameObject> previousButton;
  engine::Ref<engine::GameObject> nextButton;
  float snapSpeed = 7.5f;  ///< Glide rate a second.
  bool swipeEnabled = false;
  int32_t swipeDistance = 100;  ///< In the container's local units.
  int32_t slowVelocity = 100;   ///< Units a second under which coasting content is snapped.
  engine::Ref<engine::ui::RectTransform> visibilityArea;
  float visibilityDivisor = 1.0f;
  bool placeOnEnable = false;
  bool returnToStartOnEnable = false;
  bool copyContainerTransform = true;
  /// Page prefabs; after Awake, the pages themselves in child order.
  engine::List<engine::Ref<engine::GameObject>> pageObjects;
  ChangeStartEvent ChangeStart;
  PageChangedEvent PageChanged;
  ChangeEndEvent ChangeEnd;

 protected:
  // What each axis supplies.
  virtual void SetupAxis() = 0;
  /// The panel length behind the page distance, before truncation.
  virtual float PanelLength() const = 0;
  /// Where page `index` goes, as an anchored position.
  virtual engine::Vector2 PagePosition(int index) const = 0;
  /// The container's offsetMax with the last page at `last`.
  virtual engine::Vector2 ContainerOffsetMax(engine::Vector2 last) const = 0;
  virtual float GlideDeltaTime() const = 0;
  /// Whether a drag of `distance` ends in the swipe rule.
  virtual bool IsSwipe(float distance) const = 0;

  bool ScrollsAlongAxis() const;
  float Axis(engine::Vector3 v) const { return isVertical ? v.y : v.x; }
  float AxisVelocity() const;
  void SetAxisNormalizedPosition(float value);
  int ContainerChildCount() const;
  engine::Vector3 ContainerPosition() const;

  void FinishScreenChange();
  void RaisePageChanged() { PageChanged.Invoke(currentPage); }
  void RefreshPageIndicators(int page);
  void UpdatePaginationToggles(int page);
  void UpdateNavigationButtons(int page);
  void GetTargetForPage(int page, engine::Vector3& target);
  int PageAtPosition(engine::Vector3 position) const;
  bool IsOnPagePosition(engine::Vector3 position) const;
  void SnapToNearestPage();
  bool IsCoastingSlowly(float base) const;
  void PlaceContentAtPage();
  void ArrangePages();
  void CollectPages();
  void InitialisePages();
  void InstantiatePages();
  void RefreshPageVisibility();
  /// Ends a drag: the swipe rule, when it is on.
  void EndDrag();

 private:
  void SetPageActive(int index, bool active);
  bool broken_ = false;  ///< Awake found no scroll rect with a content.
};

}  // namespace ui_controls
