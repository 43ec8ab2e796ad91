// Every device and hazard that has a facing, placed by level files and met through touches in the
// real game in all four facings: each case is laid out once, facing up with gravity down, and the
// whole room is turned a quarter at a time, with its gravity, its facings and the player's touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/devices/gravity_block.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/playing_state.h"
#include "levels/level_fixture.h"

using engine::Vector2;
using gameplay::LevelManager;

namespace {

constexpr std::array<const char*, 4> kDirectionNames = {"down", "right", "up", "left"};

/// The room's turn, in quarter turns counterclockwise: gravity down turns to right, up, left.
class FacingLevelTest : public levels::testing::LevelTest, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr int kSide = 9;  ///< The room with its walls, map rows 4 to 12 and columns 1 to 9.
  /// The middle of the room, about which it turns.
  static constexpr float kCentreX = -0.5f, kCentreY = 2.5f;

  int Turn() const { return GetParam(); }
  /// A base direction code in the turned room.
  int Turned(int direction) const { return (direction + Turn()) % 4; }
  static Vector2 Quarter(Vector2 v, int quarters) {
    for (int i = 0; i < quarters; ++i) v = {-v.y, v.x};
    return v;
  }
  /// A base screen direction in the turned room.
  Vector2 Along(Vector2 base) const { return Quarter(base, Turn()); }
  /// A point of the turned room in the base layout.
  Vector2 Base(Vector2 p) const {
    return Vector2(kCentreX, kCentreY) + Quarter(p - Vector2(kCentreX, kCentreY), (4 - Turn()) % 4);
  }
  /// The base layout's cell with lower left corner `cell`, in the turned room.
  Vector2 TurnedCell(Vector2 cell) const {
    const Vector2 centre =
        Vector2(kCentreX, kCentreY) + Quarter(cell + Vector2(0.5f, 0.5f) - Vector2(kCentreX, kCentreY), Turn());
    return centre - Vector2(0.5f, 0.5f);
  }

  /// Plays the room whose seven inner rows (x -4..2, y 5 down to -1) are given, turned; in the legend
  /// {down}, {right}, {up} and {left} stand for the turned directions.
  LevelManager* PlayTurned(const std::vector<std::string>& inside, std::string legend) {
    std::vector<std::string> square(kSide, std::string(kSide, '#'));
    for (int r = 0; r < 7; ++r) square[r + 1].replace(1, 7, inside[r]);
    for (int t = 0; t < Turn(); ++t) {
      std::vector<std::string> next(kSide, std::string(kSide, '.'));
      for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) next[i][j] = square[j][kSide - 1 - i];
      square = next;
    }
    std::vector<std::string> rows(17, "............");
    for (int r = 0; r < kSide; ++r) rows[4 + r].replace(1, kSide, square[r]);
    for (int d = 0; d < 4; ++d) {
      const std::string token = std::string("{") + kDirectionNames[d] + "}";
      for (size_t at; (at = legend.find(token)) != std::string::npos;)
        legend.replace(at, token.size(), kDirectionNames[Turned(d)]);
    }
    return Play(LevelJson(rows, kDirectionNames[Turned(0)], legend));
  }

  static bool Failed() { return Manager()->IsInState<gameplay::LevelFailedState>(); }
  Vector2 BasePlayer() const { return Base(PlayerPosition()); }
  static gameplay::GravityBlock* OnlyBlock() {
    auto blocks = engine::FindObjectsOfType<gameplay::GravityBlock>();
    return blocks.size() == 1 ? blocks.front() : nullptr;
  }
  /// The block's cell in the base layout (its body's position is a corner of the turned cell).
  Vector2 BaseBlockCell(gameplay::GravityBlock& block) const {
    return Base(block.Body()->position() + Vector2(0.5f, 0.5f)) - Vector2(0.5f, 0.5f);
  }
};

std::string FacingName(const ::testing::TestParamInfo<int>& info) {
  return std::string("gravity_") + kDirectionNames[info.param];
}

struct Killer {
  const char* device;
  bool hazardDeath;
};

