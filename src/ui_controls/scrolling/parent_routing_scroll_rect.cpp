/*
 * Chooses, for a drag when it begins and for every wheel event, between the base scroll rect and
 * the matching handlers of the ancestors. The choice is kept in forwardingToAncestors, which
 * OnDrag and OnEndDrag read so that the side that got the beginning of a drag also gets the rest.
 */
#include "ui_controls/scrolling/parent_routing_scroll_rect.h"

#include "engine/core/mathf.h"
#include "engine/ui/events/pointer_event_data.h"
#include "ui_controls/helpers/component_tools.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Mathf::Abs;

// For a rect that scrolls only vertically, (8, 3) crosses and (3, 8) does not. Equal amounts never
// cross, nor does anything when both axes scroll.
bool ParentRoutingScrollRect::CrossesAxis(engine::Vector2 delta) const {
  return (!horizontal && Abs(delta.x) > Abs(delta.y)) || (!vertical && Abs(delta.x) < Abs(delta.y));
}

// The direction is not known yet, so both the ancestors and this rect prepare for the drag.
void ParentRoutingScrollRect::OnInitializePotentialDrag(ui::PointerEventData& e) {
  ComponentTools::ForEachInParents<ui::IInitializePotentialDragHandler>(
      *this, [&e](ui::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  ScrollRect::OnInitializePotentialDrag(e);
}

void ParentRoutingScrollRect::OnBeginDrag(ui::PointerEventData& e) {
  // Decided from this event's delta alone; OnDrag does not test the direction again.
  forwardingToAncestors = CrossesAxis(e.delta);
  if (forwardingToAncestors)
    ComponentTools::ForEachInParents<ui::IBeginDragHandler>(*this,
                                                            [&e](ui::IBeginDragHandler& h) { h.OnBeginDrag(e); });
  else
    ScrollRect::OnBeginDrag(e);
}

void ParentRoutingScrollRect::OnDrag(ui::PointerEventData& e) {
  if (forwardingToAncestors)
    ComponentTools::ForEachInParents<ui::IDragHandler>(*this, [&e](ui::IDragHandler& h) { h.OnDrag(e); });
  else
    ScrollRect::OnDrag(e);
}

void ParentRoutingScrollRect::OnEndDrag(ui::PointerEventData& e) {
  if (forwardingToAncestors)
    ComponentTools::ForEachInParents<ui::IEndDragHandler>(*this, [&e](ui::IEndDragHandler& h) { h.OnEndDrag(e); });
  else
    ScrollRect::OnEndDrag(e);
  // Cleared only after the end has been delivered, since the branch above depends on it.
  forwardingToAncestors = false;
}

void ParentRoutingScrollRect::OnScroll(ui::PointerEventData& e) {
  // Each wheel event is judged on its own, with no begin or end around it.
  forwardingToAncestors = CrossesAxis(e.scrollDelta);
  if (forwardingToAncestors)
    ComponentTools::ForEachInParents<ui::IScrollHandler>(*this, [&e](ui::IScrollHandler& h) { h.OnScroll(e); });
  else
    ScrollRect::OnScroll(e);
}

}  // namespace ui_controls
