/*
 * Draws the band as three stacked strips over four rows of two vertices. Alpha is zero on the
 * outer rows and full on the two inner ones, so the outer strips fade and the middle one is solid.
 * The width scales the rows' heights and the offset shifts them all by the same amount.
 */
#include "ui_graphics/shine/shine_band_graphic.h"

#include <algorithm>

#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {
/// How far the band reaches past the rect on the left and on the right, in local units.
constexpr float kOverhang = 50;
}  // namespace

void ShineBandGraphic::Describe(engine::TypeInfo<ShineBandGraphic>& type) {
  type.Base<engine::ui::MaskableGraphic>()
      .Property("bandOffset", &ShineBandGraphic::BandOffset, &ShineBandGraphic::SetBandOffset)
      .Property("bandWidth", &ShineBandGraphic::BandWidth, &ShineBandGraphic::SetBandWidth);
}

void ShineBandGraphic::SetBandOffset(float value) {
  SetVerticesDirty();
  bandOffset_ = value;
}

void ShineBandGraphic::SetBandWidth(float value) {
  SetAllDirty();
  bandWidth_ = value;
}

void ShineBandGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  const engine::Rect r = GetPixelAdjustedRect();
  const float xMin = r.xMin(), yMin = r.yMin(), xMax = r.xMax(), yMax = r.yMax();
  // At offset 1 the band moves by twice the rect's height. A rect from -50 to 50 has a travel of
  // 200, so with width 0.5 and offset -1 the band covers -225 to -175, wholly below it.
  const float travel = 2 * (yMax - yMin);
  const Color32 c = color_;
  Color32 edge = c, core = c;
  edge.a = 0;
  // The float alpha is scaled to a byte and clamped first, because a value outside 0..1 would not
  // fit: 0.5 gives 127.
  core.a = static_cast<uint8_t>(std::clamp(static_cast<int>(color_.a * 255), 0, 255));
  auto at = [&](float y) { return bandWidth_ * y + travel * bandOffset_; };
  vh.Clear();
  const float rows[4] = {yMin, 0.25f * yMin, 0.25f * yMax, yMax};
  const Color32 colors[4] = {edge, core, core, edge};
  const float v[4] = {0, 1, 1, 1};
  // Row i owns vertices 2i on the left and 2i+1 on the right; the triangle indices below count on
  // this order.
  for (int i = 0; i < 4; ++i) {
    vh.AddVert(Vector3(xMin - kOverhang, at(rows[i]), 0), colors[i], Vector2(0, v[i]));
    vh.AddVert(Vector3(xMax + kOverhang, at(rows[i]), 0), colors[i], Vector2(1, v[i]));
  }
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 1);
  vh.AddTriangle(2, 3, 4);
  vh.AddTriangle(4, 5, 3);
  vh.AddTriangle(4, 5, 6);
  vh.AddTriangle(6, 7, 5);
}

}  // namespace ui_graphics