TEST_P(FacingLevelTest, WalkingIntoAHazardOrARunningExtenderKillsWithTheKillersRecord) {
  for (const Killer& killer : {Killer{"Spikes", true}, Killer{"KillZone", true}, Killer{"GuardedHazard", false},
                               Killer{"MovingHazard", false}, Killer{"TimedExtender", true}}) {
    SCOPED_TRACE(killer.device);
    const std::string legend =
        std::string(R"({"a": {"device": ")") + killer.device + R"(", "facing": "{up}", "stopped": true}})";
    const bool timed = std::string(killer.device) == "TimedExtender";
    LevelManager* level =
        PlayTurned({".......", ".......", ".......", ".......", ".......", ".......", "P...a.G"},
                   timed ? legend : std::string(R"({"a": {"device": ")") + killer.device + R"(", "facing": "{up}"}})");
    ASSERT_NE(level, nullptr);
    Walk(Along(kRight), 2.5);
    ASSERT_TRUE(RunUntil(Failed, 3));
    EXPECT_EQ(level->hazardDeath, killer.hazardDeath);
    EXPECT_EQ(level->killerName.rfind(killer.device, 0), 0u) << level->killerName;
  }
}

TEST_P(FacingLevelTest, AVariantBeamAcrossTheFallHoldsThePlayerAndAPlainOneKillsIt) {
  for (bool variant : {true, false}) {
    SCOPED_TRACE(variant ? "variant" : "plain");
    // The emitter in the left wall's corner fires right across the room at base y 1.5.
    const std::string legend = std::string(R"({"a": {"device": "Laser", "facing": "{right}", "stopped": true, )") +
                               R"("variant": )" + (variant ? "true" : "false") + "}}";
    LevelManager* level =
        PlayTurned({"...P...", ".......", ".......", ".......", "a......", ".......", "......G"}, legend);
    ASSERT_NE(level, nullptr);
    if (variant) {
      ASSERT_TRUE(RunUntil([this] { return Player()->isGrounded && BasePlayer().y < 4; }, 3));
      Wait(1);
      EXPECT_FALSE(Failed());
      EXPECT_NEAR(BasePlayer().y - Player()->HalfHeight(), 1.71f, 0.04f);
    } else {
      EXPECT_TRUE(RunUntil(Failed, 3));
      EXPECT_TRUE(level->hazardDeath);
    }
  }
}

TEST_P(FacingLevelTest, ARunningExtenderReachesTheCeilingAndARestingOneIsPassed) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "running" : "resting");
    const std::string legend = std::string(R"({"a": {"device": "TimedExtender", "facing": "{up}", "stopped": true, )") +
                               R"("on": )" + (on ? "true" : "false") + "}}";
    LevelManager* level =
        PlayTurned({".......", ".......", ".......", ".......", ".......", ".......", "P..a..G"}, legend);
    ASSERT_NE(level, nullptr);
    Walk(Along(kRight), 2.5);
    if (on) {
      EXPECT_TRUE(RunUntil(Failed, 2));
    } else {
      EXPECT_FALSE(Failed());
      EXPECT_GT(BasePlayer().x, 0);
    }
  }
}

TEST_P(FacingLevelTest, AGravitySwitchTurnsGravityTowardItsFacingWithoutAMove) {
  LevelManager* level = PlayTurned({".......", ".......", ".......", ".......", ".......", ".......", "P..a..G"},
                                   R"({"a": {"device": "GravitySwitch", "facing": "{up}", "stopped": true}})");
  ASSERT_NE(level, nullptr);
  Walk(Along(kRight), 1.5);
  ASSERT_TRUE(RunUntil([this] { return Manager()->gravity == Turned(2); }, 2));
  ASSERT_TRUE(UntilRest());
  // Upside down under the ceiling, whose underside is at base y 6, above the switch.
  EXPECT_NEAR(BasePlayer().y, 6 - Player()->HalfHeight() - 0.01f, 0.03f);
  EXPECT_NEAR(BasePlayer().x, -0.5f, 0.6f);
  EXPECT_EQ(level->CurrentLevelSession()->Moves(), 0);
}

