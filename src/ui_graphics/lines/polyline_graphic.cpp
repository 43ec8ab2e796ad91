/*
 * Turns a list of points into the quads of a thick line. OnPopulateMesh runs the whole path: it
 * refreshes the texture tables that MakeSegment reads, lets ShapePoints curve and subdivide a copy
 * of the points, places them in the rect, builds the pieces, and then joins each piece to its
 * neighbour before emitting it. Corner order ties these steps together: Join relies on the order
 * MakeSegment produces, and the texture tables follow it too.
 */
#include "ui_graphics/lines/polyline_graphic.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "ui_graphics/curves/bezier_spline.h"
#include "ui_graphics/curves/catenary_curve.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Vector2;
using engine::Vector4;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
/// A miter join needs more than 15 degrees between the segments, a bevel more than 30 to move its corner.
constexpr float kMiterMinAngle = 0.2617994f;
constexpr float kBevelMinAngle = 0.5235988f;

Vector2 Position(const UIVertex& v) { return {v.position.x, v.position.y}; }
void SetPosition(UIVertex& v, Vector2 p) { v.position = {p.x, p.y, v.position.z}; }
}  // namespace

void PolylineGraphic::Describe(engine::TypeInfo<PolylineGraphic>& type) {
  type.Base<PrimitiveGraphicBase>()
      .Property("points", &PolylineGraphic::pointList,
                static_cast<void (PolylineGraphic::*)(std::vector<Vector2>)>(&PolylineGraphic::SetPoints))
      .Field("lineThickness", &PolylineGraphic::lineThickness_)
      .Field("relativeToRect", &PolylineGraphic::relativeToRect_)
      .Field("pairwiseSegments", &PolylineGraphic::pairwiseSegments_)
      .Field("drawCaps", &PolylineGraphic::drawCaps_)
      .Field("curveSegments", &PolylineGraphic::curveSegments_)
      .Field("joinStyle", &PolylineGraphic::joinStyle_)
      .Field("curveStyle", &PolylineGraphic::curveStyle_);
}

std::vector<Vector2> PolylineGraphic::pointList() const { return points_ ? *points_ : std::vector<Vector2>(); }

void PolylineGraphic::SetPoints(PointArray points) {
  // Compares which array is held, not the contents, so an array edited in place and handed back is
  // not noticed; pass a new one to get a rebuild.
  if (points == points_) return;
  points_ = std::move(points);
  SetAllDirty();
}

void PolylineGraphic::SetPoints(std::vector<Vector2> points) {
  SetPoints(std::make_shared<std::vector<Vector2>>(std::move(points)));
}

void PolylineGraphic::SetLineThickness(float value) {
  lineThickness_ = value;
  SetAllDirty();
}

void PolylineGraphic::SetRelativeToRect(bool value) {
  relativeToRect_ = value;
  SetAllDirty();
}

void PolylineGraphic::SetPairwiseSegments(bool value) {
  pairwiseSegments_ = value;
  SetAllDirty();
}

void PolylineGraphic::SetDrawCaps(bool value) {
  drawCaps_ = value;
  SetAllDirty();
}

void PolylineGraphic::SetJoinStyle(JoinStyle style) {
  joinStyle_ = style;
  SetAllDirty();
}

void PolylineGraphic::SetCurveStyle(CurveStyle style) {
  curveStyle_ = style;
  SetAllDirty();
}

const PolylineGraphic::UvTable& PolylineGraphic::TableFor(SegmentPart part) const {
  switch (part) {
    case SegmentPart::Full:
      return fullUvs_;
    case SegmentPart::End:
      return endUvs_;
    case SegmentPart::Start:
      return startUvs_;
    default:
      return middleUvs_;
  }
}

std::array<UIVertex, 4> PolylineGraphic::MakeSegment(Vector2 start, Vector2 end, SegmentPart part) const {
  // From (0, 0) to (10, 0) with thickness 2 the offset is (0, 1), giving corners (0, -1), (0, 1),
  // (10, 1) and (10, -1).
  const Vector2 offset = Vector2(start.y - end.y, end.x - start.x).normalized() * (lineThickness_ / 2);
  const std::array<Vector2, 4> corners{start - offset, start + offset, end + offset, end - offset};
  return SetVbo(corners, TableFor(part));
}

