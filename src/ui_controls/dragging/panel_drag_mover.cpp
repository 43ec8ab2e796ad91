/*
 * Moves the parent panel so that the point grabbed stays under the pointer. A press stores that
 * point in the panel's space; each drag clamps the pointer to the canvas, converts it to canvas
 * space and places the panel from it. Positions are computed afresh each time, so no error builds
 * up over a drag.
 */
#include "ui_controls/dragging/panel_drag_mover.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"

namespace ui_controls {

namespace ui = engine::ui;

void PanelDragMover::Describe(engine::TypeInfo<PanelDragMover>&) {}

void PanelDragMover::Start() {
  auto* canvas = GetComponentInParent<ui::Canvas>();
  // Leaving here keeps both rectangles null, which turns the press and drag handlers into no-ops.
  if (!canvas) return;
  canvasRect = dynamic_cast<ui::RectTransform*>(&canvas->transform());
  panelTransform = transform().parent();
  panelRect = dynamic_cast<ui::RectTransform*>(transform().parent());
}

void PanelDragMover::OnPointerDown(ui::PointerEventData& e) {
  if (!panelRect) return;
  panelRect->SetAsLastSibling();
  engine::Vector2 local;
  if (ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panelRect, e.position, e.pressEventCamera(), local))
    grabPoint = local;
}

engine::Vector2 PanelDragMover::ClampToCanvas(const ui::PointerEventData& e) const {
  // Corner 0 is the lower left and corner 2 the upper right, so they give the minimum and maximum
  // of both axes.
  const auto corners = canvasRect->GetWorldCorners();
  return {engine::Mathf::Clamp(e.position.x, corners[0].x, corners[2].x),
          engine::Mathf::Clamp(e.position.y, corners[0].y, corners[2].y)};
}

void PanelDragMover::OnDrag(ui::PointerEventData& e) {
  if (!panelRect || !canvasRect) return;
  engine::Vector2 local;
  if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, ClampToCanvas(e), e.pressEventCamera(),
                                                                    local))
    return;
  const engine::Vector3 scale = panelTransform->localScale();
  // The grab point is unscaled, so it is multiplied up first: pointer (300, 200), grab (40, 10)
  // and scale 2 give (220, 180). The canvas point serves as a local position, which presumes a
  // panel directly under the canvas.
  panelTransform->SetLocalPosition({local.x - grabPoint.x * scale.x, local.y - grabPoint.y * scale.y, 0});
}

}  // namespace ui_controls
