/*
 * Looks on the object itself first and climbs the parents only if that fails, so a nested canvas
 * wins over an outer one.
 */
#include "ui_graphics/parent_canvas_finder.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace ui_graphics {

engine::ui::Canvas* ParentCanvasFinder::GetParentCanvas(const engine::Transform& transform) {
  if (auto* own = transform.gameObject().GetComponent<engine::ui::Canvas>()) return own;
  return transform.GetComponentInParent<engine::ui::Canvas>();
}

}  // namespace ui_graphics
