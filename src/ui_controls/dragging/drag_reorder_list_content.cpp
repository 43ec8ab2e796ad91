/*
 * Keeps each child of a list's content equipped with a drag element bound to that list. Attach,
 * enabling and child changes all start the same refresh, which equips first, waits a frame and
 * then prunes. The two known vectors are changed together so that one index names a child and its
 * element in both.
 */
#include "ui_controls/dragging/drag_reorder_list_content.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "ui_controls/dragging/drag_reorder_element.h"
#include "ui_controls/dragging/drag_reorder_list.h"

namespace ui_controls {

void DragReorderListContent::Describe(engine::TypeInfo<DragReorderListContent>&) {}

void DragReorderListContent::Attach(DragReorderList& list) {
  ownerList = &list;
  rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
  // Entries from an earlier owner are dropped, and owner and rectangle are set before the refresh
  // starts because it reads both.
  knownChildren.clear();
  knownElements.clear();
  StartCoroutine(RefreshChildren());
}

void DragReorderListContent::OnEnable() {
  // The rectangle is null until Attach, so an enable before that starts nothing.
  if (rect) StartCoroutine(RefreshChildren());
}

void DragReorderListContent::OnTransformChildrenChanged() {
  if (isActiveAndEnabled() && rect) StartCoroutine(RefreshChildren());
}

engine::Coroutine DragReorderListContent::RefreshChildren() {
  DragReorderList* list = ownerList.Get();
  engine::ui::RectTransform* content = rect.Get();
  if (list && content) {
    // Every child is attached again, so an item that went to another list and came back belongs here again.
    for (int i = 0; i < content->childCount(); ++i) {
      engine::Transform& child = content->GetChild(i);
      // The placeholder only holds a gap during a drag; given an element, it would be treated as
      // an item.
      if (child.name() == DragReorderElement::kPlaceholderName) continue;
      auto* element = child.gameObject().GetComponent<DragReorderElement>();
      if (!element) element = &child.gameObject().AddComponent<DragReorderElement>();
      lastElement = element;
      element->Attach(*list);
      const bool known = std::any_of(knownChildren.begin(), knownChildren.end(),
                                     [&](const engine::Ref<engine::Transform>& t) { return t.Get() == &child; });
      if (!known) {
        knownChildren.emplace_back(&child);
        knownElements.emplace_back(element);
      }
    }
  }
  co_await engine::NextFrame();
  for (size_t i = knownChildren.size(); i-- > 0;) {
    // Only empty references are pruned: a child that moved to another parent but still exists
    // stays known.
    if (knownChildren[i]) continue;
    // Going from the back keeps the indexes still to visit valid: erasing 2 of 0 to 3 shifts only
    // entry 3, which was already checked.
    knownChildren.erase(knownChildren.begin() + static_cast<std::ptrdiff_t>(i));
    knownElements.erase(knownElements.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace ui_controls
