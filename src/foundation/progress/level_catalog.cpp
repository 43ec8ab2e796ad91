/*
 * Loads the world and level list once, at construction, and answers lookups from that copy. Nearly
 * all lookups pass through GetWorld or GetLevel, where the bounds are checked. The variants for
 * the current world or level read the selection from the manager at each call, so their answers
 * follow it. Returned references point into this object and end with it, which matters because the
 * manager can create the catalogue anew.
 */
#include "foundation/progress/level_catalog.h"

#include "foundation/data/data_file_loader.h"
#include "foundation/progress/game_manager.h"

namespace foundation {

namespace {
// Maps a negative index to the largest size_t, which no vector reaches, so at() throws for it just
// as for an index past the end.
size_t Index(int i) { return i < 0 ? SIZE_MAX : static_cast<size_t>(i); }
}  // namespace

LevelCatalog::LevelCatalog(GameManager& manager) : manager(manager) {
  if (std::optional<CatalogFile> file = DataFileLoader::Load<CatalogFile>(kFileName)) {
    worlds = std::move(file->worlds);
    loaded = true;
  }
}

const CatalogWorld& LevelCatalog::GetWorld(int world) const { return worlds.at(Index(world)); }
const CatalogLevel& LevelCatalog::GetLevel(int world, int level) const {
  return GetWorld(world).levels.at(Index(level));
}
const CatalogLevel& LevelCatalog::GetCurrentLevel() const {
  return GetLevel(manager.currentWorld, manager.currentLevel);
}
int LevelCatalog::GetLevelCount(int world) const { return static_cast<int>(GetWorld(world).levels.size()); }
const std::string& LevelCatalog::GetWorldName(int world) const { return GetWorld(world).name; }
const std::string& LevelCatalog::GetWorldKey(int world) const { return GetWorld(world).key; }
const std::string& LevelCatalog::GetCurrentWorldKey() const { return GetWorldKey(manager.currentWorld); }

// Returns a copy, since the fallback is a temporary string. The parameters run level, world, while
// GetLevel takes world, level.
std::string LevelCatalog::GetLevelName(int level, int world) const {
  const std::string& name = GetLevel(world, level).name;
  return name.empty() ? std::string(kFallbackLevelName) : name;
}
std::string LevelCatalog::GetLevelNameInCurrentWorld(int level) const {
  return GetLevelName(level, manager.currentWorld);
}
std::string LevelCatalog::GetCurrentLevelName() const {
  return GetLevelName(manager.currentLevel, manager.currentWorld);
}
// Does no indexing, so it gives 0 when nothing was loaded.
int LevelCatalog::GetWorldCount() const { return static_cast<int>(worlds.size()); }

std::vector<int> LevelCatalog::GetLevelThresholds(int level) const {
  return GetLevel(manager.currentWorld, level).thresholds;
}
std::vector<int> LevelCatalog::GetCurrentLevelThresholds() const { return GetLevelThresholds(manager.currentLevel); }
bool LevelCatalog::IsExtraLevel(int world, int level) const { return GetLevel(world, level).extra; }
bool LevelCatalog::IsExtraLevelInCurrentWorld(int level) const { return IsExtraLevel(manager.currentWorld, level); }
const std::string& LevelCatalog::GetCurrentLevelField() const { return GetCurrentLevel().rewardKey; }

}  // namespace foundation
