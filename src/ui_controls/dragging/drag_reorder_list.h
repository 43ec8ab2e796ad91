#pragma once
// A list whose items the user reorders by dragging, into the same list, another list or, if allowed, outside.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "ui_controls/dragging/drag_reorder_event_data.h"
#include "ui_controls/dragging/drag_reorder_list_content.h"

namespace ui_controls {

/// Owns the settings and events of one list. At start it equips its content (the layout group's object) with a
/// tracker that gives every item an element to drag by. The events of a drop are raised on the list the item
/// came from; a listener vetoes a step by calling Cancel on the record.
class DragReorderList final : public engine::Behaviour {
 public:
  using ReorderEvent = engine::Event<DragReorderEventData>;

  static void Describe(engine::TypeInfo<DragReorderList>& type);

  void Start() override;

  /// The rectangle of the content group.
  engine::ui::RectTransform* Content();
  /// The first canvas on this object or up to 99 objects above it.
  engine::ui::Canvas* GetCanvas() const;
  /// A listener for tests and examples: logs the drop.
  void LogDropForTest(DragReorderEventData data);

  engine::Ref<engine::ui::LayoutGroup> contentGroup;
  engine::Ref<engine::ui::RectTransform> dragLayer;  ///< Where dragged items live; the root canvas by default.
  bool allowDrag = true;
  bool copyOnDrag = false;  ///< Dragging makes a copy and leaves the item in place.
  bool acceptDrops = true;
  ReorderEvent itemDropped;  ///< An item of this list was let go, in a list or outside.
  ReorderEvent itemGrabbed;
  ReorderEvent itemRemoved;  ///< Before an item (not a copy) leaves this list.
  ReorderEvent itemAdded;    ///< An item of this list was placed into a list, or returned.
  engine::Ref<DragReorderListContent> contentTracker;

 private:
  engine::Ref<engine::ui::RectTransform> contentRect_;
};

}  // namespace ui_controls
