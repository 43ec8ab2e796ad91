#include "ui_graphics/ui_graphics_types.h"

#include "engine/core/type_info.h"
#include "ui_graphics/lines/grid_line_graphic.h"
#include "ui_graphics/lines/line_anchor_linker.h"
#include "ui_graphics/lines/polyline_graphic.h"

namespace ui_graphics {

void RegisterUiGraphicsTypes() {
  // Lines and their helpers.
  engine::RegisterTypes<PolylineGraphic, GridLineGraphic, LineAnchorLinker>();
}

}  // namespace ui_graphics
