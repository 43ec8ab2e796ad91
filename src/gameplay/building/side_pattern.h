#pragma once
// Which of a cell's four sides are taken (0 up, 1 right, 2 down, 3 left), and the table that
// names the combined piece of each set: single, straight pairs, corners, Ts and the cross.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace gameplay {

class SidePattern {
 public:
  /// Keeps a copy of `sides`.
  explicit SidePattern(std::vector<bool> sides);

  /// True for a pattern of the same length with the same sides taken.
  bool Equals(const SidePattern& other) const;
  /// 29, then for each side: +3 when taken, then ×23, wrapping in 32 bits. Kept in `hash`.
  int32_t GetHashCode() const;

  const std::vector<bool>& Sides() const { return sides; }

  mutable int32_t hash = 0;  ///< The last hash computed.

 private:
  std::vector<bool> sides;
};

struct SidePatternComparer {
  bool operator()(const SidePattern& a, const SidePattern& b) const { return a.Equals(b); }
  size_t operator()(const SidePattern& a) const { return static_cast<size_t>(static_cast<uint32_t>(a.GetHashCode())); }
  bool Equals(const SidePattern& a, const SidePattern& b) const { return a.Equals(b); }
  int32_t GetHashCode(const SidePattern& a) const { return a.GetHashCode(); }
};

/// The twelve combination kinds of the fifteen non-empty side sets.
class TileSidePatternTable {
 public:
  enum Kind : int {
    kSingle = 0,
    kVerticalPair = 1,
    kHorizontalPair = 2,
    kCornerUpRight = 3,
    kCornerUpLeft = 4,
    kCornerRightDown = 5,
    kCornerDownLeft = 6,
    kTeeMissingLeft = 7,
    kTeeMissingRight = 8,
    kTeeMissingUp = 9,
    kTeeMissingDown = 10,
    kCross = 11,
  };
  using Table = std::unordered_map<SidePattern, int, SidePatternComparer, SidePatternComparer>;

  static const SidePatternComparer comparer;
  static const Table& Kinds();
  /// The kind of a side set; std::out_of_range for the empty set, which has none.
  static int KindOf(const std::array<bool, 4>& sides);
  /// Degrees about z that the combined piece's renderer turns by: kinds 3 to 10 have their own.
  static float RotationOf(int kind);
};

}  // namespace gameplay
