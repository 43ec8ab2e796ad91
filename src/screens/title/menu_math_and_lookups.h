#pragma once
// The circle arithmetic of the title's bubble ring and the bubbles' two tables: label and icon by index.
#include <map>
#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace screens {

class MenuMathAndLookups {
 public:
  /// `n` points on the circle of `radius` about (cx, cy), the first at `startAngle` degrees and the others
  /// counter-clockwise, 360 / n apart. One more when the rounded step falls short of a full turn.
  static std::vector<engine::Vector2> PointsOnCircle(int n, int startAngle, float radius, float cx, float cy);
  static engine::Vector2 PointOnCircle(float angleDegrees, float radius, float cx, float cy);

  /// Bubble index to its label in the current language, built on first use. A missing word leaves that
  /// label empty.
  static const std::map<int, std::string>& BubbleLabels();
  /// Bubble index to the number of its icon.
  static const std::map<int, int>& BubbleArtIndex();
  /// Forgets the labels, so that the next use builds them in the language then current.
  static void ResetLabels();
};

}  // namespace screens
