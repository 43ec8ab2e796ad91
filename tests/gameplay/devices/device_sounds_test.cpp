// The devices' own sounds, placed from the game's prefabs: each sounds at its moment, and only then.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "gameplay/devices/device_fixture.h"
#include "gameplay/devices/laser_emitter.h"
#include "gameplay/devices/portal_pair.h"
#include "gameplay/devices/timed_extender.h"
#include "gameplay/devices/turret.h"
#include "gameplay/level/goal_trigger.h"

using namespace engine;
using namespace gameplay;
using gameplay::testing::DeviceTest;

namespace {

class DeviceSoundTest : public DeviceTest {
 protected:
  /// The device's own source, with the clip its prefab names.
  static AudioSource* Source(GameObject& object, const std::string& clip) {
    auto* source = object.GetComponent<AudioSource>();
    EXPECT_NE(source, nullptr) << object.name() << " has no source of its own";
    if (!source) return nullptr;
    if (!source->clip()) {
      ADD_FAILURE() << object.name() << "'s source has no clip";
      return nullptr;
    }
    EXPECT_EQ(source->clip()->name(), clip) << object.name();
    return source;
  }
};

}  // namespace

TEST_F(DeviceSoundTest, ALaserAndAnExtenderSoundEachTimeTheirRhythmTurnsThemOn) {
  struct Case {
    const char* prefab;
    const char* clip;
    float off;  ///< Seconds of the off period with index 0.
  };
  for (const Case& c : {Case{"Laser", "laser_on", 1.0f}, Case{"TimedExtender", "extender", 2.0f}}) {
    SCOPED_TRACE(c.prefab);
    manager->inputBlocked = true;
    GameObject& object = Device(c.prefab, {0, 0});
    auto& device = *object.GetComponent<TimedToggleElement>();
    device.isOn = true;
    AudioSource* source = Source(object, c.clip);
    ASSERT_NE(source, nullptr);
    Seconds(0.5f);
    EXPECT_FALSE(source->isPlaying()) << "silent until play begins";
    // Play begins: an authored-on device comes on at once, silently, as every device of the level takes its
    // authored state then; its first period lasts the off time.
    manager->inputBlocked = false;
    Frames(1);
    EXPECT_TRUE(device.IsOn());
    EXPECT_FALSE(source->isPlaying()) << "not as play begins";
    Seconds(c.off * 0.5f);
    EXPECT_TRUE(device.IsOn());
    EXPECT_FALSE(source->isPlaying()) << "not again while it stays on";
    RunUntil([&] { return !device.IsOn(); });
    Seconds(c.off * 0.5f);
    EXPECT_FALSE(device.IsOn());
    EXPECT_FALSE(source->isPlaying()) << "not as it goes off, nor while it is off";
    RunUntil([&] { return device.IsOn(); });
    EXPECT_TRUE(source->isPlaying()) << "on again";
    FreshLevel();
  }
}

TEST_F(DeviceSoundTest, APortalSoundsAsSomethingGoesInAndNotWhileItRests) {
  Wall({-4, -1}, {10, 1});
  auto& a = *Device("Portal", {2, 0}).GetComponent<PortalPair>();
  auto& b = *Device("Portal", {-3, 0}).GetComponent<PortalPair>();
  a.otherPortal = &b.gameObject();
  b.otherPortal = &a.gameObject();
  AudioSource* entry = Source(a.gameObject(), "portal");
  AudioSource* exit = Source(b.gameObject(), "portal");
  ASSERT_TRUE(entry && exit);
  Player({0, 0}, GravityDirection::kDown);
  Frames(2);
  EXPECT_FALSE(entry->isPlaying());
  ASSERT_TRUE(RunUntil([&] {
    foundation::GameEventBus::TriggerEvent(foundation::GameEvent::WalkPositiveRequested);
    return a.resting;
  }));
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::WalkStopRequested);
  EXPECT_TRUE(entry->isPlaying());
  EXPECT_FALSE(exit->isPlaying()) << "the arrival is the same sound, from where it went in";
  // It comes out of B, which rests: B stays silent.
  RunUntil([&] { return manager->playerObject->activeSelf(); });
  Frames(10);
  EXPECT_FALSE(exit->isPlaying());
}

TEST_F(DeviceSoundTest, ATurretSoundsWithEachVolley) {
  Wall({-4, -1}, {10, 1});
  GameObject& turret = Device("Turret", {3, 5});
  auto* spawner = turret.GetComponentInChildren<TimedSpawner>();
  ASSERT_NE(spawner, nullptr);
  AudioSource* source = Source(spawner->gameObject(), "turret_fire");
  ASSERT_NE(source, nullptr);
  PlayerController& player = Player({-3, 0}, GravityDirection::kDown);
  turret.GetComponentInChildren<LineOfSightProbe>()->SetEnabled(false);
  spawner->SetTarget(&player.gameObject());
  Frames(50);
  EXPECT_FALSE(source->isPlaying()) << "before the first volley";
  Frames(11);
  EXPECT_TRUE(source->isPlaying());
  // Without a target there is no volley and no sound.
  source->Stop();
  spawner->SetTarget(nullptr);
  Seconds(1.5f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(DeviceSoundTest, TheGoalSoundsAsItTakesThePlayerAndOnlyThen) {
  Wall({-4, -1}, {10, 1});
  GameObject& goal = Device("Goal", {1, 0});
  AudioSource* source = Source(goal, "goal");
  ASSERT_NE(source, nullptr);
  // A turning player in the goal is not taken, and the goal keeps quiet.
  PlayerController& player = Player({1, 0}, GravityDirection::kDown);
  player.isTurning = true;
  Frames(10);
  EXPECT_FALSE(manager->goalReached);
  EXPECT_FALSE(source->isPlaying());
  player.isTurning = false;
  Frames(1);
  EXPECT_TRUE(manager->goalReached);
  EXPECT_TRUE(source->isPlaying());
}
