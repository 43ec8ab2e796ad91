// Timed lasers in a level: the rhythm that starts with play, the beam cast to the first obstacle or
// the level's edge in all four facings, the two looks' layers across and along gravity, and what
// the player meets on a beam.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "gameplay/devices/device_fixture.h"
#include "gameplay/devices/laser_beam.h"
#include "gameplay/devices/laser_emitter.h"
#include "gameplay/states/level_failed_state.h"

using namespace engine;
using namespace gameplay;
using gameplay::testing::DeviceTest;
using gameplay::testing::DirectionName;

namespace {

class LaserTest : public DeviceTest {
 protected:
  LaserEmitter& Laser(Vector2 cell, int d, bool on = true, bool stopped = true, bool variant = false) {
    LaserEmitter& laser = *Device("Laser", cell, d).GetComponent<LaserEmitter>();
    laser.isOn = on;
    laser.stopped = stopped;
    laser.variant = variant;
    return laser;
  }
  static Vector2 Muzzle(const LaserEmitter& laser) {
    Vector3 p = laser.beamOrigin->transform().position();
    return {p.x, p.y};
  }
};

}  // namespace

TEST_F(LaserTest, TheRhythmBeginsWithPlayAndItsFirstPeriodIsTheOffTime) {
  manager->inputBlocked = true;
  LaserEmitter& laser = Laser({0, 0}, GravityDirection::kUp, true, false);
  laser.onTimeIndex = 2;   // on for 2.0 s
  laser.offTimeIndex = 0;  // off for 1.0 s
  LaserEmitter& steady = Laser({2, 0}, GravityDirection::kUp, true, true);
  Seconds(0.5f);
  EXPECT_FALSE(laser.IsOn());
  EXPECT_FALSE(steady.IsOn());
  EXPECT_FALSE(laser.beamObject->activeSelf());

  manager->inputBlocked = false;
  // Sampled in the middle of each period: on 1.0 (the off time), off 1.0, on 2.0, off 1.0, on.
  const struct {
    float at;
    bool on;
  } kSamples[] = {{0.5f, true}, {1.5f, false}, {2.5f, true}, {3.5f, true}, {4.5f, false}, {5.5f, true}};
  float now = 0;
  for (const auto& sample : kSamples) {
    Seconds(sample.at - now);
    now = sample.at;
    EXPECT_EQ(laser.IsOn(), sample.on) << "at " << sample.at << " s of play";
    EXPECT_EQ(laser.beamObject->activeSelf(), sample.on) << "at " << sample.at << " s of play";
    EXPECT_TRUE(steady.IsOn()) << "a stopped laser stays on, at " << sample.at << " s";
  }
}

TEST_F(LaserTest, ABadDurationIndexIsReportedAndReadAsTheFirst) {
  LaserEmitter& laser = Laser({0, 0}, GravityDirection::kUp, true, false);
  laser.onTimeIndex = 5;
  fallwise::testing::ExpectLog error("onTimeIndex 5 is not a duration index");
  Frames(1);
  EXPECT_FLOAT_EQ(laser.onTime, 1.0f);
}

TEST_F(LaserTest, TheBeamReachesTheLevelsEdgeOrTheFirstWallInEveryFacing) {
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(DirectionName(d));
    LaserEmitter& open = Laser({0, 0}, d);
    Frames(2);
    const Vector2 m = Muzzle(open);
    EXPECT_NEAR(open.Beam()->Length(), LaserEmitter::DistanceToLevelBound(m, d), 1e-4f);
    // Through the centre: 8 to the right edge and 11 to the bottom from the origin's row.
    if (d == GravityDirection::kRight) {
      EXPECT_NEAR(open.Beam()->Length(), 8 - m.x, 1e-4f);
    }
    if (d == GravityDirection::kDown) {
      EXPECT_NEAR(open.Beam()->Length(), m.y + 11, 1e-4f);
    }
    Destroy(open.gameObject());
    Frames(1);
  }
  // A wall four cells in front: the beam stops on its face, 3.32 from the muzzle in every facing.
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(DirectionName(d));
    BoxCollider2D& wall = Wall(GravityDirection::ToVector2(d) * 4);
    LaserEmitter& laser = Laser({0, 0}, d);
    Frames(2);
    EXPECT_NEAR(laser.Beam()->Length(), 3.32f, 1e-3f);
    Destroy(wall.gameObject());
    Destroy(laser.gameObject());
    Frames(1);
  }
}

