/*
 * Draws four values as a diamond, with one vertex on each half axis around the pivot and two
 * triangles joined along the horizontal one.
 */
#include "ui_graphics/shapes/diamond_graph_graphic.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Vector2;
using engine::Vector3;

void DiamondGraphGraphic::Describe(engine::TypeInfo<DiamondGraphGraphic>& type) {
  type.Base<PrimitiveGraphicBase>()
      .Field("leftFraction", &DiamondGraphGraphic::leftFraction_)
      .Field("topFraction", &DiamondGraphGraphic::topFraction_)
      .Field("rightFraction", &DiamondGraphGraphic::rightFraction_)
      .Field("bottomFraction", &DiamondGraphGraphic::bottomFraction_);
}

void DiamondGraphGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  vh.Clear();
  // Half the width scales all four directions: at width 200 a top fraction of 1 reaches 100 up,
  // whatever the height.
  const float h = rectTransform().rect().width * 0.5f;
  // The limited values are written back to the fields, so a rebuild also corrects what is stored.
  leftFraction_ = Mathf::Clamp01(leftFraction_);
  topFraction_ = Mathf::Clamp01(topFraction_);
  rightFraction_ = Mathf::Clamp01(rightFraction_);
  bottomFraction_ = Mathf::Clamp01(bottomFraction_);
  const engine::Color32 tint = color();
  vh.AddVert(Vector3(-h * leftFraction_, 0, 0), tint, Vector2(0, 0));
  vh.AddVert(Vector3(0, h * topFraction_, 0), tint, Vector2(0, 1));
  vh.AddVert(Vector3(h * rightFraction_, 0, 0), tint, Vector2(1, 1));
  vh.AddVert(Vector3(0, -h * bottomFraction_, 0), tint, Vector2(1, 0));
  // The fixed indices rely on the clear above. Both triangles use the left and right vertices, so
  // with those two fractions at 0 they have no area.
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

}  // namespace ui_graphics
