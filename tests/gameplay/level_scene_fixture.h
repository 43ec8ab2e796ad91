#pragma once
// A booted game manager (on the game's streaming data) and a gameplay scene built for the test,
// with the frame loop's input hook, so touches reach the game as they do in the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/scene_manager.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "foundation/assets/content_keys.h"
#include "foundation/boot_fixture.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/event_recorder.h"
#include "gameplay/gameplay_types.h"
#include "gameplay/level/level_manager.h"
#include "support/input_hook.h"

namespace gameplay::testing {

class LevelSceneTest : public foundation::testing::BootTest {
 protected:
  /// The objects every gameplay scene here has: the bus, the main camera, the level manager with its
  /// level root, the session and the pick-up sound. `extra` is appended to the object list.
  static std::string Scene(const std::string& extra) {
    return R"({"objects": [
      {"name": "Bus", "components": {"GameEventBus": {}}},
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -10],
       "components": {"Camera": {"orthographic": true, "orthographicSize": 11}}},
      {"name": "Level", "components": {"LevelManager": {"levelRoot": "/LevelRoot"}, "LevelLoadingState": {"levelManager": "."},
                                        "FallingState": {"levelManager": "."}, "FrozenWaitState": {"levelManager": "."}}},
      {"name": "LevelRoot", "components": {"LevelBuilder": {}},
       "children": [{"name": "Tiles"}, {"name": "Devices"}, {"name": "TaggedDevices"}, {"name": "Overlay"}]},
      {"name": "Session", "components": {"LevelSession": {}}},
      {"name": "PickupAudio", "components": {"AudioSource": {"playOnAwake": false}}})" +
           (extra.empty() ? "" : ",\n" + extra) + "]}";
  }

  void SetUp() override {
    BootTest::SetUp();
    engine::RegisterEngineTypes();
    RegisterGameplayTypes();
    std::string scenes;
    for (const char* name : {"boot", "title", "select", "pages", "gameplay"})
      scenes += std::string(scenes.empty() ? "" : ", ") + "\"scenes/" + name + ".json\"";
    content.Write("settings/project.json",
                  R"({"tags": ["MainCamera", "Player"], "sortingLayers": ["Background", "Default", "Front"],
                      "scenes": [)" +
                      scenes + "]}");
    for (const char* name : {"title", "select", "pages"})
      content.Write(std::string("scenes/") + name + ".json",
                    R"({"objects": [{"name": "Bus", "components": {"GameEventBus": {}}}]})");
    content.Write("resources/test/player.json", R"({"name": "Player", "tag": "Player",
      "components": {"Rigidbody2D": {"bodyType": 1}, "PlayerController": {}},
      "children": [
        {"name": "Sprite", "components": {"SpriteRenderer": {}}},
        {"name": "Collider", "tag": "Player", "components": {"BoxCollider2D": {"size": [0.8, 0.8], "offset": [0.5, 0.5]}}},
        {"name": "GroundProbe"}, {"name": "LedgeProbe"}]})");
    content.Write("resources/test/intro.anim", R"({"length": 0.9, "curves": []})");
    content.Write(
        "resources/test/intro.controller",
        R"({"layers": [{"name": "Base", "defaultState": "Intro", "states": [{"name": "Intro", "clip": "test/intro"}]}]})");
    engine::Content::SetRoot(content.root());  // reads the settings above
  }

  /// A level file with nothing in its map.
  static std::string EmptyLevel() {
    std::string rows;
    for (int r = 0; r < 17; ++r) rows += std::string(r ? ", " : "") + "\"............\"";
    return R"({"gravity": "down", "map": [)" + rows + "]}";
  }

  /// The start device as the level builder would place it, with the test's player prefab.
  static std::string StartDevice(float x, float y) {
    return R"({"name": "Start", "position": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(],
       "components": {"LevelStartSequence": {"playerPrefab": "prefab:test/player", "introAudio": ".",
                                             "introClip": "test/intro", "introAnimator": "Portal"},
                      "AudioSource": {"playOnAwake": false}},
       "children": [{"name": "Portal", "components": {"Animator": {"controller": "test/intro"}}},
                    {"name": "SpawnPoint"}]})";
  }

  /// Boots, opens the gameplay scene with `sceneJson` for world `world`, level `level`, and runs the level start
  /// up to the intro: the builder and hint arrows report ready as theirs would. `introSeen` skips the overlay.
  LevelManager* OpenLevel(const std::string& sceneJson, int world = 1, int level = 0, bool introSeen = true) {
    content.Write("scenes/gameplay.json", sceneJson);
    // The scene holds the test's objects; the builder gets an empty level unless the test wrote one.
    const std::string levelFile = "resources/levels/" + std::to_string(world) + "-" + std::to_string(level) + ".json";
    if (!std::filesystem::exists(content.root() / levelFile)) content.Write(levelFile, EmptyLevel());
    foundation::GameManager* game = Boot();
    if (!game) return nullptr;
    game->SelectWorldAndLevel(world, level);
    game->levelIntroShown = introSeen;
    game->introZoomSeen = zoomSeen;
    engine::SceneManager::LoadScene(foundation::GameManager::GameplaySceneIndex());
    Frames(2);
    LevelManager* manager = LevelManager::Instance();
    if (!manager) return nullptr;
    manager->builderReady = true;
    if (!hintArrowsInScene) manager->arrowsReady = true;
    Frames(2);
    return manager;
  }
  /// The common theme content that the loading state waits for: one small picture in each sprite list and one
  /// short clip under every sound key.
  void WriteThemeContent() {
    namespace keys = foundation::content_keys;
    const std::string picture =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#888"/></svg>)";
    for (const char* list : {keys::kEdgeTiles, keys::kTiles, keys::kBlocks, keys::kLasers})
      content.Write(std::string("resources/") + list + "/0.svg", picture);
    std::ifstream file(std::filesystem::path(FALLWISE_SOURCE_DIR) / "content/audio/examples/click.ogg",
                       std::ios::binary);
    const std::string clip((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(clip.empty());
    std::vector<std::string> sounds = {keys::kBlockLanding, keys::kPlayerLanding, keys::kLaserBeam, keys::kDeathFirst,
                                       keys::kDeathSecond};
    for (const char* turn : keys::kGravityTurns) sounds.emplace_back(turn);
    for (const char* prefix : {keys::kFootstepPrefix, keys::kPadStepPrefix, keys::kSurfaceStepPrefix,
                               keys::kCarrierStepPrefix, keys::kBeamStepPrefix})
      for (int n = 1; n <= 4; ++n) sounds.push_back(prefix + std::to_string(n));
    for (const std::string& key : sounds) content.Write("resources/" + key + ".ogg", clip);
  }
  /// Runs frames until `done` or the limit; whether it became true.
  template <class F>
  bool RunUntil(F done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }

  bool hintArrowsInScene = false;  ///< The scene's hint arrows give the ready flag, not the test.
  bool zoomSeen = false;           ///< The camera's intro zoom has played for this visit: a replay.
  fallwise::testing::InputHook input;
};

}  // namespace gameplay::testing
