/*
 * Empties the vertex helper and adds nothing, so a rebuild yields no geometry.
 */
#include "ui_graphics/shapes/raycast_only_graphic.h"

#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

void RaycastOnlyGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) { vh.Clear(); }

}  // namespace ui_graphics
