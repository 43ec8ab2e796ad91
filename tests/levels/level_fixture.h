#pragma once
// The whole game, headless, on its real content and scenes: one program run for every test, with
// each test playing a level file of its own in place of level 1-0 and acting only through touches
// (and, where the screens' buttons would, through the bus events those buttons raise).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_backend.h"
#include "engine/platform/runtime.h"
#include "example_behaviours.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/playing_state.h"
#include "launch.h"
#include "support/temp_folder.h"

namespace levels::testing {

/// Ends the program's one run of the game after the last test.
class GameEnvironment : public ::testing::Environment {
 public:
  void TearDown() override;
};

class LevelTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

 protected:
  static void SetUpTestSuite() {
    if (runtime_) return;
    static fallwise::testing::TempFolder data;
    apps::LaunchOptions options;
    options.headless = true;
    options.sound = false;
    options.language = "en";
    options.dataDir = data.Path().string();
    // The content holds the example scenes' prefabs too, which the content tests load.
    options.registerMoreTypes = apps::RegisterExampleTypes;
    std::string error;
    runtime_ = apps::Launch(options, error).release();
    ::testing::AddGlobalTestEnvironment(new GameEnvironment);
    ASSERT_NE(runtime_, nullptr) << error;
    engine::World::Get().SetDrawing(false);
    engine::SceneManager::LoadScene(0);
  }

  /// The map's rows, top first: 17 of 12 characters.
  static std::string LevelJson(const std::vector<std::string>& rows, const std::string& gravity = "down",
                               const std::string& legend = "") {
    std::string json = "{\"gravity\": \"" + gravity + "\", \"map\": [";
    for (size_t i = 0; i < rows.size(); ++i) json += (i ? ", \"" : "\"") + rows[i] + "\"";
    json += "]";
    if (!legend.empty()) json += ", \"legend\": " + legend;
    return json + "}";
  }

  /// Plays the level file as level 1-0 and runs until it can be played.
  gameplay::LevelManager* Play(const std::string& levelJson) {
    static int count = 0;
    levelFile = files.Path() / ("level-" + std::to_string(++count) + ".json");
    std::ofstream(levelFile) << levelJson;
    StandIn("levels/1-0", levelFile);
    if (!RunUntil([] { return foundation::GameManager::Instance() != nullptr; })) return nullptr;
    foundation::GameManager* game = foundation::GameManager::Instance();
    game->SelectWorldAndLevel(1, 0);
    game->levelIntroShown = true;
    // The scene before may be a level too: wait for the new one's manager.
    engine::Ref<gameplay::LevelManager> before = Manager();
    foundation::SceneLoader::LoadLevel(foundation::GameManager::GameplaySceneIndex());
    auto ready = [&before] {
      return Manager() && engine::Ref<gameplay::LevelManager>(Manager()) != before &&
             Manager()->IsInState<gameplay::PlayingState>();
    };
    if (!RunUntil(ready)) return nullptr;
    return Manager();
  }

  /// Puts `file` in place of the resource at `path` until the test ends: its file goes with it.
  void StandIn(const std::string& path, const std::filesystem::path& file) {
    engine::Content::SetStandIn(path, file);
    standIns.push_back(path);
  }
  void TearDown() override {
    for (const std::string& path : standIns) engine::Content::SetStandIn(path, {});
    standIns.clear();
  }

  static gameplay::LevelManager* Manager() { return gameplay::LevelManager::Instance(); }
  static gameplay::PlayerController* Player() { return Manager() ? Manager()->character.Get() : nullptr; }
  static engine::Vector2 PlayerPosition() { return Player()->Body()->position(); }

  void Frame() { runtime_->Frame(kFrame); }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) Frame();
  }
  template <class F>
  bool RunUntil(F done, double seconds = 20) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Frame();
    return done();
  }
  /// Until the player can act again with nothing falling, or the level is won or lost.
  bool UntilRest() {
    return RunUntil([] {
      gameplay::LevelManager* m = Manager();
      if (!m) return false;
      if (!m->IsInState<gameplay::PlayingState>() || !Player() || !Player()->isGrounded) return false;
      for (gameplay::GravityBlock* block : engine::FindObjectsOfType<gameplay::GravityBlock>())
        if (!block->isGrounded) return false;
      return true;
    });
  }

  /// A quick swipe from the middle of the play field: "left", "right", "up" or "down".
  void Swipe(engine::Vector2 direction) {
    engine::Vector2 start(540, 860);
    engine::Vector2 end = start + engine::Vector2(direction.x * 432, direction.y * 576);
    Stroke(start, end, 9, 0);
  }
  /// A slow drag along the floor, then the finger rests until `seconds` have passed.
  void Walk(engine::Vector2 direction, double seconds) {
    engine::Vector2 start(540, 860);
    Stroke(start, start + direction * 130, 15, static_cast<int>(std::lround(seconds / kFrame)) - 15);
  }
  void Stroke(engine::Vector2 from, engine::Vector2 to, int movingFrames, int restingFrames) {
    engine::InputBackend::FingerDown(1, from);
    Frame();
    for (int i = 1; i <= movingFrames; ++i) {
      engine::InputBackend::FingerMove(1, engine::Vector2::Lerp(from, to, static_cast<float>(i) / movingFrames));
      Frame();
    }
    for (int i = 0; i < restingFrames; ++i) {
      engine::InputBackend::FingerMove(1, to);
      Frame();
    }
    engine::InputBackend::FingerUp(1, to);
    Frame();
  }
  /// What a screen button raises on the bus.
  static void Press(foundation::GameEvent id) { foundation::GameEventBus::TriggerEvent(id); }

  static inline const engine::Vector2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};

  fallwise::testing::TempFolder files;
  std::filesystem::path levelFile;
  std::vector<std::string> standIns;

 private:
  friend class GameEnvironment;
  static inline engine::Runtime* runtime_ = nullptr;  // lives for the whole program
};

inline void GameEnvironment::TearDown() {
  delete LevelTest::runtime_;
  LevelTest::runtime_ = nullptr;
}

}  // namespace levels::testing
