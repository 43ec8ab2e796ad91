/*
 * Scales the parent panel from vertical pointer movement and resizes the handle to offset it. A
 * press records the pointer in the panel's local space; each drag converts the change since the
 * last point into a scale step, clamps it and stores the new point. The handle's size is then
 * worked out from the size saved at start.
 */
#include "ui_controls/dragging/panel_drag_scaler.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Mathf::Clamp;

namespace {
/// Scales closer to zero than this leave the handle's size alone rather than divide by them.
constexpr float kSmallestScale = 1e-4f;
}  // namespace

void PanelDragScaler::Describe(engine::TypeInfo<PanelDragScaler>& type) {
  type.Field("minimumScale", &PanelDragScaler::minimumScale).Field("maximumScale", &PanelDragScaler::maximumScale);
}

void PanelDragScaler::Start() {
  panelTransform = transform().parent();
  panelRect = dynamic_cast<ui::RectTransform*>(transform().parent());
  handleRect = dynamic_cast<ui::RectTransform*>(&transform());
  // Each later size is derived from this one rather than from the current size, so repeated drags
  // don't accumulate rounding.
  if (handleRect) handleSize = handleRect->sizeDelta();
}

void PanelDragScaler::OnPointerDown(ui::PointerEventData& e) {
  if (!panelRect) return;
  panelRect->SetAsLastSibling();
  ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panelRect, e.position, e.pressEventCamera(),
                                                               previousPointerLocal);
}

void PanelDragScaler::OnDrag(ui::PointerEventData& e) {
  if (!panelRect) return;
  if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panelRect, e.position, e.pressEventCamera(),
                                                                    pointerLocal))
    return;
  // The factor is negative because local y grows upwards: a move from 0 to -100 gives a step of
  // +0.1.
  const float s = (pointerLocal - previousPointerLocal).y * kScalePerUnit;
  const engine::Vector3 scale = panelRect->localScale();
  // The same step goes to both axes, but each is clamped on its own, so unequal scales or bounds
  // can let one stop before the other. With a maximum of 2, a scale of 1.95 plus 0.1 ends at 2.
  const engine::Vector3 next(Clamp(scale.x + s, minimumScale.x, maximumScale.x),
                             Clamp(scale.y + s, minimumScale.y, maximumScale.y), 1);
  panelRect->SetLocalScale(next);
  previousPointerLocal = pointerLocal;
  // As a child, the handle is enlarged with the panel, and dividing cancels that: a width of 30 at
  // scale 1.5 becomes 20 locally, which shows as 30 again.
  if (handleRect && engine::Mathf::Abs(next.x) > kSmallestScale)
    handleRect->SetSizeDelta({handleSize.x / next.x, handleSize.x / next.x});
}

}  // namespace ui_controls
