// The killers in a real gameplay scene, placed from the game's prefabs: each writes its own death
// record (or none) and raises PlayerKilled once; the turret fires only at a player in plain view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "device_scene_fixture.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "gameplay/devices/projectile.h"
#include "gameplay/devices/turret.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/level_failed_state.h"
#include "support/log_guard.h"

namespace gameplay::testing {
namespace {

using engine::GameObject;
using foundation::GameEvent;

class HazardTest : public DeviceSceneTest {
 protected:
  /// A floor under row 0 from x -4 to 4.
  void Floor() { Wall({-4, -1}, {8, 1}); }
  int Shots() const { return static_cast<int>(engine::FindObjectsOfType<HomingProjectile>().size()); }
};

struct Killer {
  const char* prefab;
  bool hazardDeath;
};

class KillerTest : public HazardTest, public ::testing::WithParamInterface<Killer> {};

TEST_P(KillerTest, WritesItsOwnRecordWhenThePlayerWalksIntoIt) {
  const Killer& killer = GetParam();
  LevelManager* manager = OpenLevel();
  ASSERT_NE(manager, nullptr);
  Floor();
  GameObject& device = Device(killer.prefab, {1, 0});
  StartPlay({-0.5f, 0.41f});
  manager->hazardDeath = !killer.hazardDeath;
  EventRecorder bus;
  bus.Watch({GameEvent::PlayerKilled});
  Walk(1, 40);
  EXPECT_EQ(bus.Count(GameEvent::PlayerKilled), 1);
  EXPECT_EQ(manager->hazardDeath, killer.hazardDeath);
  // A guarded hazard's trigger is a child in the middle of the cell: the record names the device.
  EXPECT_EQ(manager->killerName, device.name());
  EXPECT_EQ(manager->killerPosition, "(1.0, 0.0, 0.0)");
  EXPECT_TRUE(manager->IsInState<LevelFailedState>());
}

INSTANTIATE_TEST_SUITE_P(Killers, KillerTest,
                         ::testing::Values(Killer{"Spikes", true}, Killer{"KillZone", true},
                                           Killer{"GuardedHazard", false}, Killer{"MovingHazard", false}),
                         [](const ::testing::TestParamInfo<Killer>& info) { return std::string(info.param.prefab); });

TEST_F(HazardTest, AGuardedHazardSparesAPlayerThatIsTurning) {
  LevelManager* manager = OpenLevel();
  ASSERT_NE(manager, nullptr);
  Floor();
  Device("GuardedHazard", {1, 0});
  PlayerController& player = StartPlay({-0.5f, 0.41f});
  EventRecorder bus;
  bus.Watch({GameEvent::PlayerKilled});
  player.isTurning = true;
  player.Body()->SetPosition({1.5f, 0.41f});
  Frames(3);
  EXPECT_EQ(bus.Count(GameEvent::PlayerKilled), 0);
  EXPECT_EQ(manager->killerName, names::kNoKillerName);
}

TEST_F(HazardTest, FallingOntoATurningHazardWithoutATurnKillsWithTheOrdinarySound) {
  LevelManager* manager = OpenLevel();
  ASSERT_NE(manager, nullptr);
  Wall({-4, -4}, {8, 1});
  GameObject& saw = Device("MovingHazard", {1, -3});
  EventRecorder bus;
  bus.Watch({GameEvent::PlayerKilled});
  StartPlay({1.5f, 1.41f});  // in the air: the level falls
  ASSERT_TRUE(RunUntil([&] { return bus.Count(GameEvent::PlayerKilled) > 0; }, 180));
  EXPECT_FALSE(manager->hazardDeath);
  EXPECT_EQ(manager->killerName, saw.name());
  EXPECT_EQ(manager->killerPosition, "(1.0, -3.0, 0.0)");
  EXPECT_GT(PlayerAt().y, -2.0f);  // stopped on the hazard, not passed through it
}

TEST_F(HazardTest, TheTurretWaitsForPlayAndFiresOnlyAtAPlayerInPlainView) {
  LevelManager* manager = OpenLevel();
  ASSERT_NE(manager, nullptr);
  Floor();
  // The turret is in the level before the player exists, as the builder leaves it.
  GameObject& turret = Device("Turret", {3, 0});
  Frames(3);
  auto* probe = turret.GetComponentInChildren<LineOfSightProbe>();
  ASSERT_NE(probe, nullptr);
  GameObject& wall = Wall({0, 0}, {1, 2}).gameObject();
  PlayerController& player = StartPlay({-2.5f, 0.41f});
  EventRecorder bus;
  bus.Watch({GameEvent::PlayerKilled});
  Frames(90);
  EXPECT_FALSE(probe->canSee);
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(probe->spawner->target.Get(), nullptr);

  // With the wall gone the probe sees the player in the same frame; a shot follows within a second
  // and flies straight at where the player stood.
  engine::DestroyImmediate(&wall);
  Frames(1);
  EXPECT_TRUE(probe->canSee);
  EXPECT_EQ(probe->faceTarget->target.Get(), &player.gameObject());
  ASSERT_TRUE(RunUntil([&] { return Shots() > 0; }, 61));
  manager->killerName = "before";
  ASSERT_TRUE(RunUntil([&] { return bus.Count(GameEvent::PlayerKilled) > 0; }, 240));
  EXPECT_EQ(bus.Count(GameEvent::PlayerKilled), 1);
  // The shot writes no record: the failed state sees the one that was there.
  EXPECT_EQ(manager->killerName, "before");
  // The gun turned toward the player, who stands to its left.
  EXPECT_GT(std::abs(probe->faceTarget->angle), 170.0f);
}

TEST_F(HazardTest, AVolleyIsOneShotPerSpawnPointEveryIntervalOfPlay) {
  LevelManager* manager = OpenLevel();
  ASSERT_NE(manager, nullptr);
  Floor();
  GameObject& turret = Device("Turret", {3, 5});  // high above the player: the shots fly far
  auto* spawner = turret.GetComponentInChildren<TimedSpawner>();
  GameObject& second = GameObject::Create("SecondMuzzle");
  second.transform().SetParent(&spawner->transform(), false);
  second.transform().SetLocalPosition({0, 0.45f, 0});
  spawner->spawnPoints.push_back(&second);
  PlayerController& player = StartPlay({-2.5f, 0.41f});
  spawner->SetTarget(&player.gameObject());
  turret.GetComponentInChildren<LineOfSightProbe>()->SetEnabled(false);
  Frames(59);
  EXPECT_EQ(Shots(), 0);
  Frames(2);
  EXPECT_EQ(Shots(), 2);
  Frames(61);
  EXPECT_EQ(Shots(), 4);
  EXPECT_TRUE(manager->IsInState<PlayingState>());
}

TEST_F(HazardTest, AShotThatHitsAWallIsGoneWithoutADeath) {
  LevelManager* manager = OpenLevel();
  ASSERT_NE(manager, nullptr);
  Floor();
  Wall({-1, 0}, {1, 3});
  PlayerController& player = StartPlay({-2.5f, 0.41f});
  auto* prefab = engine::Resources::Load<GameObject>("gameplay/device_parts/Projectile");
  GameObject& shot = engine::Instantiate(*prefab, {2, 0.5f, 0}, engine::Quaternion::identity());
  shot.GetComponent<HomingProjectile>()->Launch(&shot, &player.gameObject());
  EventRecorder bus;
  bus.Watch({GameEvent::PlayerKilled});
  engine::Ref<GameObject> alive = &shot;
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 120));
  EXPECT_EQ(bus.Count(GameEvent::PlayerKilled), 0);
  EXPECT_EQ(player.Body()->position().x, -2.5f);
}

TEST_F(HazardTest, FarFromTheCameraMeansMoreThanTwentyFiveUnitsInDepthToo) {
  ASSERT_NE(OpenLevel(), nullptr);
  // The camera stands at (0, 3, -10).
  GameObject& near = GameObject::Create("AtTheLimit");
  near.transform().SetPosition({0, 3, 15});
  near.AddComponent<DestroyWhenFarFromCamera>();
  GameObject& far = GameObject::Create("Beyond");
  far.transform().SetPosition({0, 3, 15.5f});
  far.AddComponent<DestroyWhenFarFromCamera>();
  engine::Ref<GameObject> nearRef = &near, farRef = &far;
  Frames(1);
  EXPECT_TRUE(nearRef);
  EXPECT_FALSE(farRef);
}

}  // namespace
}  // namespace gameplay::testing