TEST_P(FacingLevelTest, AConveyorCarriesThePlayerThatLandsOnItEitherWay) {
  for (int belt : {1, -1}) {
    SCOPED_TRACE(belt > 0 ? "forward" : "backward");
    const std::string legend =
        R"({"c": {"device": "Conveyor", "facing": "{up}", "belt": )" + std::to_string(belt) + "}}";
    LevelManager* level =
        PlayTurned({".......", ".......", ".......", ".......", "...P...", ".......", ".ccccc."}, legend);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunUntil([] { return Player()->OnConveyor(); }, 3));
    const float x = BasePlayer().x;
    Wait(0.5);
    EXPECT_NEAR(BasePlayer().x - x, belt * 1.0f, 0.25f);  // 2 units a second
  }
}

TEST_P(FacingLevelTest, ADirectionGateHoldsWhatItCaughtAlongItsAxisAndLetsAFallAcrossItThrough) {
  // Falling from above onto the gate in the middle of the room: caught on its face at base y 3, and
  // still standing there once play goes on.
  LevelManager* level = PlayTurned({"...P...", ".......", ".......", "...g...", ".......", ".......", "......G"},
                                   R"({"g": {"device": "DirectionGate", "facing": "{up}"}})");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(UntilRest());
  EXPECT_NEAR(BasePlayer().y - Player()->HalfHeight(), 3.01f, 0.03f);
  Wait(1.5);
  EXPECT_NEAR(BasePlayer().y - Player()->HalfHeight(), 3.01f, 0.03f) << "the player dropped through the gate";
  // From the gate's row a fall to the right goes through it to the right wall (base x 3).
  level = PlayTurned({"......G", ".......", ".......", "P..g...", "#######", ".......", "......."},
                     R"({"g": {"device": "DirectionGate", "facing": "{up}"}})");
  ASSERT_NE(level, nullptr);
  Swipe(Along(kRight));
  ASSERT_TRUE(UntilRest());
  EXPECT_NEAR(BasePlayer().x + Player()->HalfHeight(), 2.99f, 0.05f);
}

TEST_P(FacingLevelTest, AContactSurfaceHoldsThePlayerThroughASwipe) {
  LevelManager* level = PlayTurned({".......", ".......", ".......", ".......", ".......", ".......", "P..a..G"},
                                   R"({"a": {"device": "ContactSurface", "facing": "{up}"}})");
  ASSERT_NE(level, nullptr);
  Walk(Along(kRight), 1.05);
  ASSERT_TRUE(Player()->SurfaceMode());
  const Vector2 held = PlayerPosition();
  Swipe(Along(kUp));
  Wait(1);
  EXPECT_EQ(level->gravity, Turned(2));
  EXPECT_TRUE(Player()->SurfaceMode());
  EXPECT_NEAR(Vector2::Distance(PlayerPosition(), held), 0, 0.02f);
}

