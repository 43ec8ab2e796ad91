#pragma once
// The handle on each item of a drag-reorder list: picks the item up, shows where it would land, and drops it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/raycast_result.h"
#include "engine/ui/layout/layout_element.h"
#include "ui_controls/dragging/drag_reorder_event_data.h"

namespace ui_controls {

class DragReorderList;

/// While dragged, the item (or its copy) lives in its list's drag layer and follows the pointer, and an empty
/// placeholder in the hovered list shows where it would land. Every step raises an event on the item's list,
/// which a listener may veto. The item needs a layout element.
class DragReorderElement final : public engine::Behaviour,
                                 public engine::ui::IBeginDragHandler,
                                 public engine::ui::IDragHandler,
                                 public engine::ui::IEndDragHandler {
 public:
  /// The name of the empty object that marks where the item would land.
  static constexpr const char* kPlaceholderName = "Drop Placeholder";

  static void Describe(engine::TypeInfo<DragReorderElement>& type);

  void Attach(DragReorderList& list);
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  bool canGrab = true;
  bool canMoveToOtherLists = true;
  bool canDropOutside = false;  ///< The item may be let go where there is no list, and stays there.

  std::vector<engine::ui::RaycastResult> raycastHits;
  engine::Ref<DragReorderList> hoveredList;  ///< The list under the pointer at the last step.
  engine::Ref<engine::ui::RectTransform> dragged;
  engine::Ref<engine::ui::LayoutElement> draggedLayout;
  engine::Vector2 originalSize;
  engine::Ref<engine::ui::RectTransform> placeholder;
  engine::Ref<engine::ui::LayoutElement> placeholderLayout;
  int startIndex = 0;
  bool isDragging = false;
  engine::Ref<engine::ui::RectTransform> rect;
  engine::Ref<DragReorderList> ownerList;
  bool dragValid = false;  ///< Set at each drag start; Cancel clears it.

 private:
  bool copying() const;
  DragReorderEventData Record(int targetIndex = 0, DragReorderList* targetList = nullptr) const;
  /// Whether the hovered list takes drops.
  bool HoveringDropTarget() const;
  /// Sizes `target` (the dragged item by default) and the placeholder like the hovered list's items, or like
  /// the item itself.
  void FitSize();
  void FitSize(engine::ui::RectTransform* target);
  /// Puts the item back where it came from (or drops the copy); the drag is over.
  void CancelDrag();
  void DestroyPlaceholder();
  /// The index among the hovered content's children nearest to `point`.
  int NearestIndex(engine::Vector3 point) const;
};

}  // namespace ui_controls
