#pragma once
// A thick line through a list of points: one quad a segment, optional caps at the ends, and bevel or miter joins
// between segments. The points may first be turned into a Bezier path or a hanging rope, and subdivided. With a
// sprite, its left border maps onto the start cap, its centre onto every segment and its right border onto the
// end cap.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ui_graphics/primitive_graphic_base.h"

namespace ui_graphics {

/// How consecutive segments meet; other values draw no joins.
enum class JoinStyle { Bevel = 0, Miter = 1 };

/// Whether and how the points become a curve first. The Bezier styles take the points as control points and
/// need four or more; the catenary hangs between exactly two. Unknown values sample adaptively.
enum class CurveStyle { None = 0, BezierAdaptive = 1, BezierUniform = 2, BezierUniformDirect = 3, Catenary = 4 };

/// Which part of the sprite a piece shows; unknown values show the middle.
enum class SegmentPart { Start = 0, Middle = 1, End = 2, Full = 3 };

class PolylineGraphic : public PrimitiveGraphicBase {
 public:
  static void Describe(engine::TypeInfo<PolylineGraphic>& type);

  /// Null draws nothing.
  const PointArray& points() const { return points_; }
  /// Keeps `points` itself; handing back the array already held marks nothing.
  void SetPoints(PointArray points);
  /// Hands over a new array of these points.
  void SetPoints(std::vector<engine::Vector2> points);

  /// Full width in local units.
  float lineThickness() const { return lineThickness_; }
  void SetLineThickness(float value);
  /// Points are fractions of the rect's width and height.
  bool relativeToRect() const { return relativeToRect_; }
  void SetRelativeToRect(bool value);
  /// Points are taken in pairs, each pair a segment of its own, with no joins.
  bool pairwiseSegments() const { return pairwiseSegments_; }
  void SetPairwiseSegments(bool value);
  /// A cap at the start and the end of the line (of every pair when pairwise).
  bool drawCaps() const { return drawCaps_; }
  void SetDrawCaps(bool value);
  /// Points a curve of the uniform Bezier styles, and the catenary's point count; below 1 those styles draw
  /// nothing. Setting it marks nothing.
  int curveSegments() const { return curveSegments_; }
  void SetCurveSegments(int value) { curveSegments_ = value; }
  JoinStyle joinStyle() const { return joinStyle_; }
  void SetJoinStyle(JoinStyle style);
  CurveStyle curveStyle() const { return curveStyle_; }
  void SetCurveStyle(CurveStyle style);

  /// The quad of the segment from `start` to `end`, `lineThickness` wide: start − o, start + o, end + o, end − o,
  /// with o the direction turned a quarter counter-clockwise.
  std::array<engine::ui::UIVertex, 4> MakeSegment(engine::Vector2 start, engine::Vector2 end, SegmentPart part) const;
  /// A square cap before `start` (Start) or after `end` (End), half the thickness long; none for other parts.
  std::optional<std::array<engine::ui::UIVertex, 4>> MakeCap(engine::Vector2 start, engine::Vector2 end,
                                                             SegmentPart part) const;

 protected:
  void UpdateSpriteUvs() override;
  void FitResolutionToSprite(float distance) override;
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

  /// The points handed over without marking anything, for subclasses that make their own.
  void StorePoints(PointArray points) { points_ = std::move(points); }

  bool relativeToRect_ = false;

 private:
  using Quad = std::array<engine::ui::UIVertex, 4>;
  using UvTable = std::array<engine::Vector2, 4>;

  std::vector<engine::Vector2> pointList() const;
  /// The points after the curve style and the subdivision.
  std::vector<engine::Vector2> ShapePoints();
  /// Joins piece `p` to the next piece `q`, moving their shared corners; adds a bevel's quad to `vh`.
  void Join(Quad& p, Quad& q, engine::ui::VertexHelper& vh) const;
  const UvTable& TableFor(SegmentPart part) const;

  PointArray points_;
  float lineThickness_ = 2;
  bool pairwiseSegments_ = false;
  bool drawCaps_ = false;
  int curveSegments_ = 10;
  JoinStyle joinStyle_ = JoinStyle::Bevel;
  CurveStyle curveStyle_ = CurveStyle::None;
  // Texture coordinates of each part, from the active sprite's outer and inner rectangles.
  UvTable startUvs_{}, middleUvs_{}, endUvs_{}, fullUvs_{};
};

}  // namespace ui_graphics
