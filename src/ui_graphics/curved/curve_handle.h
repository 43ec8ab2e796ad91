#pragma once
// One of the two curves that span a curved graphic's surface: a cubic Bezier curve of four control points, kept
// on a child object of the graphic, in the graphic's local space.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/list.h"

namespace ui_graphics {

class CurveHandle : public engine::Behaviour {
 public:
  static constexpr int PointCount = 4;

  static void Describe(engine::TypeInfo<CurveHandle>& type) { type.Field("points", &CurveHandle::points); }

  engine::List<engine::Vector3>& Points() { return points; }
  /// Tells the effect that owns the handle that its points moved.
  void NotifyChanged();
  /// Gives a handle without points the four of a flat curve: (0, 0), (0, 1), (1, 1), (1, 0).
  void EnsurePoints();

  /// The point at `t` (0..1). Needs four points.
  engine::Vector3 Evaluate(float t) const;
  /// The curve's derivative at `t`. Needs four points.
  engine::Vector3 EvaluateDerivative(float t) const;

  /// P0..P3 in the local space of the graphic that owns the handle; empty until set or ensured.
  engine::List<engine::Vector3> points;
  /// Set by the effect that owns the handle.
  std::function<void()> onChanged;
};

}  // namespace ui_graphics
