#pragma once
// Sits beside an ordinary scroll rect and hands the drags that run across its axis to one other scroll rect.
#include "engine/core/behaviour.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_handlers.h"

namespace ui_controls {

class NestedScrollAxisRouter final : public engine::Behaviour,
                                     public engine::ui::IBeginDragHandler,
                                     public engine::ui::IDragHandler,
                                     public engine::ui::IEndDragHandler {
 public:
  static constexpr const char* kBothAxesLog = "the routed scroll rect scrolls both ways; it should scroll one";
  static constexpr const char* kOtherNotHorizontalLog =
      "the scroll rect is vertical, so the one it hands drags to should scroll horizontally";
  static constexpr const char* kOtherNotVerticalLog =
      "the scroll rect is horizontal, so the one it hands drags to should scroll vertically";

  static void Describe(engine::TypeInfo<NestedScrollAxisRouter>& type);

  void Awake() override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  engine::Ref<engine::ui::ScrollRect> otherScrollRect;  ///< Where the cross-axis drags go.
  engine::Ref<engine::ui::ScrollRect> ownScrollRect;
  bool isRouting = false;
  bool ownIsVertical = false;
};

}  // namespace ui_controls
