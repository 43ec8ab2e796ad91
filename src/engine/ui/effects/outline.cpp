#include "engine/ui/effects/outline.h"

#include "engine/ui/vertex_helper.h"

namespace engine::ui {

void Outline::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  vh.GetUIVertexStream(stream_);
  const Vector2 d = effectDistance();
  const Color32 c = effectColor();
  // Each pass shadows what the previous passes left on top: the original mesh, kept at the end.
  size_t start = 0, end = stream_.size();
  for (Vector2 corner : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) {
    ApplyShadow(stream_, c, start, stream_.size(), corner.x, corner.y);
    start = end;
    end = stream_.size();
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream_);
}

}  // namespace engine::ui
