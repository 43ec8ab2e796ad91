/*
 * Answers questions about levels from three sources: the level definitions loaded here, and the
 * manager's progress entries and level catalogue. The forms without a world number fill in the
 * manager's current selection and call the general ones. Ids below a world's main level count are
 * main levels, and higher ones are extra levels. Only the marking methods change progress, and
 * they save at once.
 */
#include "foundation/progress/completion_queries.h"

#include "foundation/data/data_file_loader.h"
#include "foundation/progress/game_manager.h"

namespace foundation {

namespace {
// Turns a negative index into SIZE_MAX, which at() rejects with std::out_of_range like any other
// index past the end.
size_t Index(int i) { return i < 0 ? SIZE_MAX : static_cast<size_t>(i); }
}  // namespace

CompletionQueries::CompletionQueries(GameManager& manager) : manager(manager) {
  if (std::optional<WorldDefinitionFile> file = DataFileLoader::Load<WorldDefinitionFile>(kFileName)) {
    definitions = std::move(file->worlds);
    loaded = true;
  }
}

const WorldDefinition& CompletionQueries::GetWorldDefinition(int world) const { return definitions.at(Index(world)); }

const LevelDefinition* CompletionQueries::FindLevel(int world, int id) const {
  for (const LevelDefinition& entry : GetWorldDefinition(world).levels)
    if (entry.levelId == id) return &entry;
  return nullptr;
}
const LevelDefinition* CompletionQueries::FindLevelInCurrentWorld(int id) const {
  return FindLevel(manager.currentWorld, id);
}
const LevelDefinition* CompletionQueries::GetCurrentLevelDefinition() const {
  return FindLevel(manager.currentWorld, manager.currentLevel);
}

bool CompletionQueries::IsLevelCompleted(int world, int level) const {
  auto it = manager.Progress().find({world, level});
  // A level without a progress entry counts as not completed.
  return it != manager.Progress().end() && it->second.completed;
}
bool CompletionQueries::IsCurrentLevelCompleted() const {
  return IsLevelCompleted(manager.currentWorld, manager.currentLevel);
}
bool CompletionQueries::IsLevelCompletedInCurrentWorld(int level) const {
  return IsLevelCompleted(manager.currentWorld, level);
}
bool CompletionQueries::HasReward(int world, int level) const {
  return manager.LevelCatalog().GetLevel(world, level).reward;
}
bool CompletionQueries::HasRewardInCurrentWorld(int level) const { return HasReward(manager.currentWorld, level); }
bool CompletionQueries::CurrentLevelHasReward() const { return HasReward(manager.currentWorld, manager.currentLevel); }

int CompletionQueries::CountLevels(int world, bool extra) const {
  try {
    const int mainCount = manager.ProgressQueries().GetMainLevelCount(world);
    int count = 0;
    for (const LevelDefinition& entry : GetWorldDefinition(world).levels) {
      if (extra) {
        // With a main count of 10, an entry with id 10 counts as extra and one with id 9 does not.
        // The world's own entry is left out by its id.
        if (entry.levelId != LevelKey::kWorldEntry && entry.levelId >= mainCount) ++count;
      } else if (entry.levelId < mainCount && manager.ProgressQueries().IsLevelUnlocked(world, entry.levelId)) {
        ++count;
      }
    }
    return count;
  } catch (const std::exception&) {
    // A world number outside the definitions ends up here, through the exception from
    // GetWorldDefinition.
    return 0;
  }
}

int CompletionQueries::CountCompletedLevels(int world, bool extra) const {
  const int mainCount = manager.ProgressQueries().GetMainLevelCount(world);
  const std::vector<LevelDefinition>& entries = GetWorldDefinition(world).levels;
  int count = 0;
  // Written as i + 1 < size because the size is unsigned: for an empty list, size - 1 would wrap
  // round to a huge number.
  for (size_t i = 0; i + 1 < entries.size(); ++i) {
    const int id = entries[i].levelId;
    // Stopping at the first extra id relies on the main entries standing before the others in the
    // list; a main entry after an extra one would not be counted.
    if (!extra && id >= mainCount) break;
    if (extra && id < mainCount) continue;
    if (IsLevelCompleted(world, id)) ++count;
  }
  return count;
}

bool CompletionQueries::HasRewardInExtraLevels(int world) const {
  const int mainCount = manager.ProgressQueries().GetMainLevelCount(world);
  const std::vector<LevelDefinition>& entries = GetWorldDefinition(world).levels;
  // Runs from the last index down to 1: with 4 entries it looks at 3, 2 and 1. With one entry or
  // none the test fails at once.
  for (size_t i = entries.size(); i-- > 1;) {
    const int id = entries[i].levelId;
    if (id != LevelKey::kWorldEntry && id >= mainCount && HasReward(world, id)) return true;
  }
  return false;
}

void CompletionQueries::MarkLevelCompleted(int level) {
  auto it = manager.Progress().find({manager.currentWorld, level});
  // Only an existing entry is marked; none is added. Returning for one already completed spares a
  // save.
  if (it == manager.Progress().end() || it->second.completed) return;
  it->second.completed = true;
  manager.SaveProgress();
}

void CompletionQueries::MarkCurrentLevelCompleted() { MarkLevelCompleted(manager.currentLevel); }

}  // namespace foundation
