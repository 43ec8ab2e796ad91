#pragma once
#include "engine/ui/controls/scroll_rect.h"

namespace ui_controls {

/// Jumps a scroll rect to one of its ends.
class ScrollRectPositionHelpers {
 public:
  static void JumpToTop(engine::ui::ScrollRect& scrollRect) { scrollRect.SetNormalizedPosition({0, 1}); }
  static void JumpToBottom(engine::ui::ScrollRect& scrollRect) { scrollRect.SetNormalizedPosition({0, 0}); }
};

}  // namespace ui_controls
