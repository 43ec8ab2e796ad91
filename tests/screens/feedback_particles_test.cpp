// The gameplay scene's particles and trails in a real level: the gravity-turn bursts and their cooldown, the
// landing dust, the pick-up's sparks pulled home, and one trail per finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_backend.h"
#include "gameplay/level_scene_fixture.h"
#include "gameplay/states/playing_state.h"
#include "screens/feedback/collect_particles.h"
#include "screens/feedback/gravity_shift_particles.h"
#include "screens/feedback/player_dust_effect.h"
#include "screens/feedback/touch_trail_spawner.h"
#include "screens/screens_types.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;
using gameplay::LevelManager;

constexpr const char* kSystem = R"({"name": "S%d", "components": {"ParticleSystem": {"main": {"playOnAwake": false,
  "looping": false, "duration": 3, "startLifetime": 3, "startSpeed": 2, "simulationSpace": "world"},
  "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 8}]}}}})";

std::string Systems(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    std::string one = kSystem;
    one.replace(one.find("%d"), 2, std::to_string(i));
    out += (i ? ", " : "") + one;
  }
  return out;
}

class ParticlesTest : public gameplay::testing::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    RegisterScreensTypes();
    engine::Screen::SetDesignSize({1080, 1920});
    const std::filesystem::path real = std::filesystem::path(FALLWISE_SOURCE_DIR) / "content/resources";
    for (const char* file : {"screens/feedback/dust.json", "screens/feedback/trail.json", "screens/feedback/puff.svg",
                             "screens/feedback/puff.sprite.json"}) {
      std::ifstream in(real / file, std::ios::binary);
      content.Write(std::string("resources/") + file,
                    std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
  }
  LevelManager* Play(const std::string& extra) {
    WriteThemeContent();
    LevelManager* manager = OpenLevel(Scene(StartDevice(-2, 4) + ",\n" + extra));
    EXPECT_TRUE(manager && RunUntil([&] { return manager->IsInState<gameplay::PlayingState>(); }, 200));
    return manager;
  }
  /// Raises the notice as often as a second of frames would.
  static void RaiseForASecond(GameEvent id) {
    for (int i = 0; i < 60; ++i) GameEventBus::TriggerEvent(id);
  }
};

TEST_F(ParticlesTest, TurnsCloseTogetherPlayTheSecondSystemAndUpOrLeftMirrorTheFirst) {
  LevelManager* manager =
      Play(std::string(R"({"name": "Shift", "components": {"GravityShiftParticles": {}}, "children": [)") + Systems(2) +
           "]}");
  ASSERT_NE(manager, nullptr);
  GravityShiftParticles& shift = *GameObject::Find("Shift")->GetComponent<GravityShiftParticles>();
  ASSERT_EQ(shift.systems.size(), 2u);
  struct Case {
    bool quietBefore;
    int gravity;
    int played;
    float mirror;
  };
  for (const Case& c : {Case{false, 0, 1, 0}, Case{true, 2, 0, 180}, Case{true, 1, 0, 0}, Case{false, 3, 1, 180}}) {
    SCOPED_TRACE(c.gravity);
    for (auto& system : shift.systems) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (c.quietBefore) RaiseForASecond(GameEvent::PlayerLanded);
    manager->gravity = c.gravity;
    GameEventBus::TriggerEvent(GameEvent::GravityTurnFinished);
    EXPECT_TRUE(shift.systems[static_cast<size_t>(c.played)]->isPlaying());
    EXPECT_FALSE(shift.systems[static_cast<size_t>(1 - c.played)]->isPlaying());
    EXPECT_EQ(shift.systems[0]->shape.rotation.y, c.mirror);
    EXPECT_EQ(shift.cooldownTimer, 0);
  }
}

