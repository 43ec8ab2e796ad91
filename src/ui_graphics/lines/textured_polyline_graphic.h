#pragma once
// A thick line through a list of points with a texture laid along it: the texture's left half on a start piece
// 24 units long, its vertical centre line stretched over the middle, and its right half on an end piece of 24
// units. Each segment is a rectangle turned along it, and a bridging quad fills the gap at each corner.
#include "ui_graphics/primitive_graphic_base.h"

namespace ui_graphics {

class TexturedPolylineGraphic : public PrimitiveGraphicBase {
 public:
  /// Length of the start and end pieces, in local units.
  static constexpr float kCapLength = 24;

  static void Describe(engine::TypeInfo<TexturedPolylineGraphic>& type);

  /// Kept with the graphic; the mesh lays the texture by its fixed parts, not by this rectangle.
  engine::Rect uvRect() const { return uvRect_; }
  void SetUvRect(engine::Rect value);
  /// Fewer than two points are replaced by (0, 0), (1, 1) at the next rebuild.
  const PointArray& points() const { return points_; }
  /// Keeps `points` itself; handing back the array already held marks nothing.
  void SetPoints(PointArray points);
  void SetPoints(std::vector<engine::Vector2> points);

  /// `point` turned by the Euler angles `eulerAngles` (degrees) about `pivot`.
  static engine::Vector3 RotateAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 eulerAngles);

  /// Full width of the line, in local units.
  float lineThickness = 2;
  /// Shrinks the area the points are placed in by `margin`, half of it on each side.
  bool useMargins = false;
  engine::Vector2 margin;
  /// Points are fractions of the rect's width and height (from its lower left), else local units from its lower
  /// left.
  bool relativeToRect = false;

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  std::vector<engine::Vector2> pointList() const;

  engine::Rect uvRect_{0, 0, 1, 1};
  PointArray points_;
};

}  // namespace ui_graphics
