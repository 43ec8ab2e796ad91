#pragma once
// Boots the game manager for real: a content folder with a boot scene holding it and an empty title scene, a
// scratch data folder, and the game's streaming data (or a copy to spoil).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/content.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/world.h"
#include "engine/services/application.h"
#include "engine/services/atomic_file.h"
#include "engine/services/data_folder.h"
#include "engine/services/player_prefs.h"
#include "foundation/foundation_types.h"
#include "foundation/progress/game_manager.h"
#include "foundation/save/save_data.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace foundation::testing {

inline std::filesystem::path GameStreaming() {
  return std::filesystem::path(FALLWISE_SOURCE_DIR) / "content" / "streaming";
}

class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFoundationTypes();
    content.Write("settings/project.json", R"({"scenes": ["scenes/boot.json", "scenes/title.json"]})");
    content.Write("scenes/boot.json", R"({"objects": [{"name": "Game", "components": {"GameManager": {}}}]})");
    content.Write("scenes/title.json", R"({"objects": [{"name": "Title"}]})");
    engine::World::Get().Reset();
    engine::Content::SetRoot(content.root());
    engine::DataFolder::SetPath(data.Path());
    engine::PlayerPrefs::Load();
    engine::Application::SetStreamingAssetsPath(GameStreaming().string());
    engine::Application::CancelQuit();
  }
  void TearDown() override {
    engine::AtomicFile::SetFaultForTesting(std::nullopt);
    engine::World::Get().Reset();
    engine::Content::SetRoot(fallwise::testing::FixtureContent());
    engine::DataFolder::SetPath({});
    engine::Application::SetStreamingAssetsPath({});
    engine::Application::CancelQuit();
  }

  /// Loads the boot scene and runs until the title would be up; the manager, or null if boot stopped.
  GameManager* Boot() {
    engine::SceneManager::LoadScene(0);
    Frames(3);
    return GameManager::Instance();
  }
  /// Ends the run as quitting does (preferences written, every object gone) and reads the preferences afresh.
  void Quit() {
    engine::PlayerPrefs::Save();
    engine::World::Get().Reset();
    engine::PlayerPrefs::Load();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::Get().Step(1.0 / 60.0);
  }
  int ActiveBuildIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }

  /// The save file as it is on disk, decoded.
  std::optional<SaveData> SavedProgress() {
    std::optional<std::string> bytes = data.Read(std::string(GameManager::kSaveFileName));
    if (!bytes) return std::nullopt;
    std::string error;
    std::optional<SaveData> save = SaveFormat::Decode(*bytes, error);
    EXPECT_TRUE(save) << error;
    return save;
  }
  static std::optional<LevelRecord> Find(const SaveData& save, LevelKey key) {
    for (const auto& [k, r] : save.progress)
      if (k == key) return r;
    return std::nullopt;
  }
  void WriteSave(const SaveData& save) {
    ProgressMap map(save.progress.begin(), save.progress.end());
    data.Write(std::string(GameManager::kSaveFileName),
               SaveFormat::Encode(save.resumeWorld, save.resumeLevel, save.worldsUnlocked, map));
  }
  /// Marks the player as not new, so that boot keeps what the data folder holds.
  void NotFirstRun() {
    engine::PlayerPrefs::SetInt(GameManager::kFirstRunKey, 1);
    engine::PlayerPrefs::Save();
  }

  /// Uses a copy of the game's streaming data with the English catalogue and completion table replaced: worlds
  /// of the given level counts, levels from `firstExtra[w]` on flagged extra.
  void UseCatalogue(const std::vector<int>& levels, const std::vector<int>& firstExtra) {
    std::filesystem::copy(GameStreaming(), streaming.Path(), std::filesystem::copy_options::recursive);
    std::string worlds, definitions;
    for (size_t w = 0; w < levels.size(); ++w) {
      std::string entries, records;
      for (int l = 0; l < levels[w]; ++l) {
        records += (l ? "," : "") + std::string(R"({"name": "L)") + std::to_string(l) +
                   R"(", "thresholds": [9, 6, 3], "reward": )" + (l == levels[w] - 1 ? "true" : "false") +
                   R"(, "extra": )" + (l >= firstExtra[w] ? "true" : "false") + "}";
        entries += R"({"levelId": )" + std::to_string(l) + "},";
      }
      worlds += (w ? "," : "") + std::string(R"({"name": "World )") + std::to_string(w) +
                R"(", "key": "w", "levels": [)" + records + "]}";
      definitions += (w ? "," : "") + std::string(R"({"levels": [)") + entries + R"({"levelId": 9999}]})";
    }
    streaming.Write("English/level_catalog.json", R"({"worlds": [)" + worlds + "]}");
    streaming.Write("English/level_definitions.json", R"({"worlds": [)" + definitions + "]}");
    engine::Application::SetStreamingAssetsPath(streaming.Path().string());
  }

  fallwise::testing::TempFolder streaming;
  fallwise::testing::TempContent content;
  fallwise::testing::TempFolder data;
  fallwise::testing::ScopedEnv language{"LC_ALL", "C"};
};

}  // namespace foundation::testing
