#pragma once
// A handle that resizes its parent panel by horizontal pointer movement, keeping its height-to-width ratio.
#include "engine/core/behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

/// The panel stays between a tenth and ten times its size at start; at a bound each axis stops on its own.
class PanelAspectResizer final : public engine::Behaviour,
                                 public engine::ui::IPointerDownHandler,
                                 public engine::ui::IDragHandler {
 public:
  static constexpr float kMinimumFactor = 0.1f;
  static constexpr float kMaximumFactor = 10;

  static void Describe(engine::TypeInfo<PanelAspectResizer>& type);

  void Start() override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;

  engine::Vector2 minimumSize;
  engine::Vector2 maximumSize;
  engine::Ref<engine::ui::RectTransform> panelRect;
  engine::Vector2 pointerLocal;
  engine::Vector2 previousPointerLocal;
  float aspect = 0;  ///< Height over width at start; 0 for a panel of no width.
};

}  // namespace ui_controls
