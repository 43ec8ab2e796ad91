/*
 * Steps round a centre spoke by spoke: each call joins the stored spoke to the new one, then
 * stores the new one, so calls must follow the spokes in order.
 */
#include "ui_graphics/shapes/fan_quad.h"

namespace ui_graphics {

using engine::Vector2;

std::array<Vector2, 4> FanQuad::Next(float c, float s) {
  const Vector2 p0 = prevOuter_;
  const Vector2 p1(outer_ * c, outer_ * s);
  Vector2 p2, p3;
  // When filled, the inner corners keep their default, the centre, and the quad collapses to a
  // triangle.
  if (!fill_) {
    p2 = Vector2(inner_ * c, inner_ * s);
    p3 = prevInner_;
  }
  prevOuter_ = p1;
  prevInner_ = p2;
  return {p0, p1, p2, p3};
}

}  // namespace ui_graphics
