/*
 * Gives the ring its points and keeps the label and icon tables by bubble index. The labels live
 * in one function-local optional shared by BubbleLabels, which fills it, and ResetLabels, which
 * empties it; the icon table is fixed.
 */
#include "screens/title/menu_math_and_lookups.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "foundation/localisation/localized_strings.h"
#include "screens/title/title_names.h"

namespace screens {

namespace {
std::optional<std::map<int, std::string>>& Labels() {
  static std::optional<std::map<int, std::string>> labels;
  return labels;
}
}  // namespace

std::vector<engine::Vector2> MenuMathAndLookups::PointsOnCircle(int n, int startAngle, float radius, float cx,
                                                                float cy) {
  std::vector<engine::Vector2> points;
  if (n <= 0) return points;
  const float step = 360.0f / static_cast<float>(n);
  const double end = static_cast<double>(startAngle) + 360.0;
  // For n = 3 from 90 this gives 90, 210 and 330. For n = 7 the float step is slightly under 360 /
  // 7, so an eighth point lands just short of the full turn; callers must accept more than n
  // points.
  for (double angle = startAngle; angle < end; angle += step)
    points.push_back(PointOnCircle(static_cast<float>(angle), radius, cx, cy));
  return points;
}

engine::Vector2 MenuMathAndLookups::PointOnCircle(float angleDegrees, float radius, float cx, float cy) {
  const float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
  return {cx + radius * std::cos(radians), cy + radius * std::sin(radians)};
}

const std::map<int, std::string>& MenuMathAndLookups::BubbleLabels() {
  std::optional<std::map<int, std::string>>& labels = Labels();
  if (!labels) {
    labels.emplace();
    const foundation::TranslationTable& table = foundation::LocalizedStrings::GetTranslationTable1();
    for (int i = 0; i < 4; ++i) {
      auto it = table.find(title_names::kBubbleLabelKeys[i]);
      (*labels)[i] = it == table.end() ? std::string() : it->second;
    }
  }
  return *labels;
}

const std::map<int, int>& MenuMathAndLookups::BubbleArtIndex() {
  static const std::map<int, int> table = {{0, 0}, {1, 1}, {2, 4}, {3, 2}};
  return table;
}

// Destroys the map, so a reference got from BubbleLabels earlier must not be used after this.
void MenuMathAndLookups::ResetLabels() { Labels().reset(); }

}  // namespace screens
