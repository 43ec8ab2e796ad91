#pragma once
// Completion, reward and counting questions over the completion table and the progress entries.
#include <string_view>
#include <vector>

#include "foundation/data/data_records.h"

namespace foundation {

class GameManager;

class CompletionQueries {
 public:
  static constexpr std::string_view kFileName = "level_definitions";

  explicit CompletionQueries(GameManager& manager);

  bool Loaded() const { return loaded; }

  int WorldCount() const { return static_cast<int>(definitions.size()); }
  const WorldDefinition& GetWorldDefinition(int world) const;
  /// The first entry of the world with that id, or null.
  const LevelDefinition* FindLevel(int world, int id) const;
  const LevelDefinition* FindLevelInCurrentWorld(int id) const;
  const LevelDefinition* GetCurrentLevelDefinition() const;

  bool IsLevelCompleted(int world, int level) const;
  bool IsCurrentLevelCompleted() const;
  bool IsLevelCompletedInCurrentWorld(int level) const;
  bool HasReward(int world, int level) const;
  bool HasRewardInCurrentWorld(int level) const;
  bool CurrentLevelHasReward() const;

  /// extra: the world's extra-level entries; otherwise its unlocked main levels. 0 on any failure.
  int CountLevels(int world, bool extra) const;
  /// Completed levels among the main (or the extra) entries, leaving out the last, the world's own entry.
  int CountCompletedLevels(int world, bool extra) const;
  /// Whether an extra level of the world holds a reward; index 0 is never looked at.
  bool HasRewardInExtraLevels(int world) const;

  /// Marks the entry of the current world completed and saves, only when it was not completed yet.
  void MarkLevelCompleted(int level);
  void MarkCurrentLevelCompleted();

 private:
  GameManager& manager;
  std::vector<WorldDefinition> definitions;
  bool loaded = false;
};

}  // namespace foundation