TEST_F(ParticlesTest, DustPuffsOnTheGravitySideOnlyAfterAQuietSpell) {
  LevelManager* manager = Play(R"({"name": "Dust", "components": {"PlayerDustEffect": {}}})");
  ASSERT_NE(manager, nullptr);
  PlayerDustEffect& dust = *GameObject::Find("Dust")->GetComponent<PlayerDustEffect>();
  ASSERT_TRUE(dust.dustSystem);
  ASSERT_TRUE(dust.player) << "found when play began";
  // A landing too soon after the last: nothing, and the timer starts again.
  dust.cooldownTimer = 0.5f;
  GameEventBus::TriggerEvent(GameEvent::PlayerLanded);
  EXPECT_FALSE(dust.dustSystem->isPlaying());
  EXPECT_EQ(dust.cooldownTimer, 0);

  struct Case {
    int gravity;
    Vector3 offset;
    float shapeY;
  };
  for (const Case& c : {Case{0, {0, -0.5f, 0}, 0}, Case{1, {0.5f, 0, 0}, -90}, Case{2, {0, 0.5f, 0}, 180},
                        Case{3, {-0.5f, 0, 0}, 90}}) {
    SCOPED_TRACE(c.gravity);
    dust.dustSystem->Stop();
    RaiseForASecond(GameEvent::GravityTurnFinished);
    manager->gravity = c.gravity;
    // The puff starts where the player stands as it lands, on the side gravity points to.
    const Vector3 at = dust.player->transform().position();
    GameEventBus::TriggerEvent(GameEvent::PlayerLanded);
    EXPECT_TRUE(dust.dustSystem->isPlaying());
    EXPECT_EQ(dust.dustObject->transform().position(), (Vector3{at.x + c.offset.x, at.y + c.offset.y, -5}));
    EXPECT_EQ(dust.dustSystem->shape.rotation.y, c.shapeY);
    dust.cooldownTimer = 0;
  }
}

TEST_F(ParticlesTest, APickUpBurstsThreeSystemsAndThenDrawsTheThirdsSparksHome) {
  ASSERT_NE(Play(std::string(R"({"name": "Home", "position": [3, 8, 0], "children": [
                   {"name": "Sparks", "components": {"CollectParticles": {}}, "children": [)") +
                 Systems(3) + "]}]}"),
            nullptr);
  CollectParticles& sparks = *GameObject::Find("Sparks")->GetComponent<CollectParticles>();
  GameEventBus::TriggerEvent(GameEvent::RewardPicked);
  for (const auto& system : sparks.systems) EXPECT_TRUE(system->isPlaying());
  Frames(30);  // inside the wait: the sparks fly free
  std::vector<engine::Particle> before(64);
  const int count = sparks.systems[2]->GetParticles(before);
  ASSERT_GT(count, 0);
  const Vector3 home{3, 8, 0};
  float far = 0;
  for (int i = 0; i < count; ++i) far += Vector3::Distance(before[static_cast<size_t>(i)].position, home);
  Frames(60);  // past the second's wait, pulled for half a second
  std::vector<engine::Particle> after(64);
  ASSERT_EQ(sparks.systems[2]->GetParticles(after), count);
  float near = 0;
  for (int i = 0; i < count; ++i) near += Vector3::Distance(after[static_cast<size_t>(i)].position, home);
  EXPECT_LT(near, far * 0.5f);
  EXPECT_EQ(sparks.liveCount, count);
}

TEST_F(ParticlesTest, EachFingerHasItsOwnTrailUntilItLiftsWhateverTheLevelIsDoing) {
  LevelManager* manager = Play(R"({"name": "Trails", "components": {"TouchTrailSpawner": {
                                      "trailPrefab": "prefab:screens/feedback/trail"}}})");
  ASSERT_NE(manager, nullptr);
  TouchTrailSpawner& spawner = *TouchTrailSpawner::Instance();
  // The empty level has no floor, so the player keeps falling: each frame's touches are looked at again with
  // the level put back in play.
  const auto frameInPlay = [&] {
    Frames(1);
    manager->ChangeState<gameplay::PlayingState>();
    spawner.Update();
  };
  engine::InputBackend::FingerDown(1, {300, 900});
  engine::InputBackend::FingerDown(2, {700, 900});
  frameInPlay();
  ASSERT_EQ(spawner.trails.size(), 2u);
  // Fingers are numbered from 0 in the order they came down.
  engine::Ref<GameObject> first = spawner.trails.at(0);
  engine::Ref<GameObject> second = spawner.trails.at(1);
  const Vector3 down = first->transform().position();
  engine::InputBackend::FingerMove(1, {500, 1200});
  frameInPlay();
  EXPECT_NE(first->transform().position(), down) << "a trail follows its finger";
  EXPECT_NE(second->transform().position(), first->transform().position());

  // Lifting a finger lets its own trail go, even out of play: it fades for its time, then is gone.
  manager->SetCurrentState(nullptr);
  engine::InputBackend::FingerUp(1, {500, 1200});
  Frames(1);
  EXPECT_FALSE(spawner.trails.contains(0));
  EXPECT_TRUE(spawner.trails.contains(1));
  Frames(30);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  engine::InputBackend::FingerCancel(2);
  Frames(1);
  EXPECT_TRUE(spawner.trails.empty());
  spawner.RemoveTrail(7);  // a finger that never had a trail
}

}  // namespace
}  // namespace screens