TEST_F(LaserTest, AnObstacleOnTheMuzzleLeavesASliverOfBeamWithWholeBoxes) {
  // A block slid against the emitter covers the muzzle; one that stops on its face touches it.
  for (float overlap : {0.02f, 0.0f}) {
    SCOPED_TRACE(overlap);
    LaserEmitter& laser = Laser({0, 0}, GravityDirection::kRight);
    Frames(1);
    const Vector2 m = Muzzle(laser);
    BoxCollider2D& block = Box("Block", {m.x - overlap + 0.5f, m.y}, {0.99f, 0.99f}, 0.005f);
    Frames(2);
    EXPECT_FLOAT_EQ(laser.Beam()->Length(), LaserEmitter::kShortestBox);
    EXPECT_TRUE(laser.Beam()->colliderObject->GetComponent<BoxCollider2D>()->enabled());
    Destroy(block.gameObject());
    Destroy(laser.gameObject());
    Frames(1);
  }
}

TEST_F(LaserTest, TheLooksTakeTheirLayersFromTheirLieAcrossOrAlongGravity) {
  const int beam = Layer(names::kBeamLayer), pass = Layer(names::kBeamPassLayer), trigger = Layer(names::kTriggerLayer);
  for (bool variant : {true, false}) {
    for (int d = 0; d < 4; ++d) {
      LaserEmitter& laser = Laser({0, 0}, d, true, true, variant);
      Frames(1);
      LaserBeam& b = *laser.Beam();
      EXPECT_EQ(b.visualA->activeSelf(), variant);
      EXPECT_EQ(b.visualB->activeSelf(), !variant);
      for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(std::string(variant ? "variant" : "plain") + " facing " + DirectionName(d) + " under gravity " +
                     DirectionName(g));
        manager->gravity = g;
        foundation::GameEventBus::TriggerEvent(foundation::GameEvent::LevelRestartNotice);
        const bool across = GravityDirection::IsVertical(d) != GravityDirection::IsVertical(g);
        EXPECT_EQ(b.AcrossGravity(), across);
        EXPECT_EQ(b.gameObject().layer(), variant == across ? beam : pass);
        EXPECT_EQ(b.colliderObject->layer(), variant ? (across ? beam : pass) : trigger);
      }
      Destroy(laser.gameObject());
      Frames(1);
    }
  }
}

TEST_F(LaserTest, ABeamThatWasOffWhenGravityTurnedTakesTheNewLayersWhenItComesOn) {
  LaserEmitter& laser = Laser({0, 0}, GravityDirection::kRight, false, true, true);
  Frames(2);
  manager->gravity = GravityDirection::kRight;
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::LevelRestartNotice);
  laser.isOn = true;
  Frames(1);
  EXPECT_FALSE(laser.Beam()->AcrossGravity());
  EXPECT_EQ(laser.Beam()->gameObject().layer(), Layer(names::kBeamPassLayer));
}

TEST_F(LaserTest, AVariantBeamAcrossGravityHoldsThePlayerAndAPlainOneKillsItAsItFalls) {
  for (bool variant : {true, false}) {
    SCOPED_TRACE(variant ? "variant" : "plain");
    WallLine({-4, -4}, {4, -4});
    Laser({-3, 0}, GravityDirection::kRight, true, true, variant);
    PlayerController& player = Player({0, 2}, GravityDirection::kDown);
    manager->hazardDeath = false;
    Seconds(3);
    if (variant) {
      // The bar spans 0.3..0.7; the player's feet stop 0.01 above it.
      EXPECT_NEAR(PlayerPosition().y - player.HalfHeight(), 0.71f, 0.02f);
      EXPECT_FALSE(manager->IsInState<LevelFailedState>());
    } else {
      EXPECT_TRUE(manager->IsInState<LevelFailedState>());
      EXPECT_TRUE(manager->hazardDeath);
    }
    FreshLevel();
  }
}

TEST_F(LaserTest, WalkingThroughAPlainBeamAcrossGravityOrAVariantOneAlongItIsHarmless) {
  for (bool variant : {false, true}) {
    SCOPED_TRACE(variant ? "variant, along gravity" : "plain, across gravity");
    // The plain beam runs across gravity at foot height; the variant one hangs from a gap in a low
    // ceiling, upright in the player's way.
    WallLine({-4, -1}, {4, -1});
    if (variant) {
      WallLine({-4, 1}, {0, 1});
      WallLine({2, 1}, {4, 1});
      Laser({1, 1}, GravityDirection::kDown, true, true, true);
    } else {
      Laser({-4, 0}, GravityDirection::kRight, true, true, false);
    }
    Player({-2, 0}, GravityDirection::kDown);
    Frames(2);
    Walk(GravityDirection::kDown, 1.5f);
    EXPECT_GT(PlayerPosition().x, 2) << "walked on through the beam";
    EXPECT_FALSE(manager->IsInState<LevelFailedState>());
    FreshLevel();
  }
}
