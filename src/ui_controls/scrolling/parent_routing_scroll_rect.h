#pragma once
// A scroll rect for nesting: a drag or wheel turn along the axis it does not scroll goes to the handlers of its
// ancestors instead, so that a vertical list inside a horizontal pager lets the pager take sideways drags.
#include "engine/ui/controls/scroll_rect.h"

namespace ui_controls {

class ParentRoutingScrollRect final : public engine::ui::ScrollRect {
 public:
  void OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;
  void OnScroll(engine::ui::PointerEventData& eventData) override;

  /// The drag or scroll under way goes to the ancestors.
  bool forwardingToAncestors = false;

 private:
  /// Whether a move of `delta` runs along an axis this rect does not scroll.
  bool CrossesAxis(engine::Vector2 delta) const;
};

}  // namespace ui_controls
