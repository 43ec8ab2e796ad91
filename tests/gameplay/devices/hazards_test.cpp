// The killers in a real gameplay scene: each writes its death record and raises PlayerKilled.
#include <gtest/gtest.h>

#include "device_scene_fixture.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "gameplay/devices/kill_triggers.h"
#include "gameplay/devices/moving_hazard.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/level_failed_state.h"
#include "support/log_guard.h"

namespace gameplay::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

class HazardTest : public DeviceSceneTest {
 protected:
  /// A floor under row 0 from x -4 to 4, the player standing on it at x `x`.
  PlayerController& StandOnFloor(float x) {
    Wall({-4, -1}, {8, 1});
    return StartPlay({x, 0.41f});
  }
  /// Walks right for `frames` frames as a held drag does.
  void WalkRight(int frames) {
    for (int i = 0; i < frames; ++i) {
      GameEventBus::TriggerEvent(GameEvent::WalkPositiveRequested);
      Frames(1);
    }
  }
};

TEST_F(HazardTest, WalkingIntoSpikesKillsWithTheHazardSoundAndTheSpikesRecord) {
  LevelManager* level = OpenLevel();
  ASSERT_NE(level, nullptr);
  LevelManager& manager = *level;
  GameObject& spikes = Device("Spikes", {1, 0});
  StandOnFloor(-0.5f);
  BusRecorder bus;
  bus.Watch({GameEvent::PlayerKilled});
  WalkRight(30);
  EXPECT_EQ(bus.Count(GameEvent::PlayerKilled), 1);
  EXPECT_TRUE(manager.hazardDeath);
  EXPECT_EQ(manager.killerName, spikes.name());
  EXPECT_EQ(manager.killerPosition, "(1.0, 0.0, 0.0)");
  EXPECT_TRUE(manager.IsInState<LevelFailedState>());
}

}  // namespace
}  // namespace gameplay::testing
