#pragma once
// Lets a scrollbar drive a pager: pressing or dragging it stops the glide, letting go glides to the page nearest
// to where the scrollbar left the content. The pager adds it to its scrollbars.
#include "engine/core/behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "ui_controls/pages/page_snap_view.h"

namespace ui_controls {

class PageSnapScrollbarBridge final : public engine::Behaviour,
                                      public engine::ui::IPointerDownHandler,
                                      public engine::ui::IPointerUpHandler,
                                      public engine::ui::IBeginDragHandler,
                                      public engine::ui::IDragHandler,
                                      public engine::ui::IEndDragHandler {
 public:
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  engine::Ref<PageSnapView> view;

 private:
  void Hold();
  void Release();
};

}  // namespace ui_controls
