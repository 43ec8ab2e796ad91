/*
 * Rewrites the vertices in place, replacing their earlier uv1 and taking positions as any effect
 * run before this one left them.
 */
#include "engine/ui/effects/position_as_uv1.h"

#include "engine/ui/vertex_helper.h"

namespace engine::ui {

void PositionAsUV1::ModifyMesh(VertexHelper& vh) {
  UIVertex v;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    v.uv1 = Vector4(v.position.x, v.position.y, 0, 0);
    vh.SetUIVertex(v, i);
  }
}

}  // namespace engine::ui
