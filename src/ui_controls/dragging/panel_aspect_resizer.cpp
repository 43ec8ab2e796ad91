/*
 * Resizes the parent panel as its handle is dragged. Start derives the ratio and the size bounds
 * from the panel's rectangle, a press records the pointer in the panel's local space, and each
 * drag turns the horizontal change since the last recorded point into a new size. Without a
 * rectangle as parent, the handlers do nothing.
 */
#include "ui_controls/dragging/panel_aspect_resizer.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Mathf::Clamp;

void PanelAspectResizer::Describe(engine::TypeInfo<PanelAspectResizer>&) {}

void PanelAspectResizer::Start() {
  panelRect = dynamic_cast<ui::RectTransform*>(transform().parent());
  if (!panelRect) return;
  const engine::Vector2 size = panelRect->rect().size();
  // A panel 200 wide and 100 high gives 0.5; the test avoids a division by zero.
  aspect = size.x > 0 ? size.y / size.x : 0;
  minimumSize = size * kMinimumFactor;
  maximumSize = size * kMaximumFactor;
}

void PanelAspectResizer::OnPointerDown(ui::PointerEventData& e) {
  if (!panelRect) return;
  panelRect->SetAsLastSibling();
  ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panelRect, e.position, e.pressEventCamera(),
                                                               previousPointerLocal);
}

void PanelAspectResizer::OnDrag(ui::PointerEventData& e) {
  if (!panelRect) return;
  if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panelRect, e.position, e.pressEventCamera(),
                                                                    pointerLocal))
    return;
  const float dx = (pointerLocal - previousPointerLocal).x;
  // Height follows width through the ratio: at 0.5, a move of 20 adds 20 to the width and 10 to
  // the height.
  const engine::Vector2 size = panelRect->sizeDelta() + engine::Vector2(dx, dx * aspect);
  panelRect->SetSizeDelta({Clamp(size.x, minimumSize.x, maximumSize.x), Clamp(size.y, minimumSize.y, maximumSize.y)});
  // The step is used up even when a bound held the size, so reversing the pointer acts at once.
  previousPointerLocal = pointerLocal;
}

}  // namespace ui_controls
