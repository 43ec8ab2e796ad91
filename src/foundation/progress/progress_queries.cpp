/*
 * Answers questions about unlocks, moves and stars, and performs unlocks, directly on the
 * manager's progress map and per-world counts. It keeps no copy, so a change made here or by the
 * manager shows in the next answer. Entry reads go through EntryOf, which tolerates unknown keys,
 * while per-world counts are read with at(), which throws for a world out of range. Unlocks change
 * memory only and last once the manager saves.
 */
#include "foundation/progress/progress_queries.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/progress/game_manager.h"

namespace foundation {

namespace {

/// The entry, or a plain record when there is none.
LevelRecord EntryOf(GameManager& manager, int world, int level) {
  // Uses find because operator[] would insert an entry for each unknown key asked about, and the
  // save would then include it.
  auto it = manager.Progress().find({world, level});
  return it == manager.Progress().end() ? LevelRecord{} : it->second;
}

size_t Index(int i) { return i < 0 ? SIZE_MAX : static_cast<size_t>(i); }

}  // namespace

bool ProgressQueries::IsLevelUnlocked(int world, int level) const { return EntryOf(manager, world, level).unlocked; }
bool ProgressQueries::IsLevelUnlockedInCurrentWorld(int level) const {
  return IsLevelUnlocked(manager.currentWorld, level);
}
int ProgressQueries::GetBestMoves(int level) const { return EntryOf(manager, manager.currentWorld, level).bestMoves; }
int ProgressQueries::GetCurrentLevelBestMoves() const { return GetBestMoves(manager.currentLevel); }
int ProgressQueries::GetStars(int level, int world) const { return EntryOf(manager, world, level).stars; }
int ProgressQueries::GetStarsInCurrentWorld(int level) const { return GetStars(level, manager.currentWorld); }
int ProgressQueries::GetCurrentLevelStars() const { return GetStars(manager.currentLevel, manager.currentWorld); }

// Main levels fill the indices from 0 and extra levels follow. With 10 levels of which 8 are main,
// the main sum covers 0 to 7 and the extra sum 8 and 9.
int ProgressQueries::SumStarsInWorld(int world, bool extra) const {
  const int mainCount = GetMainLevelCount(world);
  const int first = extra ? mainCount : 0;
  const int end = extra ? manager.LevelsPerWorld().at(Index(world)) : mainCount;
  int sum = 0;
  for (int l = first; l < end; ++l) sum += GetStars(l, world);
  return sum;
}

int ProgressQueries::GetMaxStarsInWorld(int world, bool extra) const {
  const int mainCount = GetMainLevelCount(world);
  if (extra) return 4 * (manager.LevelsPerWorld().at(Index(world)) - mainCount);
  // Counting stops at the first locked level: with levels 0, 1, 2 and 4 unlocked the result is 12,
  // not 16.
  int unlocked = 0;
  while (unlocked < mainCount && IsLevelUnlocked(world, unlocked)) ++unlocked;
  return 4 * unlocked;
}

int ProgressQueries::CountUnlockedWorlds() const {
  int count = 0;
  for (bool unlocked : manager.WorldsUnlocked()) count += unlocked ? 1 : 0;
  return count;
}

int ProgressQueries::GetMainLevelCount(int world) const { return manager.MainLevelsPerWorld().at(Index(world)); }
int ProgressQueries::GetMainLevelCountInCurrentWorld() const { return GetMainLevelCount(manager.currentWorld); }
bool ProgressQueries::AreExtraLevelsUnlocked(int world) const {
  // The main level count is also the index of the first extra level, which stands for them all. A
  // world without extra levels has no such entry and answers false.
  return IsLevelUnlocked(world, GetMainLevelCount(world));
}
bool ProgressQueries::IsLastMainLevelUnlocked(int world) const {
  return IsLevelUnlocked(world, GetMainLevelCount(world) - 1);
}

int ProgressQueries::CountLevelEntries(int world) const {
  int count = 0;
  for (int l = 0; l < manager.LevelsPerWorld().at(Index(world)); ++l)
    count += manager.Progress().contains({world, l}) ? 1 : 0;
  return count;
}

void ProgressQueries::UnlockLevel(int world, int level) {
  // The world is checked first, so a bad index throws before any level changes.
  manager.WorldsUnlocked().at(Index(world)) = true;
  if (auto it = manager.Progress().find({world, level}); it != manager.Progress().end()) it->second.unlocked = true;
}

// Leaves the world's own unlocked flag as it is, unlike UnlockLevel.
void ProgressQueries::UnlockExtraLevels(int world) {
  for (int l = GetMainLevelCount(world); l < manager.LevelsPerWorld().at(Index(world)); ++l)
    if (auto it = manager.Progress().find({world, l}); it != manager.Progress().end()) it->second.unlocked = true;
}

void ProgressQueries::UnlockExtraLevelsInCurrentWorld() { UnlockExtraLevels(manager.currentWorld); }

void ProgressQueries::UnlockWorldsUpTo(int n) {
  if (n > manager.WorldCount()) {
    engine::Debug::Log(fmt::format("UnlockWorldsUpTo: the game has only {} worlds", manager.WorldCount()));
    return;
  }
  // An n of 0 or less still unlocks world 0.
  for (int w = 0; w < std::max(n, 1); ++w) {
    for (int l = 0; l < GetMainLevelCount(w); ++l) UnlockLevel(w, l);
    UnlockExtraLevels(w);
  }
}

}  // namespace foundation
