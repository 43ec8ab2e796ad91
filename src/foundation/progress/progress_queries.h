#pragma once
// Questions and unlock operations over the progress entries. An entry that does not exist answers as a plain
// record (locked, 0 moves, 0 stars) and is not added.
namespace foundation {

class GameManager;

class ProgressQueries {
 public:
  explicit ProgressQueries(GameManager& manager) : manager(manager) {}

  bool IsLevelUnlocked(int world, int level) const;
  bool IsLevelUnlockedInCurrentWorld(int level) const;
  /// -1 for a level never finished; 0 for one that has no entry.
  int GetBestMoves(int level) const;
  int GetCurrentLevelBestMoves() const;
  /// Level first, then world.
  int GetStars(int level, int world) const;
  int GetStarsInCurrentWorld(int level) const;
  int GetCurrentLevelStars() const;
  int SumStarsInWorld(int world, bool extra) const;
  /// extra: 4 for every extra level; otherwise 4 for each main level unlocked from level 0 on without a gap.
  int GetMaxStarsInWorld(int world, bool extra) const;
  int CountUnlockedWorlds() const;
  int GetMainLevelCount(int world) const;
  int GetMainLevelCountInCurrentWorld() const;
  bool AreExtraLevelsUnlocked(int world) const;
  bool IsLastMainLevelUnlocked(int world) const;
  int CountLevelEntries(int world) const;

  /// Unlocks the world and, if it has an entry, the level. Nothing is saved.
  void UnlockLevel(int world, int level);
  void UnlockExtraLevels(int world);
  void UnlockExtraLevelsInCurrentWorld();
  /// Unlocks every level of worlds 0 .. max(n, 1) - 1; more worlds than there are is refused with a message.
  void UnlockWorldsUpTo(int n);

 private:
  GameManager& manager;
};

}  // namespace foundation
