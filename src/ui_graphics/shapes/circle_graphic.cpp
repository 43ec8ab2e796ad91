/*
 * Each rebuild derives two signed radii from the rect's width and the pivot, then walks round the
 * circle, asking a FanQuad for one quad per angle and adding it to the mesh. One loop steps by
 * whole segments with fixed texture coordinates; the other spreads its steps over the filled part
 * and maps the texture across the rect. The setters mark the graphic dirty, while Update only
 * limits the thickness.
 */
#include "ui_graphics/shapes/circle_graphic.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "ui_graphics/shapes/fan_quad.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Vector2;

namespace {
constexpr float kFullTurn = 6.2831855f;
constexpr float kDegreesToRadians = 0.017453292f;
/// Texture coordinates of every slice when stepping by whole segments.
constexpr std::array<Vector2, 4> kSliceUvs{Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)};
}  // namespace

void CircleGraphic::Describe(engine::TypeInfo<CircleGraphic>& type) {
  type.Base<PrimitiveGraphicBase>()
      .Field("fillPercent", &CircleGraphic::fillPercent_)
      .Field("fixedToSegments", &CircleGraphic::fixedToSegments)
      .Field("fill", &CircleGraphic::fill_)
      .Field("thickness", &CircleGraphic::thickness_)
      .Field("segments", &CircleGraphic::segments_);
}

void CircleGraphic::SetFillPercent(int value) {
  fillPercent_ = value;
  SetAllDirty();
}

void CircleGraphic::SetFill(bool value) {
  fill_ = value;
  SetAllDirty();
}

void CircleGraphic::SetThickness(float value) {
  thickness_ = value;
  SetAllDirty();
}

void CircleGraphic::SetSegments(int value) {
  segments_ = value;
  SetAllDirty();
}

void CircleGraphic::Update() { thickness_ = Mathf::Clamp(thickness_, 0.0f, rectTransform().rect().width * 0.5f); }

void CircleGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  const engine::Rect rect = rectTransform().rect();
  const float w = rect.width, h = rect.height;
  // Negative radii put angle 0 on the left. With pivot x 0.5, width 100 and thickness 5, outer is
  // -50 and inner -45, so the inner edge lies nearer the pivot.
  const float outer = -rectTransform().pivot().x * w;
  const float inner = thickness_ + outer;
  vh.Clear();
  // Returning after the clear leaves an empty mesh, and keeps the divisions by `segments` below
  // away from zero.
  if (segments_ < 1) return;

  FanQuad fan(outer, inner, fill_);
  const float segments = static_cast<float>(segments_);
  if (fixedToSegments) {
    // The extra one is for the closing angle: 8 segments at 100 percent give 9 steps, at 0, 45 and
    // so on up to 360 degrees.
    const int count = Mathf::ToIntSafe(static_cast<float>(fillPercent_) / 100 * (segments + 1));
    if (!FitsOneMesh(static_cast<int64_t>(count) * 4)) return;
    for (int i = 0; i < count; ++i) {
      const float angle = 360 / segments * static_cast<float>(i) * kDegreesToRadians;
      vh.AddUIVertexQuad(SetVbo(fan.Next(std::cos(angle), std::sin(angle)), kSliceUvs));
    }
    return;
  }
  // Widened before the addition and the multiplication, so a huge segment count cannot overflow
  // int. The test precedes the first quad, so a refused count leaves the mesh empty.
  if (!FitsOneMesh((static_cast<int64_t>(segments_) + 1) * 4)) return;
  // At 25 percent and 10 segments a step is 9 degrees, and the 11 passes of the loop run from 0 to
  // 90.
  const float step = static_cast<float>(fillPercent_) / 100 * kFullTurn / segments;
  // Each vertex shows the texture where it lies in the rect; a rect without size shows the centre.
  const auto uvOf = [w, h](Vector2 p) {
    // The pivot maps to the texture's centre: with width 100, x -50 gives 0 and x 50 gives 1.
    return Vector2(w != 0 ? p.x / w + 0.5f : 0.5f, h != 0 ? p.y / h + 0.5f : 0.5f);
  };
  float angle = 0;
  for (int i = 0; i <= segments_; ++i) {
    const std::array<Vector2, 4> quad = fan.Next(std::cos(angle), std::sin(angle));
    const std::array<Vector2, 4> uvs{uvOf(quad[0]), uvOf(quad[1]), uvOf(quad[2]), uvOf(quad[3])};
    vh.AddUIVertexQuad(SetVbo(quad, uvs));
    angle += step;
  }
}

}  // namespace ui_graphics