std::optional<std::array<UIVertex, 4>> PolylineGraphic::MakeCap(Vector2 start, Vector2 end, SegmentPart part) const {
  const Vector2 d = (end - start).normalized() * (lineThickness_ / 2);
  // A cap is a short segment in line with its neighbour, so Join can treat it like the other
  // pieces.
  if (part == SegmentPart::Start) return MakeSegment(start - d, start, SegmentPart::Start);
  if (part == SegmentPart::End) return MakeSegment(end, end + d, SegmentPart::End);
  engine::Debug::LogError("a line cap is a start or an end part; no cap was made", DebugPath());
  return std::nullopt;
}

void PolylineGraphic::UpdateSpriteUvs() {
  engine::Sprite* s = activeSprite();
  std::array<Vector2, 8> c;
  if (s) {
    const Vector4 outer = engine::ui::image_geometry::OuterUV(s);
    const Vector4 inner = engine::ui::image_geometry::InnerUV(s);
    c = {Vector2(outer.x, outer.y), Vector2(outer.x, outer.w), Vector2(inner.x, inner.y), Vector2(inner.z, inner.y),
         Vector2(inner.x, inner.w), Vector2(inner.z, inner.w), Vector2(outer.z, outer.y), Vector2(outer.z, outer.w)};
  } else {
    // Without a sprite both inner columns sit at u 0.5, so middle pieces sample one column while
    // the caps take the two halves.
    c = {Vector2(0, 0),    Vector2(0, 1),    Vector2(0.5f, 0), Vector2(0.5f, 0),
         Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(1, 0),    Vector2(1, 1)};
  }
  startUvs_ = {c[0], c[1], c[4], c[2]};
  middleUvs_ = {c[2], c[4], c[5], c[3]};
  endUvs_ = {c[3], c[5], c[7], c[6]};
  fullUvs_ = {c[0], c[1], c[7], c[6]};
}

void PolylineGraphic::FitResolutionToSprite(float distance) {
  if (!useNativeSize_) return;
  engine::Sprite* s = activeSprite();
  if (!s) return;  // nothing to fit to
  const float ppu = pixelsPerUnit();
  // A sprite of 100 by 20 pixels at 2 pixels per unit measures 50 by 10 units, so a distance of
  // 300 gives resolution 6 and thickness 10.
  resolution_ = distance / (s->rect().width / ppu);
  lineThickness_ = s->rect().height / ppu;
}

std::vector<Vector2> PolylineGraphic::ShapePoints() {
  const std::vector<Vector2>& raw = *points_;
  std::vector<Vector2> pts;
  // A catenary with a point count other than two, or a Bezier style with fewer than four points,
  // falls through to the raw points and is drawn as straight segments.
  if (curveStyle_ == CurveStyle::Catenary && raw.size() == 2) {
    if (curveSegments_ >= 1) {
      CatenaryCurve curve(raw);
      curve.SetSlack(resolution_);
      curve.SetPointCount(curveSegments_);
      pts = curve.GetPoints();
    }
  } else if (curveStyle_ != CurveStyle::None && curveStyle_ != CurveStyle::Catenary && raw.size() >= 4) {
    BezierSpline spline;
    spline.SetControlPoints(raw);
    spline.segmentsPerCurve = curveSegments_;
    if (curveStyle_ == CurveStyle::BezierUniformDirect)
      pts = spline.SampleUniformDirect();
    else if (curveStyle_ == CurveStyle::BezierUniform)
      pts = spline.SampleUniform();
    else
      pts = spline.SampleAdaptive();
  } else {
    pts = raw;
  }
  if (resolutionMode_ != SubdivisionMode::None) pts = SubdividePoints(pts);
  return pts;
}

