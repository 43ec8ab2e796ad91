#pragma once
// The gameplay scene with an empty level for the timed devices, lasers, switches, conveyors and gates:
// the devices' prefabs placed as the level builder places them, the player started where a test
// wants it, walls laid out for one gravity and turned into another, and gravity requests raised as
// swipes raise them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/content.h"
#include "engine/assets/layer_mask.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/physics2d/physics_fixture.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/foundation_types.h"
#include "gameplay/building/level_builder.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/device_scene_fixture.h"
#include "gameplay/gameplay_types.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/landed_state.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/pause_menu_state.h"
#include "gameplay/states/playing_state.h"
#include "support/log_guard.h"

namespace gameplay::testing {

/// Records the raises of the events it listens to, in order.
class EventLog final : public engine::Behaviour {
 public:
  template <foundation::GameEvent E>
  void Listen() {
    foundation::GameEventBus::StartListening(E, {this, &EventLog::Record<E>});
  }
  template <foundation::GameEvent E>
  void Record() {
    raised.push_back(E);
  }
  int Count(foundation::GameEvent id) const {
    int n = 0;
    for (foundation::GameEvent e : raised)
      if (e == id) ++n;
    return n;
  }
  std::vector<foundation::GameEvent> raised;
};

inline const char* DirectionName(int d) {
  static const char* const kNames[] = {"down", "right", "up", "left"};
  return d >= 0 && d < 4 ? kNames[d] : "other";
}

class DeviceTest : public DeviceSceneTest {
 protected:
  void SetUp() override {
    DeviceSceneTest::SetUp();
    manager = OpenLevel();
    ASSERT_NE(manager, nullptr);
    session = manager->CurrentLevelSession();
    events = &engine::GameObject::Create("Events").AddComponent<EventLog>();
    // Play has begun: the devices' rhythms run and the bodies step.
    engine::Time::SetTimeScale(1);
    manager->inputBlocked = false;
  }

  /// Starts again from an empty level, for the next case of a table: the gameplay scene is loaded afresh.
  void FreshLevel() {
    engine::SceneManager::LoadScene(foundation::GameManager::GameplaySceneIndex());
    Frames(2);
    manager = LevelManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->builderReady = manager->arrowsReady = true;
    Frames(2);
    manager->gravity = GravityDirection::kDown;
    manager->ApplyGravity();
    session = manager->CurrentLevelSession();
    events = &engine::GameObject::Create("Events").AddComponent<EventLog>();
    engine::Time::SetTimeScale(1);
    manager->inputBlocked = false;
  }

  /// A row of wall cells from `from` to `to` (inclusive, whole cells along one axis).
  void WallLine(engine::Vector2 from, engine::Vector2 to) {
    engine::Vector2 step((to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y));
    for (engine::Vector2 c = from;; c = c + step) {
      Wall(c);
      if (c == to) break;
    }
  }

  /// A static box centred at `centre`, for things that are not walls.
  engine::BoxCollider2D& Box(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                             float edgeRadius = 0) {
    engine::GameObject& o = engine::GameObject::Create(name);
    o.transform().SetPosition({centre.x, centre.y, 0});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetEdgeRadius(edgeRadius);
    return box;
  }

  /// The player in `cell` under gravity g, its feet 0.01 above the cell's floor raised by `floor`.
  PlayerController& Player(engine::Vector2 cell, int g, float floor = 0) {
    manager->gravity = g;
    manager->ApplyGravity();
    // Centred across gravity, its feet 0.01 above the cell's floor.
    const engine::Vector2 centre = cell + engine::Vector2(0.5f, 0.5f);
    const engine::Vector2 down = GravityDirection::ToVector2(g);
    const float halfHeight = 0.4f;
    const engine::Vector2 p = centre + down * (0.5f - halfHeight - 0.01f - floor);
    return StartPlay(p);
  }

  void Swipe(int d) {
    static const foundation::GameEvent kRequests[] = {
        foundation::GameEvent::GravityDownRequested, foundation::GameEvent::GravityRightRequested,
        foundation::GameEvent::GravityUpRequested, foundation::GameEvent::GravityLeftRequested};
    foundation::GameEventBus::TriggerEvent(kRequests[d]);
  }
  /// Runs frames of 1/60 s for `seconds` of game time.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
  /// Runs frames until the level is playing or landed again, at most `seconds`.
  void UntilRest(float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      if (manager->IsInState<PlayingState>() && !manager->gravityChangePending) return;
    }
  }
  /// A cell laid out for gravity down, turned into the frame of gravity g.
  static engine::Vector2 TurnCell(engine::Vector2 cell, int g) {
    return fallwise::testing::Turn(cell + engine::Vector2(0.5f, 0.5f), g) - engine::Vector2(0.5f, 0.5f);
  }
  /// Walks the player toward +x of the frame of gravity g for `seconds`, as a held drag does.
  void Walk(int g, float seconds, int way = 1) {
    const bool flipped = g == GravityDirection::kUp || g == GravityDirection::kLeft;
    const auto request = (way > 0) != flipped ? foundation::GameEvent::WalkPositiveRequested
                                              : foundation::GameEvent::WalkNegativeRequested;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      foundation::GameEventBus::TriggerEvent(request);
      Frames(1);
    }
    foundation::GameEventBus::TriggerEvent(foundation::GameEvent::WalkStopRequested);
  }
  engine::Vector2 PlayerPosition() const { return manager->character->Body()->position(); }
  static int Layer(std::string_view name) { return engine::LayerMask::NameToLayer(name); }

  EventLog* events = nullptr;
  LevelManager* manager = nullptr;
  LevelSession* session = nullptr;
};

}  // namespace gameplay::testing
