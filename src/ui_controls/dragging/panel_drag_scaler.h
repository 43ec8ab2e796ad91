#pragma once
// A handle that scales its parent panel by vertical pointer movement, keeping its own size on the screen.
#include "engine/core/behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

/// Moving the pointer down 1000 local units enlarges the panel's scale by 1, within the bounds. The bounds
/// default to (0, 0): scenes must set them.
class PanelDragScaler final : public engine::Behaviour,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IDragHandler {
 public:
  static constexpr float kScalePerUnit = -0.001f;

  static void Describe(engine::TypeInfo<PanelDragScaler>& type);

  void Start() override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;

  engine::Vector2 minimumScale;
  engine::Vector2 maximumScale;
  engine::Ref<engine::ui::RectTransform> panelRect;
  engine::Ref<engine::Transform> panelTransform;
  engine::Vector2 pointerLocal;
  engine::Vector2 previousPointerLocal;
  engine::Ref<engine::ui::RectTransform> handleRect;
  engine::Vector2 handleSize;  ///< The handle's size at start.
};

}  // namespace ui_controls
