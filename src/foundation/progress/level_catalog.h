#pragma once
// The worlds and their levels, read once from the catalogue file. An index outside the catalogue throws
// std::out_of_range, which ends the calling operation.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/data_records.h"

namespace foundation {

class GameManager;

class LevelCatalog {
 public:
  static constexpr std::string_view kFileName = "level_catalog";
  /// Shown for a level whose name is empty.
  static constexpr std::string_view kFallbackLevelName = "Untitled";

  explicit LevelCatalog(GameManager& manager);

  /// Whether the file was read; without it every question throws.
  bool Loaded() const { return loaded; }

  const CatalogWorld& GetWorld(int world) const;
  const CatalogLevel& GetLevel(int world, int level) const;
  const CatalogLevel& GetCurrentLevel() const;
  int GetLevelCount(int world) const;
  const std::string& GetWorldName(int world) const;
  const std::string& GetWorldKey(int world) const;
  const std::string& GetCurrentWorldKey() const;
  /// Level first, then world.
  std::string GetLevelName(int level, int world) const;
  std::string GetLevelNameInCurrentWorld(int level) const;
  std::string GetCurrentLevelName() const;
  int GetWorldCount() const;
  /// The three star thresholds of a level of the current world.
  std::vector<int> GetLevelThresholds(int level) const;
  std::vector<int> GetCurrentLevelThresholds() const;
  bool IsExtraLevel(int world, int level) const;
  bool IsExtraLevelInCurrentWorld(int level) const;
  /// The current level's collectible picture key.
  const std::string& GetCurrentLevelField() const;

 private:
  GameManager& manager;
  std::vector<CatalogWorld> worlds;
  bool loaded = false;
};

}  // namespace foundation
