#pragma once
// A four-pointed shape whose left, top, right and bottom points lie at fractions of half the rect's width from the
// pivot: a graph of four values on four axes.
#include "ui_graphics/primitive_graphic_base.h"

namespace ui_graphics {

class DiamondGraphGraphic : public PrimitiveGraphicBase {
 public:
  static void Describe(engine::TypeInfo<DiamondGraphGraphic>& type);

  // Each fraction is held to 0..1 when the mesh is built. The setters store only: the next rebuild shows them.
  float leftFraction() const { return leftFraction_; }
  void SetLeftFraction(float value) { leftFraction_ = value; }
  float topFraction() const { return topFraction_; }
  void SetTopFraction(float value) { topFraction_ = value; }
  float rightFraction() const { return rightFraction_; }
  void SetRightFraction(float value) { rightFraction_ = value; }
  float bottomFraction() const { return bottomFraction_; }
  void SetBottomFraction(float value) { bottomFraction_ = value; }

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  float leftFraction_ = 1;
  float topFraction_ = 1;
  float rightFraction_ = 1;
  float bottomFraction_ = 1;
};

}  // namespace ui_graphics
