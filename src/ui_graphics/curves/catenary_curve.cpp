/*
 * Fits y = a * cosh((x - x0) / a) + c through two points for a rope of given length and samples
 * it. Setters only mark the curve stale; GetPoints solves it on demand and caches the result in
 * mutable members, so even a const call can write to the object. When no curve can be solved, it
 * returns the shared empty points and stays stale, so the next call tries again.
 */
#include "ui_graphics/curves/catenary_curve.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Vector2;

namespace {

/// The shortest rope slack the solver works with.
constexpr float kMinimumSlack = 0.0001f;

/// sinh in double from a float, rounded back to float; infinite where the float overflows.
float Sinh(float x) { return static_cast<float>(std::sinh(static_cast<double>(x))); }
float Cosh(float x) { return static_cast<float>(std::cosh(static_cast<double>(x))); }

/// D > 0 with sinh(D) / D = r, searched one decimal digit at a time from steps of 100.
float SolveForD(float r) {
  float base = 0, step = 100;
  int total = 0;
  for (int level = 0; level < 30; ++level) {
    bool passed = false;
    for (int j = 1; j <= 10; ++j) {
      // sinh(D) / D grows with D, so base advances while the value is too low and the step shrinks
      // tenfold on overshoot. For r = 2, base reaches 2 with steps of 1, then 2.1 with steps of
      // 0.1, since 2.2 already gives about 2.03.
      const float d = base + step;
      const float f = Sinh(d) / d;
      // Overflow means d is far too large; base stays put and a smaller step follows.
      if (std::isinf(f)) continue;
      if (f == r) return d;
      if (f > r) {
        total += j;
        passed = true;
        break;
      }
      base = d;
      if (total + j > 300) return d;
    }
    if (!passed) total += 10;
    step *= 0.1f;
  }
  return base;
}

}  // namespace

const std::vector<Vector2>& CatenaryCurve::emptyPoints() {
  static const std::vector<Vector2> points{Vector2(0, 0), Vector2(0, 0)};
  return points;
}

CatenaryCurve::CatenaryCurve() : cachedPoints_(emptyPoints()) {}

CatenaryCurve::CatenaryCurve(std::vector<Vector2> points) {
  if (points.size() < 2)
    throw engine::IndexOutOfRangeError("a catenary needs two points, not " + std::to_string(points.size()));
  start_ = points[0];
  end_ = points[1];
  cachedPoints_ = std::move(points);
}

CatenaryCurve::CatenaryCurve(const CatenaryCurve& other)
    : start_(other.start_), end_(other.end_), slack_(other.slack_), pointCount_(other.pointCount_) {
  // GetPoints must run before regenerate_ is copied, because it clears the other curve's flag when
  // it succeeds.
  cachedPoints_ = other.GetPoints();
  regenerate_ = other.regenerate_;
}

void CatenaryCurve::SetStart(Vector2 value) {
  if (!(value == start_)) regenerate_ = true;
  start_ = value;
}

void CatenaryCurve::SetEnd(Vector2 value) {
  if (!(value == end_)) regenerate_ = true;
  end_ = value;
}

void CatenaryCurve::SetSlack(float value) {
  // The raw value is compared, before clamping, so a negative slack marks the curve stale even
  // when 0 is already stored.
  if (value != slack_) regenerate_ = true;
  slack_ = Mathf::Max(0.0f, value);
}

void CatenaryCurve::SetPointCount(int value) {
  if (value != pointCount_) regenerate_ = true;
  pointCount_ = std::max(2, value);
}

const std::vector<Vector2>& CatenaryCurve::GetPoints() const {
  if (!regenerate_) return cachedPoints_;
  if (pointCount_ <= 1) return emptyPoints();
  // The first point borrows the start's y, which makes h the horizontal distance alone, positive
  // in either direction.
  const float h = Vector2::Distance(Vector2(end_.x, start_.y), start_);
  if (h == 0 || !Mathf::IsFinite(h)) return emptyPoints();
  // The minimum slack is there to keep the rope longer than the straight line, since r must exceed
  // 1 for a positive D to exist.
  const float length = Vector2::Distance(start_, end_) + Mathf::Max(kMinimumSlack, slack_);
  const float dy = end_.y - start_.y;
  const float r = Mathf::Sqrt(length * length - dy * dy) / h;
  const float d = SolveForD(r);
  const float a = h * 0.5f / d;
  // x0 is the lowest point's distance from the start. With level ends the logarithm is 0 and x0 is
  // h / 2. For ends (0, 1) and (1, 1) with slack 0.5, r is 1.5, d about 1.62 and a about 0.31, and
  // the rope dips to y of about 0.5.
  const float x0 = (h - a * std::log((length + dy) / (length - dy))) * 0.5f;
  const float c = (start_.y + end_.y - length * Cosh(d) / Sinh(d)) * 0.5f;
  if (!(d > 0) || !Mathf::IsFinite(a) || !Mathf::IsFinite(x0) || !Mathf::IsFinite(c)) return emptyPoints();

  std::vector<Vector2> points(static_cast<size_t>(pointCount_));
  for (int j = 0; j < pointCount_; ++j) {
    const float t = static_cast<float>(j) / static_cast<float>(pointCount_ - 1);
    // Points are spaced evenly in x, not along the rope. h * t measures from the start, so a rope
    // running leftwards works too.
    points[static_cast<size_t>(j)] = {Mathf::Lerp(start_.x, end_.x, t), a * Cosh((h * t - x0) / a) + c};
  }
  cachedPoints_ = std::move(points);
  regenerate_ = false;
  return cachedPoints_;
}

Vector2 CatenaryCurve::MidPoint() const {
  const int n = pointCount_;
  if (static_cast<int>(cachedPoints_.size()) < n) return {};
  if (n == 2) return (cachedPoints_[0] + cachedPoints_[1]) * 0.5f;
  // For 20 points half is 10, and the mean is taken of points 9 and 10.
  const size_t half = static_cast<size_t>(n / 2);
  if (n % 2 == 1) return cachedPoints_[half];
  return (cachedPoints_[half - 1] + cachedPoints_[half]) * 0.5f;
}

}  // namespace ui_graphics
