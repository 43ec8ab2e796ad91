#pragma once
// Picks a level name at random for the world being shown: mostly one of the current world's levels
// up to a given one, sometimes one of world 0 or the previous world, now and then one of the worlds
// in between, and never one picked from the same list within the last three picks if it can help it.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "foundation/data/data_records.h"

namespace gameplay {

class WorldContentPicker final : public engine::Behaviour {
 public:
  /// Which list a pick came from.
  enum Source : int { kNone = -1, kCandidates = 0, kNear = 1, kFar = 2 };
  /// How many recent picks are avoided.
  static constexpr size_t kHistoryLength = 3;

  static void Describe(engine::TypeInfo<WorldContentPicker>& type);

  /// Rebuilds the near and far lists for world `w` and forgets the recent picks.
  void Init(int w);
  void ResetHistory();
  /// The name of a level entry picked for level `a` of the world given to Init; a fallback text when the
  /// world is unknown or the list drawn from is empty.
  std::string Pick(int a);
  /// A random index below `n` that avoids the recent picks from list `s`; 0 when every index is recent.
  int Choose(int n, int s);

  std::vector<foundation::LevelNameWorld> levelTable;
  std::vector<foundation::LevelNameEntry> candidates;
  std::vector<foundation::LevelNameEntry> nearList;  ///< World 0 and the world before the current one.
  std::vector<foundation::LevelNameEntry> farList;   ///< The worlds between those two.
  int world = 0;
  int lastSource = kNone;
  int lastIndex = -1;
  std::deque<std::pair<int, int>> history;  ///< (source, index) of the recent picks, oldest first.

 private:
  bool LastPickWas(int source, int index) const { return lastSource == source && lastIndex == index; }
  bool InHistory(int source, int index) const;
  /// Picks from the near list; false when it is empty.
  bool PickNear(int& index);
};

}  // namespace gameplay
