#pragma once
// A chain of cubic Bezier curves. Curve k runs through control points 3k .. 3k + 3; it is sampled either
// adaptively (halving a span until it is flat enough) or at a fixed number of points a curve.
#include <span>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/vector.h"

namespace ui_graphics {

class BezierSpline {
 public:
  /// Points a curve in the uniform sampling modes; below 1 the samples are empty.
  int segmentsPerCurve = 10;
  /// Adaptive sampling stops halving a span whose ends are closer than this (squared distance).
  float minimumSqrDistance = 0.01f;
  /// Adaptive sampling halves a span while the cosine of the angle at its midpoint is above this.
  float divisionThreshold = -0.99f;

  /// Replaces the control points.
  void SetControlPoints(std::span<const engine::Vector2> points);
  engine::List<engine::Vector2>& GetControlPoints() { return controlPoints_; }
  const engine::List<engine::Vector2>& GetControlPoints() const { return controlPoints_; }
  /// Whole curves among the control points; trailing points that complete none are ignored.
  int curveCount() const { return curveCount_; }

  /// Control points of a smooth path through `segmentPoints`; `scale` sets how far the handles reach (a third
  /// of the way to the neighbours at 0.33). Fewer than two points leave no curves.
  void BuildFromPoints(std::span<const engine::Vector2> segmentPoints, float scale);
  /// Thins a dense trail of points (keeping a point once it is farther than `minSqrDistance` from the last
  /// candidate and `maxSqrDistance` from the last kept one) and builds a path through what is left, running from
  /// the last source point back to the first.
  void BuildFromSamples(std::span<const engine::Vector2> sourcePoints, float minSqrDistance, float maxSqrDistance,
                        float scale);

  /// The point at `t` (0..1) of curve `curveIndex`; throws IndexOutOfRangeError past the control points.
  engine::Vector2 CalculateBezierPoint(int curveIndex, float t) const;
  static engine::Vector2 CalculateBezierPoint(float t, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                              engine::Vector2 p3);

  /// `segmentsPerCurve` + 1 points on the first curve (from t = 0) and `segmentsPerCurve` on each later one.
  std::vector<engine::Vector2> SampleUniform() const;
  /// The same points, walking the control points directly.
  std::vector<engine::Vector2> SampleUniformDirect() const;
  /// Every curve halved until flat, the shared end point of two curves once.
  std::vector<engine::Vector2> SampleAdaptive() const;
  /// One curve's adaptive points, both ends included.
  std::vector<engine::Vector2> SubdivideCurve(int curveIndex) const;
  /// Inserts the adaptive points strictly between `t0` and `t1` at `insertionIndex`; returns how many. The first
  /// halving of a curve (at t = 0.5) always happens, so a curve whose ends meet still shows its loop.
  int SubdivideRange(int curveIndex, float t0, float t1, std::vector<engine::Vector2>& points,
                     int insertionIndex) const;

 private:
  void CountCurves() { curveCount_ = controlPoints_.empty() ? 0 : (controlPoints_.Count() - 1) / 3; }

  engine::List<engine::Vector2> controlPoints_;
  int curveCount_ = 0;
};

}  // namespace ui_graphics
