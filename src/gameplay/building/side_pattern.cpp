/*
 * Maps a set of taken sides to its combination kind through a hash table built on the first call
 * of Kinds(), and maps the kind to a rotation through a small array.
 */
#include "gameplay/building/side_pattern.h"

#include <stdexcept>
#include <utility>

namespace gameplay {

SidePattern::SidePattern(std::vector<bool> sides) : sides(std::move(sides)) {}

bool SidePattern::Equals(const SidePattern& other) const { return sides == other.sides; }

// The position of a taken side matters: with four sides, up alone gives 32 × 23^4 = 8954912, while
// the empty set gives 29 × 23^4 = 8115389. Equals compares the sides and never reads `hash`.
int32_t SidePattern::GetHashCode() const {
  uint32_t h = 29;
  for (bool taken : sides) {
    if (taken) h += 3;
    h *= 23;
  }
  hash = static_cast<int32_t>(h);
  return hash;
}

const SidePatternComparer TileSidePatternTable::comparer;

const TileSidePatternTable::Table& TileSidePatternTable::Kinds() {
  static const Table table = [] {
    Table t(16, comparer, comparer);
    auto add = [&t](std::vector<bool> sides, int kind) { t.emplace(SidePattern(std::move(sides)), kind); };
    add({true, false, false, false}, kSingle);
    add({false, true, false, false}, kSingle);
    add({false, false, true, false}, kSingle);
    add({false, false, false, true}, kSingle);
    add({true, false, true, false}, kVerticalPair);
    add({false, true, false, true}, kHorizontalPair);
    add({true, true, false, false}, kCornerUpRight);
    add({true, false, false, true}, kCornerUpLeft);
    add({false, true, true, false}, kCornerRightDown);
    add({false, false, true, true}, kCornerDownLeft);
    add({true, true, true, false}, kTeeMissingLeft);
    add({true, false, true, true}, kTeeMissingRight);
    add({false, true, true, true}, kTeeMissingUp);
    add({true, true, false, true}, kTeeMissingDown);
    add({true, true, true, true}, kCross);
    return t;
  }();
  return table;
}

int TileSidePatternTable::KindOf(const std::array<bool, 4>& sides) {
  return Kinds().at(SidePattern(std::vector<bool>(sides.begin(), sides.end())));
}

// The array starts at kCornerUpRight, so kTeeMissingLeft (7) reads index 4 and gives 180. Its
// order must follow the Kind values.
float TileSidePatternTable::RotationOf(int kind) {
  static constexpr float kRotations[] = {270, 0, 0, 270, 180, 0, 270, 270};
  if (kind < kCornerUpRight || kind > kTeeMissingDown) return 0;
  return kRotations[kind - kCornerUpRight];
}

}  // namespace gameplay
