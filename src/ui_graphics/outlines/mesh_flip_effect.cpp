/*
 * Rewrites vertex positions in place, mirroring the chosen axes about the rect's centre and
 * leaving the rest of each vertex as it was.
 */
#include "ui_graphics/outlines/mesh_flip_effect.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

void MeshFlipEffect::Describe(engine::TypeInfo<MeshFlipEffect>& type) {
  type.Field("flipHorizontal", &MeshFlipEffect::flipHorizontal).Field("flipVertical", &MeshFlipEffect::flipVertical);
}

void MeshFlipEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
  const engine::ui::RectTransform* rt = rectTransformOrNull();
  // Evaluated only when a vertex is really flipped, so a missing rect transform throws only then.
  const auto centre = [rt] {
    if (!rt) throw engine::NullReferenceError("a mesh flip needs a rect transform on its object");
    return rt->rect().center();
  };
  engine::ui::UIVertex v;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    // Moving by twice the gap to the centre mirrors the point: with the centre at 50, x = 20
    // becomes 80.
    if (flipHorizontal) v.position.x += (centre().x - v.position.x) * 2;
    if (flipVertical) v.position.y += (centre().y - v.position.y) * 2;
    vh.SetUIVertex(v, i);
  }
}

}  // namespace ui_graphics
