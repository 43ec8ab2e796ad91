/*
 * Turns a step number into a point: with 4 steps, t = 1 is 90 degrees, giving about (xRadius, 0).
 */
#include "ui_graphics/curves/ellipse_path.h"

#include <cmath>

namespace ui_graphics {

engine::Vector2 EllipsePath::Evaluate(float t) const {
  constexpr float kDegreesToRadians = 0.017453292f;
  const float angle = (360.0f / static_cast<float>(steps)) * kDegreesToRadians * t;
  return {std::sin(angle) * xRadius, std::cos(angle) * yRadius};
}

}  // namespace ui_graphics
