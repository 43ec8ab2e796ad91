#pragma once
// A handle, such as a title bar, that moves its parent panel with the pointer, kept inside the canvas.
#include "engine/core/behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

class PanelDragMover final : public engine::Behaviour,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IDragHandler {
 public:
  static void Describe(engine::TypeInfo<PanelDragMover>& type);

  void Start() override;
  /// Brings the panel to the front and notes where on it the press was.
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;

  /// The pointer held within the canvas's world corners; they are screen points on overlay canvases.
  engine::Vector2 ClampToCanvas(const engine::ui::PointerEventData& eventData) const;

  engine::Vector2 grabPoint;  ///< The press point in the panel's local space.
  engine::Ref<engine::ui::RectTransform> canvasRect;
  engine::Ref<engine::ui::RectTransform> panelRect;
  engine::Ref<engine::Transform> panelTransform;
};

}  // namespace ui_controls