void PolylineGraphic::OnPopulateMesh(VertexHelper& vh) {
  if (!points_) {
    vh.Clear();
    return;
  }
  UpdateSpriteUvs();
  std::vector<Vector2> pts = ShapePoints();

  // Placement: fractions of the rect when relative, and a shift by the pivot (of one unit when not relative).
  const engine::ui::RectTransform& rt = rectTransform();
  const engine::Rect rect = rt.rect();
  const Vector2 pivot = rt.pivot();
  const float sx = relativeToRect_ ? rect.width : 1;
  const float sy = relativeToRect_ ? rect.height : 1;
  // In a 200 by 100 rect with its pivot at the centre, the relative point (0.25, 1) lands at (-50,
  // 50).
  const float ox = -pivot.x * sx, oy = -pivot.y * sy;
  for (Vector2& p : pts) p = {ox + sx * p.x, oy + sy * p.y};

  vh.Clear();
  std::vector<Quad> pieces;
  const size_t n = pts.size();
  const auto addCap = [&](Vector2 a, Vector2 b, SegmentPart part) {
    if (auto cap = MakeCap(a, b, part)) pieces.push_back(*cap);
  };
  if (pairwiseSegments_) {
    // A point left over at the end is ignored: five points give two segments.
    for (size_t i = 1; i < n; i += 2) {
      if (drawCaps_) addCap(pts[i - 1], pts[i], SegmentPart::Start);
      pieces.push_back(MakeSegment(pts[i - 1], pts[i], SegmentPart::Middle));
      if (drawCaps_) addCap(pts[i - 1], pts[i], SegmentPart::End);
    }
  } else {
    for (size_t i = 1; i < n; ++i) {
      if (drawCaps_ && i == 1) addCap(pts[i - 1], pts[i], SegmentPart::Start);
      pieces.push_back(MakeSegment(pts[i - 1], pts[i], SegmentPart::Middle));
      if (drawCaps_ && i == n - 1) addCap(pts[i - 1], pts[i], SegmentPart::End);
    }
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Join must come before the quad is added, because it moves the end corners of this piece and
    // the start corners of the next; a quad added earlier would keep the old positions.
    if (!pairwiseSegments_ && i + 1 < pieces.size()) Join(pieces[i], pieces[i + 1], vh);
    vh.AddUIVertexQuad(pieces[i]);
  }
  // Checked after building, since each bevel adds four vertices and the total depends on the join
  // style.
  if (vh.currentVertCount() > kMaxVertices) {
    engine::Debug::LogError(fmt::format("a line of {} vertices is more than the {} one mesh can hold; it is not drawn",
                                        vh.currentVertCount(), kMaxVertices),
                            DebugPath());
    vh.Clear();
  }
}

void PolylineGraphic::Join(Quad& p, Quad& q, VertexHelper& vh) const {
  if (joinStyle_ != JoinStyle::Bevel && joinStyle_ != JoinStyle::Miter) return;
  // d1 points back along p and d2 forward along q, so the angle is the one enclosed at the joint:
  // 180 degrees on a straight line, near 0 on a sharp turn back.
  const Vector2 d1 = Position(p[1]) - Position(p[2]);
  const Vector2 d2 = Position(q[2]) - Position(q[1]);
  const Vector2 n1 = d1.normalized(), n2 = d2.normalized();
  const float angle = Vector2::Angle(d1, d2) * kDegreesToRadians;
  const float sign = Mathf::Sign(n1.x * n2.y - n1.y * n2.x);
  const float m = lineThickness_ / (2 * std::tan(angle / 2));  // the miter distance
  // For p from (0, 0) to (10, 0), q going on to (10, 10) and thickness 2, the angle is 90 degrees,
  // m is 1 and sign is -1: a is the inner corner (9, 1) and b the outer one (11, -1).
  const Vector2 a = Position(p[2]) - n1 * m * sign;
  const Vector2 b = Position(p[3]) + n1 * m * sign;
  // The sharper the turn, the larger m grows, until it would push a corner past its segment; the
  // limit of half a length leaves room for the join at the other end.
  const bool fits = m < d1.magnitude() / 2 && m < d2.magnitude() / 2;

  if (joinStyle_ == JoinStyle::Miter && fits && angle > kMiterMinAngle) {
    SetPosition(p[2], a);
    SetPosition(q[1], a);
    SetPosition(p[3], b);
    SetPosition(q[0], b);
    return;
  }
  if (fits && angle > kBevelMinAngle) {
    // The sign tells the inner side of the bend: negative is a left turn, with p[2] and q[1]
    // inside. Only that side is pulled in, and the quad below fills the outer gap.
    if (sign < 0) {
      SetPosition(p[2], a);
      SetPosition(q[1], a);
    } else {
      SetPosition(p[3], b);
      SetPosition(q[0], b);
    }
  }
  const Quad bevel{p[2], p[3], q[0], q[1]};
  vh.AddUIVertexQuad(bevel);
}

}  // namespace ui_graphics
