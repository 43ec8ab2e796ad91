// Lasers, timed extenders, gravity switches, conveyors and direction gates placed by level files and
// met through touches in the real game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "gameplay/devices/laser_beam.h"
#include "gameplay/devices/laser_emitter.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/playing_state.h"
#include "levels/level_fixture.h"

using gameplay::LevelManager;

namespace {

class TimedDeviceLevelTest : public levels::testing::LevelTest {
 protected:
  /// A closed room, x -4..3 and y 0..3 inside (rows 7 to 10), with the rows given from the top.
  static std::vector<std::string> Room(const std::vector<std::string>& inside) {
    std::vector<std::string> rows(17, "............");
    rows[6] = "..########..";
    for (size_t i = 0; i < inside.size(); ++i) rows[7 + i] = inside[i];
    rows[11] = "..########..";
    return rows;
  }
  static bool Failed() { return Manager()->IsInState<gameplay::LevelFailedState>(); }
  static float Feet() { return PlayerPosition().y - Player()->HalfHeight(); }
};

TEST_F(TimedDeviceLevelTest, AVariantBeamHoldsAFallingPlayerAndAPlainOneKillsIt) {
  for (bool variant : {true, false}) {
    SCOPED_TRACE(variant ? "variant" : "plain");
    // The player starts above a beam that runs across the room at y 1.5 from the left wall's emitter.
    const std::string legend =
        std::string(R"({"a": {"device": "Laser", "facing": "right", "stopped": true, "variant": )") +
        (variant ? "true" : "false") + "}}";
    LevelManager* level =
        Play(LevelJson(Room({"..#..P...#..", "..#......#..", "..#a.....#..", "..#.....G#.."}), "down", legend));
    ASSERT_NE(level, nullptr);
    if (variant) {
      EXPECT_TRUE(RunUntil([] { return std::abs(Feet() - 1.71f) < 0.03f && Player()->isGrounded; }, 3));
      Wait(1);
      EXPECT_FALSE(Failed());
    } else {
      EXPECT_TRUE(RunUntil(Failed, 3));
      EXPECT_TRUE(level->hazardDeath);
    }
  }
}

TEST_F(TimedDeviceLevelTest, EachBeamShowsItsOwnLookFromTheMuzzleToWhereItStops) {
  // A beam's look lies along its core: the plain one a narrow red ray, the variant a broad bar. Each shows beside
  // the core and runs the beam's whole length, so that the two tell apart at a glance.
  float widths[2] = {};
  for (bool variant : {false, true}) {
    SCOPED_TRACE(variant ? "variant" : "plain");
    const std::string legend =
        std::string(R"({"a": {"device": "Laser", "facing": "right", "stopped": true, "variant": )") +
        (variant ? "true" : "false") + "}}";
    ASSERT_NE(Play(LevelJson(Room({"..#......#..", "..#a.....#..", "..#......#..", "..#P....G#.."}), "down", legend)),
              nullptr);
    auto* emitter = engine::FindObjectOfType<gameplay::LaserEmitter>();
    ASSERT_NE(emitter, nullptr);
    ASSERT_TRUE(RunUntil([emitter] { return emitter->beamObject->activeInHierarchy(); }, 3));
    Wait(0.1);
    gameplay::LaserBeam& beam = *emitter->Beam();
    const engine::Bounds look =
        (variant ? beam.visualA : beam.visualB)->GetComponent<engine::SpriteRenderer>()->bounds();
    const engine::Bounds hazard = beam.colliderObject->GetComponent<engine::BoxCollider2D>()->bounds();
    EXPECT_LT(look.min().x, hazard.min().x + 0.15f) << "from the muzzle";
    EXPECT_GT(look.max().x, hazard.max().x - 0.15f) << "to where the beam stops";
    widths[variant] = look.size().y;
  }
  EXPECT_GT(widths[0], 0.2f) << "the plain ray shows beside its core";
  EXPECT_GT(widths[1], widths[0] * 1.5f) << "the variant's bar is broader than the plain ray";
}

TEST_F(TimedDeviceLevelTest, ABeamShinesThroughTheCollectibleAndTheGoalToTheWallBehind) {
  // The collectible and the goal are only to be reached: a beam crossing them goes on to the far wall (at x 3).
  ASSERT_NE(Play(LevelJson(Room({"..#......#..", "..#a.*.G.#..", "..#......#..", "..#P.....#.."}), "down",
                           R"({"a": {"device": "Laser", "facing": "right", "stopped": true}})")),
            nullptr);
  auto* emitter = engine::FindObjectOfType<gameplay::LaserEmitter>();
  ASSERT_NE(emitter, nullptr);
  ASSERT_TRUE(RunUntil([emitter] { return emitter->beamObject->activeInHierarchy(); }, 3));
  Wait(0.1);
  const engine::Bounds beam = emitter->Beam()->colliderObject->GetComponent<engine::BoxCollider2D>()->bounds();
  EXPECT_NEAR(beam.max().x, 3, 0.1f);
}

TEST_F(TimedDeviceLevelTest, ARunningExtenderKillsThePlayerWhoWalksIntoItAndARestingOneLetsItPass) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "running" : "resting");
    const std::string legend =
        std::string(R"({"a": {"device": "TimedExtender", "facing": "up", "stopped": true, "on": )") +
        (on ? "true" : "false") + "}}";
    LevelManager* level =
        Play(LevelJson(Room({"..#......#..", "..#......#..", "..#......#..", "..#P..a..#.."}), "down", legend));
    ASSERT_NE(level, nullptr);
    Walk(kRight, 2);
    if (on) {
      EXPECT_TRUE(RunUntil(Failed, 2));
      EXPECT_EQ(level->killerName.rfind("TimedExtender", 0), 0u) << level->killerName;
    } else {
      Wait(0.5);
      EXPECT_FALSE(Failed());
      EXPECT_GT(PlayerPosition().x, 0.5f);
    }
  }
}

