/*
 * Evaluates the cubic and its slope from the four points, and passes word of a change to whoever
 * set the callback.
 */
#include "ui_graphics/curved/curve_handle.h"

namespace ui_graphics {

using engine::Vector3;

void CurveHandle::NotifyChanged() {
  if (onChanged) onChanged();
}

void CurveHandle::EnsurePoints() {
  if (!points.empty()) return;
  points = {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0)};
}

Vector3 CurveHandle::Evaluate(float t) const {
  const float u = 1 - t;
  // The weights sum to 1; at t = 0.25 they are 27/64, 27/64, 9/64 and 1/64.
  return points[0] * (u * u * u) + points[1] * (3 * u * u * t) + points[2] * (3 * u * t * t) + points[3] * (t * t * t);
}

Vector3 CurveHandle::EvaluateDerivative(float t) const {
  const float u = 1 - t;
  return (points[1] - points[0]) * (3 * u * u) + (points[2] - points[1]) * (6 * u * t) +
         (points[3] - points[2]) * (3 * t * t);
}

}  // namespace ui_graphics