TEST_P(FacingLevelTest, AMoverLetsABlockFallPastItsEndsAndCatchesOnlyTheOneOnItsFace) {
  // Three movers side by side with a block falling on the middle one and one falling past the end.
  LevelManager* level = PlayTurned({".......", "...B.B.", ".......", ".......", ".......", ".......", "P.mmm.G"},
                                   R"({"m": {"device": "Mover", "facing": "{up}"}})");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(UntilRest());
  std::vector<Vector2> cells;
  for (gameplay::GravityBlock* block : engine::FindObjectsOfType<gameplay::GravityBlock>())
    cells.push_back(BaseBlockCell(*block));
  std::sort(cells.begin(), cells.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_NEAR(Vector2::Distance(cells[0], {-1, -1}), 0, 0.01f);
  EXPECT_NEAR(Vector2::Distance(cells[1], {1, -1}), 0, 0.01f);
}

TEST_P(FacingLevelTest, AMoverHoldsTheBlockThatLandsOnItThroughATurn) {
  // One mover three cells long under the block; its map cell is the lower left of what it covers.
  LevelManager* level =
      PlayTurned({".......", "...B...", ".......", ".......", ".......", ".......", Turn() < 2 ? "P.m...G" : "P...m.G"},
                 R"({"m": {"device": "Mover", "facing": "{up}", "length": 3}})");
  ASSERT_NE(level, nullptr);
  gameplay::GravityBlock* block = OnlyBlock();
  ASSERT_NE(block, nullptr);
  ASSERT_TRUE(RunUntil([block] { return block->isFrozen; }, 3));
  Wait(0.5);
  const Vector2 caught = BaseBlockCell(*block);
  EXPECT_NEAR(caught.x, -1, 0.01f);
  EXPECT_NEAR(caught.y, -1, 0.01f);
  Swipe(Along(kUp));
  Wait(1.5);
  EXPECT_NEAR(Vector2::Distance(BaseBlockCell(*block), caught), 0, 0.01f);
}

TEST_P(FacingLevelTest, ASwitchsLiftHoldsABlockOneCellOutFromItsFace) {
  for (bool stopped : {true, false}) {
    SCOPED_TRACE(stopped ? "stopped switch" : "timed switch");
    const std::string legend = std::string(R"({"s": {"device": "GravitySwitch", "facing": "{up}", "stopped": )") +
                               (stopped ? "true" : "false") + "}}";
    LevelManager* level =
        PlayTurned({".......", "...B...", ".......", ".......", ".......", ".......", "P..s..G"}, legend);
    ASSERT_NE(level, nullptr);
    gameplay::GravityBlock* block = OnlyBlock();
    ASSERT_NE(block, nullptr);
    // The block falls onto the switch at base cell (-1, -1) and the lift takes it to the cell above.
    ASSERT_TRUE(RunUntil([this, block] { return block->isSliding && BaseBlockCell(*block).y > -0.5f; }, 5));
    ASSERT_TRUE(RunUntil([this, block] { return std::abs(BaseBlockCell(*block).y) < 0.005f; }, 2));
    EXPECT_NEAR(BaseBlockCell(*block).x, -1, 0.01f);
    if (stopped) {
      Wait(3);
      EXPECT_NEAR(BaseBlockCell(*block).y, 0, 0.01f) << "a stopped switch holds the block for good";
    } else {
      // After the switch's on time the block is let go and comes down onto the switch again.
      ASSERT_TRUE(RunUntil([this, block] { return BaseBlockCell(*block).y < -0.99f; }, 4));
    }
  }
}

TEST_P(FacingLevelTest, APortalSendsThePlayerToItsPartnerWhicheverWayItIsTurned) {
  const std::string legend = R"({"a": {"device": "Portal", "facing": "{up}", "link": "b"},
                                 "b": {"device": "Portal", "facing": "{left}", "link": "a"}})";
  LevelManager* level =
      PlayTurned({".......", ".......", "....b#.", "######.", ".......", ".......", "P..a..G"}, legend);
  ASSERT_NE(level, nullptr);
  Walk(Along(kRight), 1.5);
  ASSERT_TRUE(RunUntil([this] { return BasePlayer().y > 1.5f; }, 3));
  // Out of b's cell (0, 3) it comes down on the ledge, whose top is at base y 3, walks on to the
  // wall there and stays.
  auto onLedge = [this] { return std::abs(BasePlayer().y - Player()->HalfHeight() - 3.01f) < 0.02f; };
  ASSERT_TRUE(RunUntil(onLedge, 2));
  Wait(0.5);
  EXPECT_TRUE(onLedge());
  EXPECT_NEAR(BasePlayer().x, 0.5f, 1.0f);
  EXPECT_TRUE(level->IsInState<gameplay::PlayingState>());
}

TEST_P(FacingLevelTest, TheTurretShootsAPlayerInViewAndSparesOneBehindAWall) {
  for (bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "behind a wall" : "in view");
    LevelManager* level =
        PlayTurned({".......", ".......", ".......", ".......", ".......", ".......", hidden ? "P.#..aG" : "P....aG"},
                   R"({"a": {"device": "Turret", "facing": "{up}"}})");
    ASSERT_NE(level, nullptr);
    if (hidden) {
      Wait(3);
      EXPECT_FALSE(Failed());
    } else {
      EXPECT_TRUE(RunUntil(Failed, 6));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, FacingLevelTest, ::testing::Values(0, 1, 2, 3), FacingName);

}  // namespace
