/*
 * Unpacks the mesh into a triangle stream, runs the inherited shadow pass once for each of four
 * diagonal offsets, and writes the stream back into the same mesh. The offsets are the outline's
 * distance times the ratio shared with FontScaledOutlineEffect.
 */
#include "ui_graphics/outlines/font_scaled_outline.h"

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/ui/vertex_helper.h"
#include "ui_graphics/outlines/font_scaled_outline_effect.h"

namespace ui_graphics {

using engine::Vector2;

void FontScaledOutline::ModifyMesh(engine::Mesh& mesh) {
  if (!IsActive()) return;
  std::vector<engine::ui::UIVertex> stream;
  engine::ui::VertexHelper(mesh).GetUIVertexStream(stream);
  const float r = FontScaledOutlineEffect::BestFitRatio(*this);
  const Vector2 d = effectDistance() * r;
  const engine::Color32 color = effectColor();
  size_t start = 0;
  for (const Vector2 offset : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) {
    const size_t before = stream.size();
    ApplyShadow(stream, color, start, before, offset.x, offset.y);
    // The next pass begins where this one's range ended, and so takes the vertices added since.
    start = before;
  }
  engine::ui::VertexHelper result;
  result.AddUIVertexTriangleStream(stream);
  result.FillMesh(mesh);
}

}  // namespace ui_graphics
