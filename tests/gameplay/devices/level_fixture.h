#pragma once
// A level to play blocks in, without a level file: the game manager booted for real, the game's
// prefabs and layers, an event bus, a level manager with its states, static walls, blocks from
// their prefabs and the player from its prefab. Swipes are raised on the bus as the swipe input
// raises them, and the level manager's gravity is applied before every frame as its Update does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/physics2d/box_collider_2d.h"
#include "foundation/boot_fixture.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/gameplay_types.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/frozen_wait_state.h"
#include "gameplay/states/playing_state.h"

namespace gameplay::testing {

using engine::GameObject;
using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

/// Where the level builder finds its device prefabs.
inline constexpr std::string_view kDevicePrefabs = "gameplay/devices";

/// The swipe event for a gravity direction code.
inline GameEvent SwipeFor(int direction) {
  switch (direction) {
    case GravityDirection::kRight:
      return GameEvent::GravityRightRequested;
    case GravityDirection::kUp:
      return GameEvent::GravityUpRequested;
    case GravityDirection::kLeft:
      return GameEvent::GravityLeftRequested;
    default:
      return GameEvent::GravityDownRequested;
  }
}

class LevelTest : public foundation::testing::BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    engine::RegisterEngineTypes();
    gameplay::RegisterGameplayTypes();
    // The game's prefabs, art, sounds and keys, with the boot scene and layers of the fixture.
    const std::filesystem::path game = std::filesystem::path(FALLWISE_SOURCE_DIR) / "content";
    for (const auto& entry : std::filesystem::directory_iterator(game)) {
      const std::string name = entry.path().filename().string();
      if (name == "scenes" || name == "settings") continue;
      std::filesystem::remove_all(content.root() / name);
      if (entry.is_directory())
        std::filesystem::create_directory_symlink(entry.path(), content.root() / name);
      else
        std::filesystem::create_symlink(entry.path(), content.root() / name);
    }
    content.Write("settings/project.json",
                  R"({"layers": {"Ground": 8, "Player": 9, "Block": 10, "Carrier": 11, "Beam": 12, "Surface": 13},
                      "sortingLayers": ["Background", "Default", "Front"],
                      "scenes": ["scenes/boot.json", "scenes/title.json"]})");
    engine::Content::SetRoot(content.root());
    ASSERT_NE(Boot(), nullptr);
    GameObject::Create("Bus").AddComponent<GameEventBus>();
    GameObject& root = GameObject::Create("LevelRoot");
    GameObject& sessionObject = GameObject::Create("LevelSession");
    LevelSession& session = sessionObject.AddComponent<LevelSession>();
    GameObject& managerObject = GameObject::Create("LevelManager");
    managerObject.SetActive(false);
    manager = &managerObject.AddComponent<LevelManager>();
    manager->levelRoot = &root;
    // The states that take the manager from the scene, as the gameplay scene has them.
    managerObject.AddComponent<FallingState>().levelManager = manager;
    managerObject.AddComponent<FrozenWaitState>().levelManager = manager;
    // Its own Start would build a level from a file; this fixture builds the level itself.
    manager->SetEnabled(false);
    managerObject.SetActive(true);
    manager->levelSession = &session;
    SetGravity(GravityDirection::kDown);
  }

  void SetGravity(int direction) {
    manager->gravity = direction;
    manager->ApplyGravity();
  }

  /// A static wall cell whose lower-left corner is `corner`.
  GameObject& Wall(Vector2 corner) {
    GameObject& wall = GameObject::Create("Wall");
    wall.SetLayer(engine::LayerMask::NameToLayer(names::kGroundLayer));
    wall.SetTag(std::string(names::kBlockContactTag));
    wall.transform().SetPosition(corner);
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.SetOffset({0.5f, 0.5f});
    box.SetSize({1, 1});
    return wall;
  }
  /// A ring of walls around the cells x0..x1, y0..y1.
  void Room(int x0, int y0, int x1, int y1) {
    for (int x = x0 - 1; x <= x1 + 1; ++x) {
      Wall(Vector2(static_cast<float>(x), static_cast<float>(y0 - 1)));
      Wall(Vector2(static_cast<float>(x), static_cast<float>(y1 + 1)));
    }
    for (int y = y0; y <= y1; ++y) {
      Wall(Vector2(static_cast<float>(x0 - 1), static_cast<float>(y)));
      Wall(Vector2(static_cast<float>(x1 + 1), static_cast<float>(y)));
    }
  }

  /// A device from its prefab in resources/gameplay/devices, placed at a cell corner.
  GameObject& Device(std::string_view prefab, Vector2 corner) {
    GameObject* found = engine::Resources::Load<GameObject>(std::string(kDevicePrefabs) + "/" + std::string(prefab));
    EXPECT_NE(found, nullptr) << prefab;
    return engine::Instantiate(*found, engine::Vector3(corner.x, corner.y, 0), engine::Quaternion::identity());
  }
  template <class T = GravityBlock>
  T& Block(Vector2 corner, std::string_view prefab = "GravityBlock") {
    return *Device(prefab, corner).GetComponent<T>();
  }

  /// The player from its prefab, standing in the cell whose lower-left corner is `cell`, upright
  /// under the current gravity, and the level in play.
  PlayerController& Player(Vector2 cell) {
    GameObject* prefab = engine::Resources::Load<GameObject>("gameplay/player");
    EXPECT_NE(prefab, nullptr);
    GameObject& object = engine::Instantiate(*prefab);
    PlayerController& player = *object.GetComponent<PlayerController>();
    manager->playerObject = &object;
    manager->character = &player;
    player.PlaceAt(StandingPosition(cell, manager->gravity), GravityDirection::ToRotation(manager->gravity));
    return player;
  }
  /// Where the player stands in a cell, on the cell's floor under gravity d.
  static engine::Vector3 StandingPosition(Vector2 cell, int d) {
    Vector2 centre = cell + Vector2(0.5f, 0.5f);
    Vector2 down = GravityDirection::ToVector2(d);
    Vector2 p = centre + down * (0.5f - 0.4f - 0.01f);
    return {p.x, p.y, 0};
  }
  /// Lets the level be played: the start sequence's part, and the carriers' start notices.
  void StartPlay() {
    Frames(1);
    GameEventBus::TriggerEvent(GameEvent::LevelObjectsReady);
    GameEventBus::TriggerEvent(GameEvent::LevelStarted);
    manager->inputBlocked = false;
    manager->ChangeState<PlayingState>();
    GameEventBus::TriggerEvent(GameEvent::GameplayStarted);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      manager->ApplyGravity();
      engine::World::Get().Step(1.0 / fps);
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * fps))); }
  void Swipe(int direction) { GameEventBus::TriggerEvent(SwipeFor(direction)); }

  /// Runs until nothing moves for a while with the level awaiting input, or the player has died;
  /// false if that takes longer than `limit` seconds.
  bool UntilRest(double limit = 20);

  LevelManager* manager = nullptr;
  double fps = 60;
};

inline bool LevelTest::UntilRest(double limit) {
  // Settled blocks creep the last fraction onto the grid: below this a frame counts as still.
  constexpr float kStill = 1e-4f;
  auto snapshot = [] {
    std::vector<Vector2> positions;
    for (GravityBlock* block : engine::FindObjectsOfType<GravityBlock>())
      if (block->Body()) positions.push_back(block->Body()->position());
    for (PlayerController* player : engine::FindObjectsOfType<PlayerController>())
      if (player->Body()) positions.push_back(player->Body()->position());
    return positions;
  };
  std::vector<Vector2> last = snapshot();
  int still = 0;
  const int frames = static_cast<int>(limit * fps);
  for (int i = 0; i < frames; ++i) {
    Frames(1);
    if (manager->playerFailed) return true;
    std::vector<Vector2> now = snapshot();
    bool same = now.size() == last.size();
    for (size_t k = 0; same && k < now.size(); ++k) same = (now[k] - last[k]).sqrMagnitude() < kStill * kStill;
    last = now;
    still = same && manager->IsInState<PlayingState>() ? still + 1 : 0;
    if (still >= static_cast<int>(fps / 4)) return true;
  }
  return false;
}

}  // namespace gameplay::testing
