#pragma once
// A disc, a ring or a pie (part of either), built as a fan of quads around the pivot. Angle 0 lies towards the
// left edge with the default pivot, and the slices go round counter-clockwise.
#include "ui_graphics/primitive_graphic_base.h"

namespace ui_graphics {

class CircleGraphic : public PrimitiveGraphicBase {
 public:
  static void Describe(engine::TypeInfo<CircleGraphic>& type);

  /// Part of the full turn drawn, in percent.
  int fillPercent() const { return fillPercent_; }
  void SetFillPercent(int value);
  /// A solid disc or pie; else a ring `thickness` wide.
  bool fill() const { return fill_; }
  void SetFill(bool value);
  /// Ring width in local units; held to half the rect's width each frame.
  float thickness() const { return thickness_; }
  void SetThickness(float value);
  /// Slices in a full turn; below 1 the circle draws nothing.
  int segments() const { return segments_; }
  void SetSegments(int value);

  /// Steps a whole 360 / `segments` degrees a slice, as many as fit `fillPercent`, instead of spreading the
  /// slices over the part drawn.
  bool fixedToSegments = false;

  /// Holds the ring's width to half the rect's width (marking nothing).
  void Update() override;

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  int fillPercent_ = 100;
  bool fill_ = true;
  float thickness_ = 5;
  int segments_ = 360;
};

}  // namespace ui_graphics
