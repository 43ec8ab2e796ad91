#pragma once
// Points on an axis-aligned ellipse, a step at a time: step 0 is the top, and `steps` steps make a full turn
// clockwise.
#include "engine/core/vector.h"

namespace ui_graphics {

class EllipsePath {
 public:
  /// A circle taken in one step.
  explicit EllipsePath(float radius) : EllipsePath(radius, radius, 1) {}
  EllipsePath(float radius, int steps) : EllipsePath(radius, radius, steps) {}
  /// Ten steps a turn. Pass two floats: a float and an int make a radius and a step count.
  EllipsePath(float xRadius, float yRadius) : EllipsePath(xRadius, yRadius, 10) {}
  EllipsePath(float xRadius, float yRadius, int steps) : xRadius(xRadius), yRadius(yRadius), steps(steps) {}

  /// The point after `t` steps (fractions allowed): (sin a * xRadius, cos a * yRadius) at a = t turns / steps.
  engine::Vector2 Evaluate(float t) const;
  void Evaluate(float t, engine::Vector2& point) const { point = Evaluate(t); }

  float xRadius;
  float yRadius;
  int steps;
};

}  // namespace ui_graphics
