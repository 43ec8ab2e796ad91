/*
 * Doubles the vertex stream so that a tinted, shifted copy is drawn beneath the original. The
 * setters ignore unchanged values and otherwise call Refresh, which leads to a new mesh;
 * ModifyMesh then feeds the stream through ApplyShadow.
 */
#include "engine/ui/effects/shadow.h"

#include "engine/ui/vertex_helper.h"

namespace engine::ui {

namespace {
/// Distances past this are held to it.
constexpr float kMaxDistance = 600;
}  // namespace

void Shadow::Describe(TypeInfo<Shadow>& type) {
  type.Property("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor)
      .Property("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance)
      .Property("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Shadow::SetEffectColor(Color color) {
  if (color.Equals(effectColor_)) return;
  effectColor_ = color;
  Refresh();
}

void Shadow::SetEffectDistance(Vector2 distance) {
  // Clamped before the comparison, so asking for 700 when 600 is already stored causes no rebuild.
  distance.x = Mathf::Clamp(distance.x, -kMaxDistance, kMaxDistance);
  distance.y = Mathf::Clamp(distance.y, -kMaxDistance, kMaxDistance);
  if (distance.Equals(effectDistance_)) return;
  effectDistance_ = distance;
  Refresh();
}

void Shadow::SetUseGraphicAlpha(bool value) {
  if (value == useGraphicAlpha_) return;
  useGraphicAlpha_ = value;
  Refresh();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& vertices, Color32 color, size_t start, size_t end, float x,
                         float y) const {
  vertices.reserve(vertices.size() + (end - start));
  // The untouched copies go to the end to be drawn on top, and the loop below turns the earlier
  // ones into the shadow.
  for (size_t i = start; i < end; ++i) vertices.push_back(vertices[i]);
  for (size_t i = start; i < end; ++i) {
    UIVertex& v = vertices[i];
    v.position = v.position + Vector3(x, y, 0);
    Color32 c = color;
    // Scales one alpha by the other: 128 with a vertex alpha of 100 gives 50.
    if (useGraphicAlpha_) c.a = static_cast<uint8_t>(c.a * v.color.a / 255);
    v.color = c;
  }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  vh.GetUIVertexStream(stream_);
  ApplyShadow(stream_, effectColor_, 0, stream_.size(), effectDistance_.x, effectDistance_.y);
  // The stream already contains the original vertices, so the helper is emptied before it is
  // written back.
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream_);
}

}  // namespace engine::ui
