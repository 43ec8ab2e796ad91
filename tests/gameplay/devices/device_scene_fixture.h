#pragma once
// A booted game manager and a gameplay scene with the level manager and all its states, the game's
// own player and device prefabs, and helpers that place walls and devices as the level builder does
// (rotated to their facing, anchored on their cell) and start play as the start sequence does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/layer_mask.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/physics2d/box_collider_2d.h"
#include "foundation/boot_fixture.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/event_recorder.h"
#include "gameplay/gameplay_types.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/playing_state.h"

namespace gameplay::testing {

class DeviceSceneTest : public foundation::testing::BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    engine::RegisterEngineTypes();
    RegisterGameplayTypes();
    namespace fs = std::filesystem;
    const fs::path game = fs::path(FALLWISE_SOURCE_DIR) / "content";
    for (const char* folder : {"resources", "audio"}) {
      fs::create_directories(content.root() / folder);
      fs::copy(game / folder, content.root() / folder, fs::copy_options::recursive);
    }
    fs::copy_file(game / "settings/project.json", content.root() / "settings/project.json",
                  fs::copy_options::overwrite_existing);
    for (const char* name : {"title", "level_select", "paged_menu"})
      content.Write(std::string("scenes/") + name + ".json",
                    R"({"objects": [{"name": "Bus", "components": {"GameEventBus": {}}}]})");
    content.Write("scenes/gameplay.json", R"({"objects": [
      {"name": "Bus", "components": {"GameEventBus": {}}},
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -10],
       "components": {"Camera": {"orthographic": true, "orthographicSize": 9.6}}},
      {"name": "LevelManager",
       "components": {"LevelManager": {"levelRoot": "/LevelRoot"}, "LevelLoadingState": {"levelManager": "."},
                      "FallingState": {"levelManager": "."}, "FrozenWaitState": {"levelManager": "."}}},
      {"name": "LevelRoot", "components": {"LevelBuilder": {}},
       "children": [{"name": "Tiles"}, {"name": "Devices"}, {"name": "TaggedDevices"}, {"name": "Overlay"}]},
      {"name": "LevelSession", "components": {"LevelSession": {}}},
      {"name": "LandingHints", "components": {"LandingHintMarkers": {"markers": ["A", "B", "C"]}},
       "children": [{"name": "A", "active": false}, {"name": "B", "active": false}, {"name": "C", "active": false}]}]})");
    engine::Content::SetRoot(content.root());  // reads the game's layers, tags and scene list
  }

  /// Boots, opens the gameplay scene and runs the level start up to the intro with `gravity`.
  LevelManager* OpenLevel(int gravity = GravityDirection::kDown, int world = 1) {
    // The builder builds an empty level: the test places what it needs.
    std::string rows;
    for (int r = 0; r < 17; ++r) rows += std::string(r ? ", " : "") + "\"............\"";
    content.Write("resources/levels/" + std::to_string(world) + "-0.json",
                  R"({"gravity": "down", "map": [)" + rows + "]}");
    foundation::GameManager* game = Boot();
    if (!game) return nullptr;
    game->SelectWorldAndLevel(world, 0);
    game->levelIntroShown = true;
    engine::SceneManager::LoadScene(foundation::GameManager::GameplaySceneIndex());
    Frames(2);
    LevelManager* manager = LevelManager::Instance();
    if (!manager) return nullptr;
    manager->builderReady = manager->arrowsReady = true;
    Frames(2);
    manager->gravity = gravity;
    manager->ApplyGravity();
    return manager;
  }

  /// Makes the player from the game's prefab, stands it upright under the gravity at `at` and hands
  /// over to play, as the start sequence does.
  PlayerController& StartPlay(engine::Vector2 at) {
    LevelManager& manager = *LevelManager::Instance();
    auto* prefab = engine::Resources::Load<engine::GameObject>("gameplay/player");
    engine::GameObject& object = engine::Instantiate(*prefab);
    PlayerController& player = *object.GetComponent<PlayerController>();
    manager.playerObject = &object;
    manager.character = &player;
    player.PlaceAt({at.x, at.y, 0}, GravityDirection::ToRotation(manager.gravity));
    engine::Time::SetTimeScale(1);
    manager.inputBlocked = false;
    manager.ChangeState<PlayingState>();
    foundation::GameEventBus::TriggerEvent(foundation::GameEvent::GameplayStarted);
    return player;
  }

  /// A device prefab facing `facing` whose one cell has its lower left corner at `cell`.
  engine::GameObject& Device(const std::string& name, engine::Vector2 cell, int facing = GravityDirection::kUp) {
    auto* prefab = engine::Resources::Load<engine::GameObject>("gameplay/devices/" + name);
    EXPECT_NE(prefab, nullptr) << name;
    static constexpr engine::Vector2 kPivot[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    const engine::Vector2 p = cell + kPivot[facing & 3];
    engine::Transform* devices = engine::GameObject::Find("LevelRoot")->transform().Find("Devices");
    return engine::Instantiate(*prefab, {p.x, p.y, 0}, engine::Quaternion::Euler(GravityDirection::ToEuler(facing)),
                               devices);
  }

  /// Solid ground covering the cells from `cell` over `cells`, as the wall tiles do.
  engine::BoxCollider2D& Wall(engine::Vector2 cell, engine::Vector2 cells = {1, 1}) {
    engine::GameObject& o = engine::GameObject::Create("Wall");
    o.SetLayer(engine::LayerMask::NameToLayer(names::kGroundLayer));
    o.transform().SetPosition({cell.x, cell.y, 0});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize(cells);
    box.SetOffset(cells * 0.5f);
    return box;
  }

  /// Holds a walk along the player's own walking axis (+1 or -1) for `frames` frames, as a slow drag does.
  void Walk(int way, int frames) {
    for (int i = 0; i < frames; ++i) {
      foundation::GameEventBus::TriggerEvent(way > 0 ? foundation::GameEvent::WalkPositiveRequested
                                                     : foundation::GameEvent::WalkNegativeRequested);
      Frames(1);
    }
    foundation::GameEventBus::TriggerEvent(foundation::GameEvent::WalkStopRequested);
  }
  /// The world position of the player's body.
  static engine::Vector2 PlayerAt() { return LevelManager::Instance()->character->Body()->position(); }

  /// Runs fixed-length frames until `done` or the limit; whether it became true.
  template <class F>
  bool RunUntil(F done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
};

}  // namespace gameplay::testing
