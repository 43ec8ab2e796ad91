/*
 * Builds chains of cubic curves and turns them into point lists. SetControlPoints and the two
 * builders fill the control points and then refresh the curve count, which SampleUniform and
 * SampleAdaptive loop over; SampleUniformDirect goes by the list's length instead.
 * BuildFromSamples thins its input and hands the rest to BuildFromPoints. Neighbouring curves
 * share a control point, so the samplers emit t = 0 for the first curve alone.
 */
#include "ui_graphics/curves/bezier_spline.h"

#include <cmath>

namespace ui_graphics {

using engine::Vector2;

namespace {
/// The narrowest span of t that is still halved: 16 halvings deep.
constexpr float kMinimumSpan = 1.0f / 65536;
}  // namespace

void BezierSpline::SetControlPoints(std::span<const Vector2> points) {
  controlPoints_.assign(points.begin(), points.end());
  CountCurves();
}

void BezierSpline::BuildFromPoints(std::span<const Vector2> segmentPoints, float scale) {
  controlPoints_.clear();
  const size_t n = segmentPoints.size();
  if (n < 2) {
    curveCount_ = 0;
    return;
  }
  // An end point adds two control points and an inner point three, so n points give 3n - 2: four
  // points make 10 control points, or three curves.
  for (size_t i = 0; i < n; ++i) {
    if (i == 0) {
      const Vector2 p1 = segmentPoints[0], p2 = segmentPoints[1];
      const Vector2 tangent = p2 - p1;
      controlPoints_.push_back(p1);
      controlPoints_.push_back(p1 + scale * tangent);
    } else if (i == n - 1) {
      const Vector2 p0 = segmentPoints[n - 2], p1 = segmentPoints[n - 1];
      const Vector2 tangent = p1 - p0;
      controlPoints_.push_back(p1 - scale * tangent);
      controlPoints_.push_back(p1);
    } else {
      const Vector2 p0 = segmentPoints[i - 1], p1 = segmentPoints[i], p2 = segmentPoints[i + 1];
      // The tangent runs parallel to the line between the two neighbours. Both handles lie along
      // it, which keeps the path smooth at p1, and each is scaled by the distance to its own
      // neighbour so that a short span gets a short handle.
      const Vector2 tangent = (p2 - p0).normalized();
      controlPoints_.push_back(p1 - scale * tangent * Vector2::Distance(p1, p0));
      controlPoints_.push_back(p1);
      controlPoints_.push_back(p1 + scale * tangent * Vector2::Distance(p2, p1));
    }
  }
  CountCurves();
}

void BezierSpline::BuildFromSamples(std::span<const Vector2> sourcePoints, float minSqrDistance, float maxSqrDistance,
                                    float scale) {
  const size_t n = sourcePoints.size();
  // Too few samples leave the existing curves in place, unlike BuildFromPoints, which clears them.
  if (n < 2) return;
  // The candidate trails one sample behind the one being tested. When both distances are exceeded,
  // it is the candidate that is kept, not the sample that passed the test.
  std::vector<Vector2> stack{sourcePoints[0]};
  Vector2 candidate = sourcePoints[1];
  for (size_t i = 2; i < n; ++i) {
    if ((candidate - sourcePoints[i]).sqrMagnitude() > minSqrDistance &&
        (stack.back() - sourcePoints[i]).sqrMagnitude() > maxSqrDistance)
      stack.push_back(candidate);
    candidate = sourcePoints[i];
  }
  if (stack.size() >= 2) {
    // The last kept point moves along the path so that the last two spans come out of equal length.
    const Vector2 p1 = stack.back();
    stack.pop_back();
    const Vector2 p0 = stack.back();
    const Vector2 tangent = (p0 - candidate).normalized();
    const float d2 = Vector2::Distance(candidate, p1);
    const float d1 = Vector2::Distance(p1, p0);
    // With kept points at 0 and 6 and the end at 8, d1 is 6 and d2 is 2, so the point moves back
    // by 2 to 4 and both spans measure 4.
    stack.push_back(p1 + tangent * ((d1 - d2) / 2));
  }
  // With nothing kept between the ends, the path is the straight run from the last point to the first.
  stack.push_back(candidate);
  const std::vector<Vector2> topDown(stack.rbegin(), stack.rend());
  BuildFromPoints(topDown, scale);
}

Vector2 BezierSpline::CalculateBezierPoint(int curveIndex, float t) const {
  // Widened before multiplying, so that a huge curve index fails the range check instead of
  // overflowing int.
  const long long i = 3LL * curveIndex;
  if (!controlPoints_.InRange(i) || !controlPoints_.InRange(i + 3))
    throw engine::IndexOutOfRangeError("curve " + std::to_string(curveIndex) + " is past the control points");
  return CalculateBezierPoint(t, controlPoints_[i], controlPoints_[i + 1], controlPoints_[i + 2],
                              controlPoints_[i + 3]);
}

Vector2 BezierSpline::CalculateBezierPoint(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) {
  // The four weights sum to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, and at t = 0 only p0
  // counts.
  const float u = 1 - t;
  const float tt = t * t, uu = u * u;
  Vector2 p = uu * u * p0;
  p += 3 * uu * t * p1;
  p += 3 * u * tt * p2;
  p += tt * t * p3;
  return p;
}

std::vector<Vector2> BezierSpline::SampleUniform() const {
  std::vector<Vector2> points;
  if (segmentsPerCurve < 1) return points;
  for (int k = 0; k < curveCount_; ++k) {
    if (k == 0) points.push_back(CalculateBezierPoint(0, 0));
    for (int j = 1; j <= segmentsPerCurve; ++j)
      points.push_back(CalculateBezierPoint(k, static_cast<float>(j) / static_cast<float>(segmentsPerCurve)));
  }
  return points;
}

std::vector<Vector2> BezierSpline::SampleUniformDirect() const {
  std::vector<Vector2> points;
  if (segmentsPerCurve < 1) return points;
  const int n = controlPoints_.Count();
  // Count is held as a signed int, so fewer than four points give a bound of 0 or below and the
  // loop never runs. Seven points give i = 0 and 3.
  for (int i = 0; i < n - 3; i += 3) {
    const Vector2 p0 = controlPoints_[i], p1 = controlPoints_[i + 1], p2 = controlPoints_[i + 2],
                  p3 = controlPoints_[i + 3];
    if (i == 0) points.push_back(CalculateBezierPoint(0, p0, p1, p2, p3));
    for (int j = 1; j <= segmentsPerCurve; ++j)
      points.push_back(
          CalculateBezierPoint(static_cast<float>(j) / static_cast<float>(segmentsPerCurve), p0, p1, p2, p3));
  }
  return points;
}

std::vector<Vector2> BezierSpline::SampleAdaptive() const {
  std::vector<Vector2> points;
  for (int k = 0; k < curveCount_; ++k) {
    std::vector<Vector2> curve = SubdivideCurve(k);
    points.insert(points.end(), curve.begin() + (k == 0 ? 0 : 1), curve.end());
  }
  return points;
}

std::vector<Vector2> BezierSpline::SubdivideCurve(int curveIndex) const {
  std::vector<Vector2> points{CalculateBezierPoint(curveIndex, 0), CalculateBezierPoint(curveIndex, 1)};
  // Index 1 lies between the two ends already in the list, so everything inserted stays in order
  // of t.
  SubdivideRange(curveIndex, 0, 1, points, 1);
  return points;
}

int BezierSpline::SubdivideRange(int curveIndex, float t0, float t1, std::vector<Vector2>& points,
                                 int insertionIndex) const {
  const Vector2 left = CalculateBezierPoint(curveIndex, t0);
  const Vector2 right = CalculateBezierPoint(curveIndex, t1);
  const float tm = (t0 + t1) * 0.5f;
  // The first halving always happens: the ends of a closed loop coincide, and it would otherwise vanish.
  const bool first = std::fabs(tm - 0.5f) < 0.0001f;
  if (!first && (left - right).sqrMagnitude() < minimumSqrDistance) return 0;
  // A span that never flattens (coinciding points with no distance limit, or NaN) stops at a fixed depth.
  if (!(t1 - t0 > kMinimumSpan)) return 0;
  const Vector2 mid = CalculateBezierPoint(curveIndex, tm);
  // The cosine is taken between the directions from the midpoint to the two ends: -1 means
  // straight, and it rises as the bend sharpens. A threshold of -0.99 therefore keeps halving
  // until the angle opens to about 172 degrees.
  const float cosine = Vector2::Dot((left - mid).normalized(), (right - mid).normalized());
  if (!first && !(cosine > divisionThreshold)) return 0;
  int n = SubdivideRange(curveIndex, t0, tm, points, insertionIndex);
  // The left half has already inserted n points, so the midpoint goes right after them and the
  // right half starts one further on. With insertionIndex 1 and two points from the left, the
  // midpoint lands at 3 and the right half begins at 4.
  const size_t at = std::min(points.size(), static_cast<size_t>(std::max(0, insertionIndex + n)));
  points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), mid);
  ++n;
  n += SubdivideRange(curveIndex, tm, t1, points, insertionIndex + n);
  return n;
}

}  // namespace ui_graphics
