/*
 * Draws a line as rotated, textured quads. OnPopulateMesh places the points in the rect, inserts
 * an extra point near each end so that the first and last pieces get a fixed length, and walks the
 * resulting list. Each piece after the first is preceded by a filler quad that closes the gap at
 * the bend. A line too long for one mesh leaves the mesh empty.
 */
#include "ui_graphics/lines/textured_polyline_graphic.h"

#include <cmath>

#include "engine/core/quaternion.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kRadiansToDegrees = 180 / 3.1415927f;
// Texture coordinates of the pieces: u along the line, v across it.
constexpr std::array<Vector2, 4> kStartUvs{Vector2(0, 0), Vector2(0, 1), Vector2(0.5f, 1), Vector2(0.5f, 0)};
// u stays at 0.5 from end to end, so a middle piece or filler stretches a single texture column
// along its length.
constexpr std::array<Vector2, 4> kMiddleUvs{Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 0)};
constexpr std::array<Vector2, 4> kEndUvs{Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(1, 1), Vector2(1, 0)};

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
}  // namespace

void TexturedPolylineGraphic::Describe(engine::TypeInfo<TexturedPolylineGraphic>& type) {
  type.Base<PrimitiveGraphicBase>()
      .Field("uvRect", &TexturedPolylineGraphic::uvRect_)
      .Property(
          "points", &TexturedPolylineGraphic::pointList,
          static_cast<void (TexturedPolylineGraphic::*)(std::vector<Vector2>)>(&TexturedPolylineGraphic::SetPoints))
      .Field("lineThickness", &TexturedPolylineGraphic::lineThickness)
      .Field("useMargins", &TexturedPolylineGraphic::useMargins)
      .Field("margin", &TexturedPolylineGraphic::margin)
      .Field("relativeToRect", &TexturedPolylineGraphic::relativeToRect);
}

std::vector<Vector2> TexturedPolylineGraphic::pointList() const { return points_ ? *points_ : std::vector<Vector2>(); }

void TexturedPolylineGraphic::SetUvRect(engine::Rect value) {
  if (value == uvRect_) return;
  uvRect_ = value;
  SetVerticesDirty();
}

void TexturedPolylineGraphic::SetPoints(PointArray points) {
  if (points == points_) return;
  points_ = std::move(points);
  SetAllDirty();
}

void TexturedPolylineGraphic::SetPoints(std::vector<Vector2> points) {
  SetPoints(std::make_shared<std::vector<Vector2>>(std::move(points)));
}

Vector3 TexturedPolylineGraphic::RotateAroundPivot(Vector3 point, Vector3 pivot, Vector3 eulerAngles) {
  return engine::Quaternion::Euler(eulerAngles) * (point - pivot) + pivot;
}

void TexturedPolylineGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  // The default diagonal goes into points_ as a new array, so an array handed in earlier is not
  // altered, but it is no longer the one held.
  if (!points_ || points_->size() < 2)
    points_ = std::make_shared<std::vector<Vector2>>(std::vector<Vector2>{Vector2(0, 0), Vector2(1, 1)});
  const std::vector<Vector2>& points = *points_;

  // Placement: from the rect's lower left, in fractions of its size when relative. Margins shrink the area the
  // points span, in either mode, and centre it.
  const engine::Rect rect = rectTransform().rect();
  const Vector2 pivot = rectTransform().pivot();
  float sx = relativeToRect ? rect.width : 1, sy = relativeToRect ? rect.height : 1;
  float ox = -pivot.x * rect.width, oy = -pivot.y * rect.height;
  if (useMargins) {
    if (relativeToRect) {
      sx -= margin.x;
      sy -= margin.y;
    } else {
      // With width 200 and margin 20 the factor is 0.9, so x 200 lands 190 from the left once half
      // the margin is added; the relative branch maps 0 to 1 onto the same 10 to 190. A rect
      // without width skips the division.
      sx = rect.width > 0 ? (rect.width - margin.x) / rect.width : 1;
      sy = rect.height > 0 ? (rect.height - margin.y) / rect.height : 1;
    }
    ox += margin.x * 0.5f;
    oy += margin.y * 0.5f;
  }
  const auto place = [&](Vector2 p) { return Vector2(ox + sx * p.x, oy + sy * p.y); };

  // The start and end pieces are kCapLength local units long, whatever the placement's scale.
  const size_t n = points.size();
  std::vector<Vector2> expanded;
  expanded.reserve(n + 2);
  const Vector2 first = place(points[0]), last = place(points[n - 1]);
  expanded.push_back(first);
  expanded.push_back(first + (place(points[1]) - first).normalized() * kCapLength);
  // Inner points only; with two points the loop does nothing and the list has four entries.
  for (size_t i = 1; i + 1 < n; ++i) expanded.push_back(place(points[i]));
  expanded.push_back(last - (last - place(points[n - 2])).normalized() * kCapLength);
  expanded.push_back(last);

  vh.Clear();
  const size_t m = expanded.size();
  // The count is an upper bound: m points make m - 1 pieces and m - 2 fillers, or 8m - 12
  // vertices. Four points give 20 against a bound of 32.
  if (!FitsOneMesh(static_cast<int64_t>(m) * 8)) return;
  const float half = lineThickness * 0.5f;
  Vector2 prevA, prevB;
  for (size_t i = 1; i < m; ++i) {
    const Vector2 prev = expanded[i - 1], cur = expanded[i];
    const Vector3 turn(0, 0, std::atan2(cur.y - prev.y, cur.x - prev.x) * kRadiansToDegrees);
    const Vector3 p0(prev.x, prev.y, 0), p1(cur.x, cur.y, 0);
    // Each corner starts straight above or below its point and is turned by the line's direction,
    // so on a line going straight up, a lies half a thickness to the right.
    const Vector2 a = Flat(RotateAroundPivot(p0 + Vector3(0, -half, 0), p0, turn));
    const Vector2 b = Flat(RotateAroundPivot(p0 + Vector3(0, half, 0), p0, turn));
    const Vector2 c = Flat(RotateAroundPivot(p1 + Vector3(0, half, 0), p1, turn));
    const Vector2 d = Flat(RotateAroundPivot(p1 + Vector3(0, -half, 0), p1, turn));
    // The filler spans the previous piece's end edge and this one's start edge; on a straight
    // stretch the two coincide and it has no area.
    if (i > 1) vh.AddUIVertexQuad(SetVbo(std::array<Vector2, 4>{prevA, prevB, a, b}, kMiddleUvs));
    const std::array<Vector2, 4>& uvs = i == 1 ? kStartUvs : (i == m - 1 ? kEndUvs : kMiddleUvs);
    vh.AddUIVertexQuad(SetVbo(std::array<Vector2, 4>{a, b, c, d}, uvs));
    prevA = c;
    prevB = d;
  }
}

}  // namespace ui_graphics
