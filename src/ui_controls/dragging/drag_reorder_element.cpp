/*
 * Carries one item through a drag: OnBeginDrag lifts it and makes the placeholder, OnDrag moves it
 * and looks for a list below the pointer, and OnEndDrag lands it, leaves it outside or sends it
 * back. Attach must come first, since without an owner list no drag starts. Listeners on the owner
 * list veto by clearing dragValid, which is read right after the events and again at each drag
 * step. CancelDrag is the common way back, and a null dragged means that there is nothing left to
 * finish.
 */
#include "ui_controls/dragging/drag_reorder_element.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_controls/dragging/drag_reorder_list.h"

namespace ui_controls {

namespace ui = engine::ui;

namespace {
// Both messages are for a veto that arrives during itemAdded, when the item already has its place
// and is not moved again.
constexpr const char* kLateDropCancel = "a drop was cancelled after the item had been placed; it stays where it is";
constexpr const char* kLateReturnCancel =
    "the return of a dragged item was cancelled after it had been put back; it stays where it is";
}  // namespace

void DragReorderElement::Describe(engine::TypeInfo<DragReorderElement>& type) {
  type.Field("canGrab", &DragReorderElement::canGrab)
      .Field("canMoveToOtherLists", &DragReorderElement::canMoveToOtherLists)
      .Field("canDropOutside", &DragReorderElement::canDropOutside);
}

void DragReorderElement::Attach(DragReorderList& list) {
  ownerList = &list;
  // Stays null when the transform is no rect transform, and OnBeginDrag then refuses the drag.
  rect = dynamic_cast<ui::RectTransform*>(&transform());
}

bool DragReorderElement::copying() const { return ownerList && ownerList->copyOnDrag; }

// Reads the item from dragged, so a record made after that ref is cleared has no item until the
// caller fills it in.
DragReorderEventData DragReorderElement::Record(int targetIndex, DragReorderList* targetList) const {
  DragReorderEventData r;
  r.item = dragged ? &dragged->gameObject() : nullptr;
  r.sourceIndex = startIndex;
  r.sourceList = ownerList;
  r.isCopy = copying();
  r.originalItem = copying() ? &gameObject() : r.item.Get();
  r.targetIndex = targetIndex;
  r.targetList = targetList;
  return r;
}

bool DragReorderElement::HoveringDropTarget() const { return hoveredList && hoveredList->acceptDrops; }

void DragReorderElement::OnBeginDrag(ui::PointerEventData&) {
  // Reset before the first event, so that a veto of an earlier drag does not stop this one.
  dragValid = true;
  if (!ownerList) return;
  DragReorderList& list = *ownerList;
  // An item without a layout element cannot be sized while it travels, so it stays put.
  if (!list.allowDrag || !canGrab || !rect || !GetComponent<ui::LayoutElement>() || !list.dragLayer) {
    // Cleared so that OnEndDrag finds nothing to drop.
    dragged = nullptr;
    return;
  }
  // The copy starts on top of the original, which keeps its place in the list; so itemRemoved is
  // raised only when the item itself travels.
  if (list.copyOnDrag) {
    dragged = dynamic_cast<ui::RectTransform*>(&engine::Instantiate(gameObject(), list.dragLayer.Get()).transform());
    if (dragged) dragged->SetPosition(rect->position());
  } else {
    dragged = rect;
    // Read while the item is still in its list, because the new parent below changes it;
    // CancelDrag needs it to restore the order.
    startIndex = rect->GetSiblingIndex();
    // Raised before anything has moved, so after a veto it is enough to forget the item.
    list.itemRemoved.Invoke(Record());
    if (!dragValid) {
      dragged = nullptr;
      return;
    }
  }
  if (!dragged) return;
  // Taken before FitSize can change the item; it is the size to fall back on when no list offers
  // another.
  originalSize = rect->rect().size();
  draggedLayout = dragged->gameObject().GetComponent<ui::LayoutElement>();
  dragged->SetParent(list.dragLayer.Get(), true);
  dragged->SetAsLastSibling();
  engine::GameObject& marker = engine::GameObject::Create(kPlaceholderName);
  placeholder = &marker.AddComponent<ui::RectTransform>();
  placeholderLayout = &marker.AddComponent<ui::LayoutElement>();
  placeholder->SetParent(list.dragLayer.Get(), false);
  // Comes after both layout elements are known, so that the item and the placeholder get the same
  // size.
  FitSize();
  list.itemGrabbed.Invoke(Record());
  // By now the item has left its list and the placeholder exists, so this veto needs the full way
  // back.
  if (!dragValid) {
    CancelDrag();
    return;
  }
  isDragging = true;
}

void DragReorderElement::OnDrag(ui::PointerEventData& e) {
  if (!isDragging) return;
  // A listener may keep its record and cancel between events, so the flag is read again at each
  // step.
  if (!dragValid) {
    CancelDrag();
    return;
  }
  if (!dragged || !ownerList) return;
  // Starts as the item's own position, which NearestIndex then uses if the pointer cannot be
  // projected onto the canvas.
  engine::Vector3 p = dragged->position();
  if (auto* canvas = dragged->GetComponentInParent<ui::Canvas>()) {
    auto* canvasRect = dynamic_cast<ui::RectTransform*>(&canvas->transform());
    const engine::Camera* camera =
        canvas->renderMode() == ui::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera.Get();
    if (canvasRect && ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*canvasRect, e.position, camera, p))
      dragged->SetPosition(p);
  }
  // Forgotten at each step, so that leaving a list counts as hovering none.
  hoveredList = nullptr;
  if (ui::EventSystem* system = ui::EventSystem::current()) {
    system->RaycastAll(e, raycastHits);
    for (const ui::RaycastResult& hit : raycastHits) {
      // The first hit that carries a list itself wins; parents of a hit object are not searched.
      if (auto* list = hit.gameObject ? hit.gameObject->GetComponent<DragReorderList>() : nullptr) {
        hoveredList = list;
        break;
      }
    }
    raycastHits.clear();
  }
  if (!placeholder) return;
  ui::RectTransform* content = HoveringDropTarget() ? hoveredList->Content() : nullptr;
  // Over no list, or one that takes no drops, the placeholder waits in the drag layer and holds no
  // gap open.
  if (!content) {
    FitSize();
    placeholder->SetParent(ownerList->dragLayer.Get(), false);
    return;
  }
  // Joins the content before the search, so the index counts it as a child. When the placeholder
  // itself is nearest, it keeps its place.
  placeholder->SetParent(content, false);
  const int index = NearestIndex(p);
  FitSize();
  placeholder->SetSiblingIndex(index);
  placeholder->gameObject().SetActive(true);
}

