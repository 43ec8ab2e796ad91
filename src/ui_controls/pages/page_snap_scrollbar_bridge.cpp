/*
 * Turns pointer events on a scrollbar into calls on the pager: Hold stops its glide and announces
 * a move, Release restarts it. A drag can pass through both the pointer and the drag handlers, so
 * either step may run twice.
 */
#include "ui_controls/pages/page_snap_scrollbar_bridge.h"

namespace ui_controls {

void PageSnapScrollbarBridge::OnPointerDown(engine::ui::PointerEventData&) { Hold(); }
void PageSnapScrollbarBridge::OnPointerUp(engine::ui::PointerEventData&) { Release(); }
void PageSnapScrollbarBridge::OnBeginDrag(engine::ui::PointerEventData&) { Hold(); }
void PageSnapScrollbarBridge::OnEndDrag(engine::ui::PointerEventData&) { Release(); }

void PageSnapScrollbarBridge::OnDrag(engine::ui::PointerEventData&) {
  if (PageSnapView* v = view.Get()) v->UpdatePageFromPosition();
}

void PageSnapScrollbarBridge::Hold() {
  if (PageSnapView* v = view.Get()) {
    v->SetSnapping(false);
    v->BeginPageChange();
  }
}

void PageSnapScrollbarBridge::Release() {
  if (PageSnapView* v = view.Get()) {
    v->SetSnapping(true);
    v->GoToPage(v->UpdatePageFromPosition());
  }
}

}  // namespace ui_controls
