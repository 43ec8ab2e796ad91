/*
 * Prepares a reorder list for use and hands its upkeep to a tracker. Start checks the settings,
 * picks a drag layer if none is set, then adds the tracker to the content group's object; the two
 * error exits come before that step, so a list that fails a check gets no tracker. Content and
 * GetCanvas are lookups that yield null when nothing fits.
 */
#include "ui_controls/dragging/drag_reorder_list.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "ui_controls/dragging/drag_reorder_element.h"
#include "ui_controls/dragging/drag_reorder_list_content.h"

namespace ui_controls {

namespace ui = engine::ui;

namespace {
/// How many objects, this one included, GetCanvas looks at.
constexpr int kCanvasSearchDepth = 100;
}  // namespace

// The veto is written to the dragged item's element, not to the record, so it still counts when a
// listener holds only a copy. With the original gone or without an element, nothing happens.
void DragReorderEventData::Cancel() const {
  if (engine::GameObject* original = originalItem.Get())
    if (auto* element = original->GetComponent<DragReorderElement>()) element->dragValid = false;
}

void DragReorderList::Describe(engine::TypeInfo<DragReorderList>& type) {
  using L = DragReorderList;
  type.Field("contentGroup", &L::contentGroup)
      .Field("dragLayer", &L::dragLayer)
      .Field("allowDrag", &L::allowDrag)
      .Field("copyOnDrag", &L::copyOnDrag)
      .Field("acceptDrops", &L::acceptDrops)
      .Field("itemDropped", &L::itemDropped)
      .Field("itemGrabbed", &L::itemGrabbed)
      .Field("itemRemoved", &L::itemRemoved)
      .Field("itemAdded", &L::itemAdded);
}

void DragReorderList::Start() {
  if (!contentGroup) {
    engine::Debug::LogError("a drag-reorder list needs a content group: " + name(), DebugPath());
    return;
  }
  if (!dragLayer) {
    if (auto* canvas = transform().root().gameObject().GetComponentInChildren<ui::Canvas>())
      dragLayer = dynamic_cast<ui::RectTransform*>(&canvas->transform());
  }
  if (acceptDrops && !GetComponent<ui::Graphic>()) {
    engine::Debug::LogError(
        "the drag-reorder list " + name() + " takes drops but has no graphic for the pointer to find; give it one",
        DebugPath());
    return;
  }
  // The tracker must sit on the content's own object to be told of its child changes. It has no
  // list or rectangle until Attach, and does nothing before that.
  contentTracker = &contentGroup->gameObject().AddComponent<DragReorderListContent>();
  contentTracker->Attach(*this);
}

ui::RectTransform* DragReorderList::Content() {
  // Resolved on first use and then kept, so a content group assigned later is not picked up while
  // the first rectangle lives.
  if (!contentRect_ && contentGroup) contentRect_ = dynamic_cast<ui::RectTransform*>(&contentGroup->transform());
  return contentRect_.Get();
}

ui::Canvas* DragReorderList::GetCanvas() const {
  engine::Transform* t = &transform();
  for (int i = 0; i < kCanvasSearchDepth && t; ++i, t = t->parent())
    if (auto* canvas = t->gameObject().GetComponent<ui::Canvas>()) return canvas;
  return nullptr;
}

void DragReorderList::LogDropForTest(DragReorderEventData data) {
  engine::Debug::Log("an item was dropped");
  engine::Debug::Log(std::string("copy: ") + (data.isCopy ? "true" : "false") + ".");
}

}  // namespace ui_controls
