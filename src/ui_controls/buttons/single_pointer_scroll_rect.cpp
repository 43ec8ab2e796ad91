/*
 * Filters drag events by pointer id before passing them to ScrollRect, with activePointerId as the
 * only state.
 */
#include "ui_controls/buttons/single_pointer_scroll_rect.h"

#include "engine/ui/events/pointer_event_data.h"

namespace ui_controls {

namespace ui = engine::ui;

void SinglePointerScrollRect::OnBeginDrag(ui::PointerEventData& e) {
  if (activePointerId != kNoPointer && e.pointerId != activePointerId) return;  // another finger's drag runs
  activePointerId = e.pointerId;
  ScrollRect::OnBeginDrag(e);
}

void SinglePointerScrollRect::OnDrag(ui::PointerEventData& e) {
  // With no drag running the id is kNoPointer, so moves without an accepted begin are dropped too.
  if (e.pointerId == activePointerId) ScrollRect::OnDrag(e);
}

void SinglePointerScrollRect::OnEndDrag(ui::PointerEventData& e) {
  // An end that arrives with no active pointer, such as after OnDisable, still goes on to the base
  // class.
  if (activePointerId != kNoPointer && e.pointerId != activePointerId) return;
  activePointerId = kNoPointer;
  ScrollRect::OnEndDrag(e);
}

void SinglePointerScrollRect::OnDisable() {
  activePointerId = kNoPointer;
  ScrollRect::OnDisable();
}

}  // namespace ui_controls
