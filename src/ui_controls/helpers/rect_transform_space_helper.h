#pragma once
// Converts the pivot of one UI rectangle into the anchored-position space of another.
#include "engine/ui/rect_transform.h"

namespace ui_controls {

class RectTransformSpaceHelper {
 public:
  /// The anchored position that puts `to`'s pivot where `from`'s pivot is. Overlay canvases only: no camera is
  /// used.
  static engine::Vector2 PivotPositionIn(const engine::ui::RectTransform& from, const engine::ui::RectTransform& to);
};

}  // namespace ui_controls