TEST_F(TimedDeviceLevelTest, AGravitySwitchLiftsThePlayerToTheCeilingWithoutCountingAMove) {
  LevelManager* level = Play(LevelJson(Room({"..#......#..", "..#......#..", "..#......#..", "..#P..a..#.."}), "down",
                                       R"({"a": {"device": "GravitySwitch", "facing": "up", "stopped": true}})"));
  ASSERT_NE(level, nullptr);
  Walk(kRight, 1.5);
  ASSERT_TRUE(RunUntil([] { return Manager()->gravity == 2; }, 2));
  EXPECT_TRUE(UntilRest());
  // Standing upside down under the ceiling (y 4), above the switch.
  EXPECT_NEAR(PlayerPosition().y, 4 - Player()->HalfHeight() - 0.01f, 0.03f);
  EXPECT_LT(std::abs(PlayerPosition().x - 0.5f), 0.6f);
  EXPECT_EQ(level->CurrentLevelSession()->Moves(), 0);
}

TEST_F(TimedDeviceLevelTest, AConveyorCarriesThePlayerThatLandsOnIt) {
  for (int belt : {1, -1}) {
    SCOPED_TRACE(belt > 0 ? "forward" : "backward");
    const std::string legend = R"({"c": {"device": "Conveyor", "facing": "up", "belt": )" + std::to_string(belt) + "}}";
    LevelManager* level =
        Play(LevelJson(Room({"..#......#..", "..#......#..", "..#..P...#..", "..#.ccccc#.."}), "down", legend));
    ASSERT_NE(level, nullptr);
    // The player drops from the start onto the belts' row and rides it.
    ASSERT_TRUE(RunUntil([] { return Player()->OnConveyor(); }, 3));
    const float x = PlayerPosition().x;
    Wait(0.5);
    EXPECT_NEAR(PlayerPosition().x - x, belt * 1.0f, 0.25f);  // 2 units a second
    EXPECT_NEAR(Feet(), 0.31f, 0.03f);
    // It has landed on the belt, not hung above it in its fall: the level awaits a move.
    EXPECT_TRUE(level->IsInState<gameplay::PlayingState>());
  }
}

TEST_F(TimedDeviceLevelTest, ADirectionGateCatchesAFallTowardItsDownSide) {
  LevelManager* level = Play(LevelJson(Room({"..#...P..#..", "..#......#..", "..#...g..#..", "..#......#.."}), "down",
                                       R"({"g": {"device": "DirectionGate", "facing": "up"}})"));
  ASSERT_NE(level, nullptr);
  // The player falls from the start onto the gate's face at y 2.
  ASSERT_TRUE(RunUntil([] { return Player()->isGrounded && Feet() < 3; }, 3));
  EXPECT_NEAR(Feet(), 2.01f, 0.03f);
  EXPECT_FALSE(Failed());
}

}  // namespace

namespace {

TEST_F(TimedDeviceLevelTest, AConveyorDrivesABlockThatLandsOnItFasterThanThePlayer) {
  LevelManager* level = Play(LevelJson(Room({"..#......#..", "..#......#..", "..#P..B..#..", "..#..ccc.#.."}), "down",
                                       R"({"c": {"device": "Conveyor", "facing": "up", "belt": 1}})"));
  ASSERT_NE(level, nullptr);
  // The block drops from above onto the belts, which drive it on toward the right wall.
  auto blocks = engine::FindObjectsOfType<gameplay::GravityBlock>();
  ASSERT_EQ(blocks.size(), 1u);
  gameplay::GravityBlock* block = blocks.front();
  ASSERT_TRUE(RunUntil([block] { return block->isDriven; }, 3));
  EXPECT_NEAR(block->driveVelocity.x, 2 * 1.35f, 1e-4f);
  const float x = block->Body()->position().x;
  Wait(0.3);
  EXPECT_GT(block->Body()->position().x, x + 0.4f);
}

TEST_F(TimedDeviceLevelTest, ARowOfBeltCellsCarriesABlockAsFarAsOneLongBelt) {
  // The block drops onto the first of four belt cells, rides the whole row and settles on the cell past it.
  const struct {
    const char* name;
    const char* row;
    const char* legend;
  } kBelts[] = {
      {"four cells", "..#cccc..#..", R"({"c": {"device": "Conveyor", "facing": "up", "belt": 1}})"},
      {"one cell four long", "..#c.....#..",
       R"({"c": {"device": "Conveyor", "facing": "up", "belt": 1, "length": 4}})"},
  };
  for (const auto& belt : kBelts) {
    SCOPED_TRACE(belt.name);
    LevelManager* level =
        Play(LevelJson(Room({"..#.....P#..", "..#......#..", "..#B.....#..", belt.row}), "down", belt.legend));
    ASSERT_NE(level, nullptr);
    auto blocks = engine::FindObjectsOfType<gameplay::GravityBlock>();
    ASSERT_EQ(blocks.size(), 1u);
    gameplay::GravityBlock* block = blocks.front();
    ASSERT_TRUE(RunUntil([block] { return block->isDriven; }, 3));
    Wait(3);
    EXPECT_FALSE(block->isDriven);
    EXPECT_NEAR(block->Body()->position().x, 1, 1e-3f);
  }
}

}  // namespace
