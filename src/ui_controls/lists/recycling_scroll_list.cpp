/*
 * Makes a fixed set of items seem endless by shifting each one a full row or column length once it
 * passes a margin. Initialise gathers the items and subscribes to scrolling. The first scroll
 * event measures the item step and switches the layout components off; that event and later ones
 * then wrap items.
 */
#include "ui_controls/lists/recycling_scroll_list.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace ui_controls {

using engine::Vector2;
namespace ui = engine::ui;

void RecyclingScrollList::Describe(engine::TypeInfo<RecyclingScrollList>& type) {
  type.Field("initialiseManually", &RecyclingScrollList::initialiseManually)
      .Method("Initialise", &RecyclingScrollList::Initialise);
}

void RecyclingScrollList::Initialise() {
  ui::RectTransform* content = ListenToScrollRect(kNoScrollRectError, {this, &RecyclingScrollList::OnScrolled});
  if (!content) return;
  // Wrapping moves the items and not the content, so the content must be free to travel past its
  // normal bounds.
  scrollRect->movementType = ui::ScrollRect::MovementType::Unrestricted;
  TakeItemsAndLayouts(*content);
  TakeAxes();
  if (isVertical && isHorizontal) engine::Debug::LogError(kBothAxesError, DebugPath());
  itemCount = content->childCount();
}

void RecyclingScrollList::ReleaseLayouts() {
  // The steps are measured between the first two items; with fewer there is nothing to repeat.
  ui::RectTransform* first = items.empty() ? nullptr : items[0].Get();
  ui::RectTransform* second = items.Count() < 2 ? nullptr : items[1].Get();
  if (first && second) {
    if (isVertical) {
      itemStepY = first->anchoredPosition().y - second->anchoredPosition().y;
      // Half the total length on either side of the view's origin: 10 items 50 apart give a margin
      // of 250.
      wrapMarginY = itemStepY * static_cast<float>(itemCount) * 0.5f;
    }
    if (isHorizontal) {
      itemStepX = second->anchoredPosition().x - first->anchoredPosition().x;
      wrapMarginX = itemStepX * static_cast<float>(itemCount) * 0.5f;
    }
  }
  ReleaseLayoutComponents();
}

void RecyclingScrollList::Move(ui::RectTransform& item, Vector2 by) {
  newPosition = item.anchoredPosition() + by;
  item.SetAnchoredPosition(newPosition);
}

void RecyclingScrollList::OnScrolled(Vector2) {
  if (!layoutsReleased) ReleaseLayouts();
  ui::ScrollRect* scroll = scrollRect.Get();
  ui::RectTransform* content = scroll ? scroll->content() : nullptr;
  // With fewer than two items no step was measured, so there is no length to wrap by.
  if (!content || itemCount < 2) return;
  const engine::Transform& view = scroll->transform();
  const float rowLength = itemStepX * static_cast<float>(itemCount);
  const float columnLength = itemStepY * static_cast<float>(itemCount);
  for (const auto& ref : items) {
    ui::RectTransform* item = ref.Get();
    if (!item || content->childCount() < 1) continue;
    const engine::Vector3 p = view.InverseTransformPoint(item->position());
    if (isHorizontal) {
      // Positions are compared in the scroll rect's own space. With a row length of 500, a margin
      // of 250 and a slack of 100, an item at 360 moves to -140, and one at -260 moves to 240,
      // inside both limits, so it does not wrap straight back.
      if (p.x > wrapMarginX + wrapSlack) {
        Move(*item, {-rowLength, 0});
        // The child at the end of the sibling order moves, whichever item was wrapped. The items
        // list keeps its own order, so the loop is not disturbed.
        content->GetChild(content->childCount() - 1).SetAsFirstSibling();
      } else if (p.x < -wrapMarginX) {
        Move(*item, {rowLength, 0});
        content->GetChild(0).SetAsLastSibling();
      }
    }
    if (isVertical) {
      if (p.y > wrapMarginY + wrapSlack) {
        Move(*item, {0, -columnLength});
        content->GetChild(content->childCount() - 1).SetAsFirstSibling();
      } else if (p.y < -wrapMarginY) {
        Move(*item, {0, columnLength});
        content->GetChild(0).SetAsLastSibling();
      }
    }
  }
}

}  // namespace ui_controls
