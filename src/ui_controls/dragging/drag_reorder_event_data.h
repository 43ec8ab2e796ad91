#pragma once
// What the events of a drag-reorder list carry.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ui_controls {

class DragReorderList;

/// One step of a drag. Passed by value: every listener's copy vetoes the same drag through Cancel.
struct DragReorderEventData {
  engine::Ref<engine::GameObject> item;  ///< What is dragged: the copy when copying.
  int sourceIndex = 0;                   ///< The item's index in its list when the drag began.
  engine::Ref<DragReorderList> sourceList;
  bool isCopy = false;
  engine::Ref<engine::GameObject> originalItem;  ///< The item whose element runs the drag.
  int targetIndex = 0;                           ///< Where it lands; 0 when it lands in no list.
  engine::Ref<DragReorderList> targetList;       ///< Null when it lands in no list.

  /// Vetoes the drag.
  void Cancel() const;
};

}  // namespace ui_controls
