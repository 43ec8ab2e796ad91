#pragma once
// The curve of a rope hanging between two points, `slack` longer than the straight distance between them,
// solved numerically and sampled at `pointCount` points. The points are kept until an input changes.
#include <vector>

#include "engine/core/vector.h"

namespace ui_graphics {

class CatenaryCurve {
 public:
  CatenaryCurve();
  /// Hangs between points[0] and points[1], and keeps `points` as its current points until it generates; needs
  /// at least two points (throws IndexOutOfRangeError otherwise).
  explicit CatenaryCurve(std::vector<engine::Vector2> points);
  /// Takes the other curve's generated points (generating them if need be) and its inputs.
  CatenaryCurve(const CatenaryCurve& other);
  CatenaryCurve& operator=(const CatenaryCurve&) = default;

  engine::Vector2 start() const { return start_; }
  void SetStart(engine::Vector2 value);
  engine::Vector2 end() const { return end_; }
  void SetEnd(engine::Vector2 value);
  /// Extra rope length, in the points' units; never below 0.
  float slack() const { return slack_; }
  void SetSlack(float value);
  /// Never below 2.
  int pointCount() const { return pointCount_; }
  void SetPointCount(int value);
  /// Whether the kept points are out of date.
  bool regenerate() const { return regenerate_; }
  void SetRegenerate(bool value) { regenerate_ = value; }

  /// The curve's points from start to end; `emptyPoints` when the ends share an x (no hanging curve exists).
  const std::vector<engine::Vector2>& GetPoints() const;
  /// The middle of the current points, without generating: the middle point, or the mean of the two middle
  /// points for an even count; (0, 0) when the current points are fewer than `pointCount`.
  engine::Vector2 MidPoint() const;

  /// Two points at (0, 0): what a curve gives when none can be made.
  static const std::vector<engine::Vector2>& emptyPoints();

 private:
  engine::Vector2 start_{0, 1};
  engine::Vector2 end_{1, 1};
  float slack_ = 0.5f;
  int pointCount_ = 20;
  // A cache of the inputs above, filled by GetPoints.
  mutable bool regenerate_ = true;
  mutable std::vector<engine::Vector2> cachedPoints_;
};

}  // namespace ui_graphics
