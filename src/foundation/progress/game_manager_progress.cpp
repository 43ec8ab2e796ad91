// The progress model of GameManager and its save file.
#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/services/data_folder.h"
#include "engine/services/player_prefs.h"
#include "foundation/progress/game_manager.h"
#include "foundation/save/nrbf.h"

namespace foundation {

namespace fs = std::filesystem;

std::string GameManager::SaveFilePath() { return engine::DataFolder::FilePath(kSaveFileName).string(); }

// Needs the catalogue in place and worldCount no larger than its number of worlds, or
// GetLevelCount throws. The map is emptied first because AddDefaultRecord refuses a key that
// exists. Defaults are complete before LoadProgress runs last, since it either overlays them or
// writes them out as the new save.
void GameManager::InitProgress() {
  progress.clear();
  worldsUnlocked.assign(static_cast<size_t>(std::max(worldCount, 0)), false);
  if (worldCount >= 1) worldsUnlocked[0] = true;
  levelsPerWorld.assign(worldsUnlocked.size(), 0);
  mainLevelsPerWorld.assign(worldsUnlocked.size(), 0);
  for (int w = 0; w < worldCount; ++w) {
    const int count = levelCatalog->GetLevelCount(w);
    levelsPerWorld[static_cast<size_t>(w)] = count;
    AddDefaultRecord({w, LevelKey::kWorldEntry});
    for (int l = 0; l < count; ++l) {
      // Only the number of main levels is kept. ProgressQueries takes levels 0 up to that number
      // as the main ones, so a world's extra levels must come after all its main levels in the
      // catalogue.
      if (!levelCatalog->IsExtraLevel(w, l)) ++mainLevelsPerWorld[static_cast<size_t>(w)];
      AddDefaultRecord({w, l});
    }
  }
  if (auto first = progress.find({0, 0}); first != progress.end()) first->second.unlocked = true;
  resumeWorld = 0;
  resumeLevel = 0;
  LoadProgress();
}

void GameManager::AddDefaultRecord(LevelKey key) {
  LevelRecord record;
  record.bestMoves = -1;
  if (!progress.emplace(key, record).second)
    throw std::invalid_argument(fmt::format("progress entry ({}, {}) exists already", key.world, key.level));
}

bool GameManager::SaveProgress() {
  // A failure is reported once for the folder, not at every pause of a game on a full disk.
  return engine::DataFolder::Write(kSaveFileName,
                                   SaveFormat::Encode(resumeWorld, resumeLevel, worldsUnlocked, progress));
}

bool GameManager::SetSaveAside(std::string_view stem) {
  constexpr int kMaxNames = 20;
  std::string name;
  for (int i = 1; i <= kMaxNames; ++i) {
    // For the stem progress.previous the names tried are progress.previous.dat, then
    // progress.previous.2.dat, and so on.
    name = i == 1 ? fmt::format("{}.dat", stem) : fmt::format("{}.{}.dat", stem, i);
    std::error_code ec;
    if (!fs::exists(engine::DataFolder::FilePath(name), ec)) break;
  }
  if (engine::DataFolder::Rename(kSaveFileName, name)) return true;
  engine::Debug::LogError(fmt::format("the save file could not be set aside as {}", name));
  return false;
}

void GameManager::LoadProgress() {
  const fs::path path = SaveFilePath();
  std::error_code ec;
  // A check that fails with an error does not count as a missing file. It goes on to the size
  // query, whose own error leads to the unreadable branch.
  if (!fs::exists(path, ec) && !ec) {
    SaveProgress();
    return;
  }
  std::string error;
  std::optional<SaveData> save;
  const uintmax_t size = fs::file_size(path, ec);
  // The size is tested before reading, so an oversized file never reaches memory. The limit is 256
  // << 10, so 262144 bytes are still read and 262145 are refused.
  if (ec) {
    error = ec.message();
  } else if (size > nrbf::kMaxStreamBytes) {
    error = fmt::format("{} bytes is far more than a save holds", size);
  } else {
    engine::FileReadResult read = engine::ReadWholeFile(path);
    if (read.state == engine::FileState::Read)
      save = SaveFormat::Decode(read.bytes, error);
    else
      error = read.error;
  }
  if (!save) {
    engine::Debug::LogError(fmt::format(
        "the save file {} cannot be read ({}); it is set aside and progress starts afresh", path.string(), error));
    // The rename comes before the save because SaveProgress writes under the same file name.
    SetSaveAside(kUnreadableSaveName);
    SaveProgress();
    return;
  }
  CopyFromSave(*save);
}

void GameManager::CopyFromSave(const SaveData& save) {
  resumeWorld = save.resumeWorld;
  resumeLevel = save.resumeLevel;
  // The world is tested before it indexes levelsPerWorld. The count includes extra levels: with 10
  // levels, resume level 9 is kept, while 10 sends the resume point back to world 0, level 0.
  const bool resumeKnown = resumeWorld >= 0 && resumeWorld < worldCount && resumeLevel >= 0 &&
                           resumeLevel < levelsPerWorld[static_cast<size_t>(resumeWorld)];
  if (!resumeKnown) {
    resumeWorld = 0;
    resumeLevel = 0;
  }
  // Worlds that the save does not cover keep the state InitProgress gave them.
  const size_t worlds = std::min(save.worldsUnlocked.size(), worldsUnlocked.size());
  for (size_t i = 0; i < worlds; ++i) worldsUnlocked[i] = save.worldsUnlocked[i];
  if (save.worldsUnlocked.size() > worldsUnlocked.size())
    engine::Debug::Log(fmt::format("the save file knows {} worlds and the game {}; the others are dropped",
                                   save.worldsUnlocked.size(), worldsUnlocked.size()));
  // Only keys the catalogue produced are overwritten. Saved entries for unknown levels are
  // dropped, and levels absent from the save keep their default record.
  for (const auto& [key, record] : save.progress) {
    if (auto it = progress.find(key); it != progress.end()) it->second = record;
  }
}

void GameManager::FirstRunReset() {
  engine::PlayerPrefs::DeleteAll();
  LoadSettings();
  std::error_code ec;
  if (fs::exists(SaveFilePath(), ec)) {
    engine::Debug::Log("a first run found a save file from before: it is set aside and progress starts afresh");
    SetSaveAside(kPreviousSaveName);
    // With the old file moved away, this rebuilds the default entries, and its LoadProgress call
    // finds no file and writes a new one.
    InitProgress();
  }
}

// Both values replace the stored ones without comparison, so the caller decides what counts as
// best. The save is written even when the selection has no entry.
void GameManager::RecordLevelResult(int bestMoves, int stars) {
  if (auto it = progress.find({currentWorld, currentLevel}); it != progress.end()) {
    it->second.bestMoves = bestMoves;
    it->second.stars = stars;
  }
  SaveProgress();
}

}  // namespace foundation
