#pragma once
// The world and level selection on the game's own boot scene and content: progress made through the game's own
// calls, the selection opened as the menus open it, and small scenes of its pieces loaded from a file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/content.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_backend.h"
#include "engine/services/application.h"
#include "foundation/boot_fixture.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/completion_queries.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "gameplay/gameplay_types.h"
#include "screens/screens_types.h"
#include "screens/selection/chapter_select_screen.h"
#include "support/input_hook.h"
#include "support/temp_folder.h"
#include "ui_controls/ui_controls_types.h"
#include "ui_graphics/ui_graphics_types.h"

namespace screens::testing {

class SelectionTest : public foundation::testing::BootTest {
 protected:
  using GameManager = foundation::GameManager;

  void SetUp() override {
    BootTest::SetUp();
    engine::RegisterEngineTypes();
    gameplay::RegisterGameplayTypes();
    ui_controls::RegisterUiControlsTypes();
    ui_graphics::RegisterUiGraphicsTypes();
    RegisterScreensTypes();
    engine::Content::SetRoot(std::filesystem::path(FALLWISE_SOURCE_DIR) / "content");
  }
  void TearDown() override {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::Screen::SetDesignSize({1080, 1920});
    BootTest::TearDown();
  }

  static GameManager& Game() { return *GameManager::Instance(); }

  /// Boots to the title with fresh progress.
  void BootGame() {
    ASSERT_NE(Boot(), nullptr);
    Game().InitProgress();
  }

  /// Finishes a level as the level-complete state does, with `stars`, and stores its result.
  static void Finish(int world, int level, int stars) {
    GameManager& game = Game();
    game.SelectWorldAndLevel(world, level);
    const int mainCount = game.ProgressQueries().GetMainLevelCount(world);
    game.ProgressQueries().UnlockLevel(world, level);
    if (!game.LevelCatalog().IsExtraLevel(world, level)) {
      if (level == mainCount - 1) {
        game.ProgressQueries().UnlockExtraLevels(world);
        if (world + 1 < game.WorldCount()) game.ProgressQueries().UnlockLevel(world + 1, 0);
      } else {
        game.ProgressQueries().UnlockLevel(world, level + 1);
      }
    }
    const std::vector<int> t = game.LevelCatalog().GetLevelThresholds(level);
    const int moves = stars == 4 ? t[2] : stars == 3 ? t[1] : stars == 2 ? t[0] : t[0] + 3;
    game.RecordLevelResult(moves, stars);
    game.CompletionQueries().MarkLevelCompleted(level);
  }
  /// Finishes every level of the world's main levels before `level`, each with `stars`.
  static void FinishUpTo(int world, int level, int stars = 3) {
    for (int w = 0; w <= world; ++w)
      for (int l = 0; l < (w < world ? Game().ProgressQueries().GetMainLevelCount(w) : level); ++l) Finish(w, l, stars);
  }

  /// Opens the selection as the menus do and runs until it has started and let the overlay go.
  ChapterSelectScreen* OpenSelection() {
    StartSelection();
    const bool up = RunUntil([this] {
      ChapterSelectScreen* screen = NewScreen();
      return screen && !screen->initialising && !foundation::LoadingOverlay::Instance()->visible();
    });
    return up ? Screen() : nullptr;
  }
  /// Asks for the selection; the scene before it stays until the load is done.
  void StartSelection() {
    previousScreen = Screen();
    foundation::SceneLoader::LoadLevel(GameManager::LevelSelectSceneIndex());
  }
  /// The screen of the selection asked for last, once it is there.
  ChapterSelectScreen* NewScreen() const {
    ChapterSelectScreen* screen = Screen();
    return screen && engine::Ref<ChapterSelectScreen>(screen) != previousScreen ? screen : nullptr;
  }
  static ChapterSelectScreen* Screen() {
    if (engine::SceneManager::GetActiveScene().buildIndex() != GameManager::LevelSelectSceneIndex()) return nullptr;
    return engine::FindObjectOfType<ChapterSelectScreen>();
  }

  template <class Done>
  bool RunUntil(Done done, int limit = 900) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  void PressBackKey() {
    engine::InputBackend::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputBackend::KeyUp(engine::KeyCode::Escape);
    Frames(1);
  }

  /// Loads a scene of the test's own, written as JSON, in place of the current one.
  void LoadSceneText(const std::string& json) {
    const std::filesystem::path file = scenes.Path() / ("scene" + std::to_string(++sceneCount) + ".json");
    std::ofstream(file) << json;
    engine::SceneManager::LoadScene(file.string());
    Frames(1);
  }

  /// The object at a path from a root object, active or not.
  static engine::GameObject& Object(std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    engine::Transform* found = !root                             ? nullptr
                               : slash == std::string_view::npos ? &root->transform()
                                                                 : root->transform().Find(path.substr(slash + 1));
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return found->gameObject();
  }

  engine::Ref<ChapterSelectScreen> previousScreen;
  fallwise::testing::TempFolder scenes;
  int sceneCount = 0;
  fallwise::testing::InputHook input;
};

}  // namespace screens::testing
