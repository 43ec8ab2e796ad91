/*
 * Decides at the start of each drag whether it runs across the own scroll rect's axis, and if so
 * disables that rect and passes the begin, move and end events to the other one. isRouting carries
 * the decision from OnBeginDrag to the later handlers, which do nothing while it is false. Awake
 * must have run first, as it finds the own rect and its axis.
 */
#include "ui_controls/scrolling/nested_scroll_axis_router.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/ui/events/pointer_event_data.h"

namespace ui_controls {

namespace ui = engine::ui;

void NestedScrollAxisRouter::Describe(engine::TypeInfo<NestedScrollAxisRouter>& type) {
  type.Field("otherScrollRect", &NestedScrollAxisRouter::otherScrollRect);
}

void NestedScrollAxisRouter::Awake() {
  ownScrollRect = GetComponent<ui::ScrollRect>();
  ui::ScrollRect& own = *ownScrollRect;
  // Read once; a later change of axis is not noticed. A rect that scrolls both ways counts as
  // vertical.
  ownIsVertical = own.vertical;
  const ui::ScrollRect* other = otherScrollRect.Get();
  if (own.vertical && own.horizontal) engine::Debug::Log(kBothAxesLog, DebugPath());
  // A missing other rect is logged like one with the wrong axis. The logs change nothing in the
  // routing.
  if (own.vertical && !(other && other->horizontal))
    engine::Debug::Log(kOtherNotHorizontalLog, DebugPath());
  else if (!own.vertical && !(other && other->vertical))
    engine::Debug::Log(kOtherNotVerticalLog, DebugPath());
}

void NestedScrollAxisRouter::OnBeginDrag(ui::PointerEventData& e) {
  ui::ScrollRect* other = otherScrollRect.Get();
  if (!other) return;  // nowhere to hand the drag to: the own scroll rect keeps it
  // Measured from the press point, not from the last event. For a vertical rect, a move of 30
  // sideways and 10 upwards is routed; equal amounts stay with the own rect.
  const float across = engine::Mathf::Abs(e.position.x - e.pressPosition.x);
  const float along = engine::Mathf::Abs(e.position.y - e.pressPosition.y);
  if ((ownIsVertical && across > along) || (!ownIsVertical && across < along)) {
    isRouting = true;
    ownScrollRect->SetEnabled(false);
    other->OnBeginDrag(e);
  }
}

void NestedScrollAxisRouter::OnDrag(ui::PointerEventData& e) {
  if (!isRouting) return;
  if (ui::ScrollRect* other = otherScrollRect.Get()) other->OnDrag(e);
}

void NestedScrollAxisRouter::OnEndDrag(ui::PointerEventData& e) {
  if (!isRouting) return;
  isRouting = false;
  // Enabled again even if the other rect has gone during the drag; otherwise the own one would
  // stay off.
  if (ui::ScrollRect* own = ownScrollRect.Get()) own->SetEnabled(true);
  if (ui::ScrollRect* other = otherScrollRect.Get()) other->OnEndDrag(e);
}

}  // namespace ui_controls
