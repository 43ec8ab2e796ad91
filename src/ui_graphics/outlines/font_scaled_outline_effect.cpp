/*
 * Builds the outline from the graphic's own triangles: each of eight passes turns the latest copy
 * of them into a shadow and appends a fresh copy for the next pass. The untouched copy therefore
 * ends up last in the stream, drawn over its shadows. Setters mark the graphic's vertices dirty,
 * and the best-fit ratio is read again at each rebuild.
 */
#include "ui_graphics/outlines/font_scaled_outline_effect.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Vector2;
using engine::ui::UIVertex;

namespace {
/// Distances past this are held to it.
constexpr float kMaxDistance = 600;
}  // namespace

void FontScaledOutlineEffect::Describe(engine::TypeInfo<FontScaledOutlineEffect>& type) {
  type.Property("effectColor", &FontScaledOutlineEffect::effectColor, &FontScaledOutlineEffect::SetEffectColor)
      .Property("effectDistance", &FontScaledOutlineEffect::effectDistance, &FontScaledOutlineEffect::SetEffectDistance)
      .Property("useGraphicAlpha", &FontScaledOutlineEffect::useGraphicAlpha,
                &FontScaledOutlineEffect::SetUseGraphicAlpha);
}

// With a largest size of 41 and a best-fit size of 20 the ratio is 20 / 40 = 0.5, which halves the
// outline's distance.
float FontScaledOutlineEffect::BestFitRatio(const engine::Component& effect) {
  auto* text = effect.GetComponent<engine::ui::Text>();
  if (!text || !text->resizeTextForBestFit()) return 1;
  const float largest = text->resizeTextMaxSize() - 1;
  if (!(largest > 0)) return 1;  // no room to scale: the distance stays as set
  return text->cachedTextGenerator().fontSizeUsedForBestFit() / largest;
}

void FontScaledOutlineEffect::MarkVertices() {
  // Without a graphic there is nothing to rebuild, and the new value is simply kept.
  if (engine::ui::Graphic* g = graphic()) g->SetVerticesDirty();
}

void FontScaledOutlineEffect::SetEffectColor(engine::Color value) {
  effectColor_ = value;
  MarkVertices();
}

void FontScaledOutlineEffect::SetEffectDistance(Vector2 value) {
  value.x = Mathf::Clamp(value.x, -kMaxDistance, kMaxDistance);
  value.y = Mathf::Clamp(value.y, -kMaxDistance, kMaxDistance);
  // Compared after clamping, so setting 700 while 600 is held asks for no rebuild.
  if (value == effectDistance_) return;
  effectDistance_ = value;
  MarkVertices();
}

void FontScaledOutlineEffect::SetUseGraphicAlpha(bool value) {
  useGraphicAlpha_ = value;
  MarkVertices();
}

void FontScaledOutlineEffect::ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, engine::Color32 color, size_t start,
                                                   size_t end, float x, float y) const {
  if (verts.capacity() < verts.size() * 2) verts.reserve(verts.size() * 2);
  for (size_t i = start; i < end; ++i) {
    verts.push_back(verts[i]);
    // Taken only after the push, since a push that grows the vector would leave an earlier
    // reference dangling.
    UIVertex& v = verts[i];
    v.position = v.position + engine::Vector3(x, y, 0);
    engine::Color32 c = color;
    // The product is worked out as int, so it does not overflow a byte: 128 * 128 / 255 gives 64.
    if (useGraphicAlpha_) c.a = static_cast<uint8_t>(c.a * v.color.a / 255);
    v.color = c;
  }
}

void FontScaledOutlineEffect::ApplyShadow(std::vector<UIVertex>& verts, engine::Color32 color, size_t start, size_t end,
                                          float x, float y) const {
  if (verts.capacity() < verts.size() * 2) verts.reserve(verts.size() * 2);
  ApplyShadowZeroAlloc(verts, color, start, end, x, y);
}

void FontScaledOutlineEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  const float r = BestFitRatio(*this);
  const float dx = r * effectDistance_.x, dy = r * effectDistance_.y;
  const engine::Color32 color = effectColor_;
  size_t start = 0;
  for (const Vector2 offset : {Vector2(dx, dy), Vector2(dx, -dy), Vector2(-dx, dy), Vector2(-dx, -dy), Vector2(dx, 0),
                               Vector2(-dx, 0), Vector2(0, dy), Vector2(0, -dy)}) {
    const size_t before = stream.size();
    ApplyShadow(stream, color, start, before, offset.x, offset.y);
    // For a graphic of 6 vertices the passes cover 0..6, 6..12 and so on to 42..48, and the
    // unchanged copy fills 48..54.
    start = before;
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace ui_graphics
