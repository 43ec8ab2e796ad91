/*
 * Follows the event system's current selection and, each frame, moves the scroll rect a little
 * until the selected entry lies fully in view. UpdateSelection keeps the selected object and its
 * rect, CheckCancelKeys may suspend the scrolling, and BringSelectionIntoView moves the axes
 * chosen. A suspension lasts until a different entry of the content is selected.
 */
#include "ui_controls/scrolling/selection_auto_scroller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace ui_controls {

namespace ui = engine::ui;

void SelectionAutoScroller::Describe(engine::TypeInfo<SelectionAutoScroller>& type) {
  using S = SelectionAutoScroller;
  type.Field("scrollAxis", &S::scrollAxis)
      .Field("nudgeSpeed", &S::nudgeSpeed)
      .Field("cancelOnKeys", &S::cancelOnKeys)
      .Field("cancelKeys", &S::cancelKeys);
}

ui::RectTransform* SelectionAutoScroller::Content() const {
  const ui::ScrollRect* scroll = scrollRect.Get();
  return scroll ? scroll->content() : nullptr;
}

engine::GameObject* SelectionAutoScroller::CurrentSelection() {
  ui::EventSystem* events = CurrentEventSystem();
  return events ? events->currentSelectedGameObject() : nullptr;
}

// All values share one axis that grows away from the content's start; `anchor` is where the view
// begins and `mask` its length. With a view from 100 to 300, an entry of 40 at 50 gives 50, and
// one at 290 gives -30.
float SelectionAutoScroller::OffsetIntoView(float edge, float anchor, float length, float mask) {
  if (edge < anchor) return anchor - edge;
  if (edge + length > anchor + mask) return (anchor + mask) - (edge + length);
  return 0;
}

void SelectionAutoScroller::Awake() {
  scrollRect = GetComponent<ui::ScrollRect>();
  // This object's own rect supplies the size of the view.
  viewportRect = GetComponent<ui::RectTransform>();
}

// The selection comes first because it may lift a suspension; a cancel key pressed in the same
// frame then still wins, before anything scrolls.
void SelectionAutoScroller::Update() {
  UpdateSelection();
  CheckCancelKeys();
  BringSelectionIntoView();
}

// Only direct children of the content count; a selected object nested deeper is not scrolled to.
bool SelectionAutoScroller::SelectionInContent() const {
  const ui::RectTransform* content = Content();
  const engine::GameObject* selected = lastSelected.Get();
  return content && selected && selected->transform().parent() == content;
}

void SelectionAutoScroller::UpdateSelection() {
  engine::GameObject* selected = CurrentSelection();
  const bool moved = selected != lastSelected.Get();
  // Stored before SelectionInContent is called below, as that reads lastSelected.
  lastSelected = selected;
  if (!moved) return;
  selectedRect = selected ? selected->GetComponent<ui::RectTransform>() : nullptr;
  // Selecting something outside the content leaves the suspension in place.
  if (SelectionInContent()) isCancelled = false;
}

void SelectionAutoScroller::CheckCancelKeys() {
  if (!cancelOnKeys || isCancelled) return;
  for (engine::KeyCode key : cancelKeys) {
    if (engine::Input::GetKeyDown(key)) {
      isCancelled = true;
      return;
    }
  }
}

void SelectionAutoScroller::BringSelectionIntoView() {
  // The scrolling methods use these references unchecked, so each one is tested here.
  if (!scrollRect || !Content() || !viewportRect || isCancelled || !selectedRect) return;
  if (!SelectionInContent()) return;
  switch (scrollAxis) {
    case ScrollAxis::Vertical:
      ScrollVertically();
      break;
    case ScrollAxis::Horizontal:
      ScrollHorizontally();
      break;
    case ScrollAxis::Both:
      ScrollVertically();
      ScrollHorizontally();
      break;
  }
}

void SelectionAutoScroller::ScrollVertically() {
  const ui::RectTransform& item = *selectedRect;
  const ui::RectTransform& content = *Content();
  const float height = item.rect().height;
  // Measured downwards from the content's top, as the view's top is.
  const float edge = -item.anchoredPosition().y - height * (1 - item.pivot().y);
  // An entry at y -300, 60 high with its pivot in the middle, has its top edge at 270. With the
  // content at y 100 and a view 200 high, it ends at 330 against 300, so the offset is -30.
  const float offset = OffsetIntoView(edge, content.anchoredPosition().y, height, viewportRect->rect().height);
  const float contentHeight = content.rect().height;
  if (offset == 0 || !(contentHeight > 0)) return;
  ui::ScrollRect& scroll = *scrollRect;
  // The vertical position is 1 at the top, so a negative offset is added to move down. The step is
  // a share of the remaining gap and shrinks as the entry nears the view.
  scroll.SetVerticalNormalizedPosition(scroll.verticalNormalizedPosition() +
                                       offset / contentHeight * engine::Time::unscaledDeltaTime() * nudgeSpeed);
}

void SelectionAutoScroller::ScrollHorizontally() {
  const ui::RectTransform& item = *selectedRect;
  const ui::RectTransform& content = *Content();
  const float width = item.rect().width;
  // Measured rightwards from the content's left, as the view's left is.
  const float edge = item.anchoredPosition().x - width * item.pivot().x;
  // The content moves left as the list scrolls right, hence the negated x.
  const float offset = OffsetIntoView(edge, -content.anchoredPosition().x, width, viewportRect->rect().width);
  const float contentWidth = content.rect().width;
  if (offset == 0 || !(contentWidth > 0)) return;
  ui::ScrollRect& scroll = *scrollRect;
  // Subtracted, unlike the vertical case, because the horizontal position grows from 0 at the
  // left: an entry past the right edge has a negative offset and must raise it.
  scroll.SetHorizontalNormalizedPosition(scroll.horizontalNormalizedPosition() -
                                         offset / contentWidth * engine::Time::unscaledDeltaTime() * nudgeSpeed);
}

}  // namespace ui_controls