// Needs a hovered list with content, which OnDrag checks first. A vertical group compares heights
// only, a horizontal one widths only, and a grid the sum of both. With children at heights 300,
// 200 and 100 and the point at 190, the distances are 110, 10 and 90, so the index is 1. On a tie
// the lower index stays; no children or another kind of group gives 0.
int DragReorderElement::NearestIndex(engine::Vector3 p) const {
  ui::RectTransform* content = hoveredList->Content();
  ui::LayoutGroup* group = hoveredList->contentGroup.Get();
  const bool vertical = dynamic_cast<ui::VerticalLayoutGroup*>(group) != nullptr;
  const bool horizontal = dynamic_cast<ui::HorizontalLayoutGroup*>(group) != nullptr;
  const bool grid = dynamic_cast<ui::GridLayoutGroup*>(group) != nullptr;
  if (!vertical && !horizontal && !grid) return 0;
  int best = 0;
  float bestDistance = engine::Mathf::Infinity;
  for (int i = 0; i < content->childCount(); ++i) {
    const engine::Vector3 c = content->GetChild(i).position();
    const float dx = engine::Mathf::Abs(c.x - p.x), dy = engine::Mathf::Abs(c.y - p.y);
    const float distance = vertical ? dy : (horizontal ? dx : dx + dy);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

void DragReorderElement::OnEndDrag(ui::PointerEventData&) {
  isDragging = false;
  if (dragged && ownerList) {
    DragReorderList& list = *ownerList;
    // An item that may not change lists can still be moved within its own.
    const bool lands = HoveringDropTarget() && (canMoveToOtherLists || hoveredList.Get() == &list);
    if (lands && hoveredList->Content()) {
      DragReorderList& target = *hoveredList;
      const int index = placeholder ? placeholder->GetSiblingIndex() : 0;
      // Made once, while dragged is set, and used for both events, so they agree on the index.
      const DragReorderEventData record = Record(index, &target);
      // Raised before the item is placed, so a veto can still send it home.
      list.itemDropped.Invoke(record);
      if (!dragValid) {
        CancelDrag();
      } else {
        FitSize();
        dragged->SetParent(target.Content(), false);
        dragged->SetRotation(target.transform().rotation());
        // Takes the placeholder's index and pushes the placeholder one further; at index 2 that
        // one moves to 3. Its removal below then leaves the item at 2.
        dragged->SetSiblingIndex(index);
        list.itemAdded.Invoke(record);
        if (!dragValid) engine::Debug::LogError(kLateDropCancel, DebugPath());
        dragged = nullptr;
      }
    } else if (canDropOutside) {
      list.itemDropped.Invoke(Record());
      if (!dragValid)
        CancelDrag();  // the veto sends the item home
      else
        dragged = nullptr;
    } else {
      CancelDrag();
    }
  }
  // Runs on every path, also when no item is left; a second call does nothing.
  DestroyPlaceholder();
}

void DragReorderElement::CancelDrag() {
  isDragging = false;
  // The placeholder leaves the content first, so that it takes no place among the siblings.
  DestroyPlaceholder();
  if (!dragged) return;  // already ended
  ui::RectTransform* item = dragged.Get();
  // Cleared before the event below, so that a further CancelDrag, or the OnEndDrag that follows a
  // veto in mid-drag, finds the drag over.
  dragged = nullptr;
  if (!ownerList) return;
  DragReorderList& list = *ownerList;
  if (list.copyOnDrag) {
    // The original never left its list, so removing the copy undoes everything and no event is
    // raised.
    engine::Destroy(item->gameObject());
    return;
  }
  hoveredList = nullptr;  // home again, it takes its own size back
  // The item is passed by hand because dragged is already null.
  FitSize(item);
  if (ui::RectTransform* content = list.Content()) {
    item->SetParent(content, false);
    item->SetRotation(content->rotation());
    item->SetSiblingIndex(startIndex);
  }
  dragValid = true;  // a cancel that led here does not count as a late one
  DragReorderEventData record = Record(startIndex, &list);
  // Record found dragged empty, so the item is filled in here.
  record.item = &item->gameObject();
  record.originalItem = &item->gameObject();
  list.itemAdded.Invoke(record);
  if (!dragValid) engine::Debug::LogError(kLateReturnCancel, DebugPath());
}

void DragReorderElement::DestroyPlaceholder() {
  if (!placeholder) return;
  engine::GameObject& marker = placeholder->gameObject();
  placeholder = nullptr;
  placeholderLayout = nullptr;
  marker.SetActive(false);
  // Detached at once, so that sibling indices no longer count it, whenever the destruction itself
  // takes effect.
  marker.transform().SetParent(nullptr, false);
  engine::Destroy(marker);
}

void DragReorderElement::FitSize() { FitSize(dragged.Get()); }

// Copies the size of the first child that is not the placeholder, whose own size was set here and
// says nothing about the list. A list with no other child, or no list to drop on, gives
// originalSize.
void DragReorderElement::FitSize(ui::RectTransform* target) {
  engine::Vector2 size = originalSize;
  if (ui::RectTransform* content = HoveringDropTarget() ? hoveredList->Content() : nullptr) {
    for (int i = 0; i < content->childCount(); ++i) {
      auto* first = dynamic_cast<ui::RectTransform*>(&content->GetChild(i));
      if (!first || first == placeholder.Get()) continue;
      size = first->rect().size();
      break;
    }
  }
  if (target) target->SetSizeDelta(size);
  // Either may be missing: CancelDrag has already removed the placeholder's when it sizes the
  // item.
  for (ui::LayoutElement* layout : {draggedLayout.Get(), placeholderLayout.Get()}) {
    if (!layout) continue;
    layout->SetPreferredHeight(size.y);
    layout->SetPreferredWidth(size.x);
  }
}

}  // namespace ui_controls
