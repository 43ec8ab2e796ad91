// The hazards, the turret, portals, carriers, contact surfaces and slow zones placed by level files
// and met through touches in the real game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/player/player_controller.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/playing_state.h"
#include "levels/level_fixture.h"

using gameplay::LevelManager;

namespace {

class DeviceLevelTest : public levels::testing::LevelTest {
 protected:
  /// A closed room with a floor at world y 0: the player starts at x -2.5 and `a` stands at cell
  /// (0, 0); `top` is the row above the room's ceiling (row 6), free for a second device.
  static std::vector<std::string> Room(const std::string& floorRow = "..#P..a..G#.",
                                       const std::string& top = "............") {
    std::vector<std::string> rows(17, "............");
    rows[4] = "............";
    rows[5] = top;
    rows[6] = "..########..";
    rows[7] = "..#......#..";
    rows[8] = "..#......#..";
    rows[9] = "..#......#..";
    rows[10] = floorRow;
    rows[11] = "..########..";
    return rows;
  }
};

struct KillerLevel {
  const char* device;
  bool hazardDeath;
};

TEST_F(DeviceLevelTest, WalkingIntoEachKillerEndsTheLevelWithItsRecord) {
  for (const KillerLevel& killer : {KillerLevel{"Spikes", true}, KillerLevel{"KillZone", true},
                                    KillerLevel{"GuardedHazard", false}, KillerLevel{"MovingHazard", false}}) {
    SCOPED_TRACE(killer.device);
    const std::string legend = std::string(R"({"a": {"device": ")") + killer.device + "\"}}";
    LevelManager* level = Play(LevelJson(Room(), "down", legend));
    ASSERT_NE(level, nullptr);
    Walk(kRight, 2);
    ASSERT_TRUE(RunUntil([] { return Manager()->IsInState<gameplay::LevelFailedState>(); }, 3));
    EXPECT_EQ(level->hazardDeath, killer.hazardDeath);
    EXPECT_EQ(level->killerName.rfind(killer.device, 0), 0u) << level->killerName;
    EXPECT_EQ(level->killerPosition, "(0.0, 0.0, 0.0)");
  }
}

TEST_F(DeviceLevelTest, TheTurretShootsAPlayerInViewAndMissesOneBehindAWall) {
  // The turret in the room's right part; a wall between it and the start.
  LevelManager* level = Play(LevelJson(Room("..#P.#..a.#."), "down", R"({"a": {"device": "Turret"}})"));
  ASSERT_NE(level, nullptr);
  Wait(3);
  EXPECT_TRUE(level->IsInState<gameplay::PlayingState>());
  // In the open the shot comes within a few seconds.
  level = Play(LevelJson(Room("..#P....a.#."), "down", R"({"a": {"device": "Turret"}})"));
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntil([] { return Manager()->IsInState<gameplay::LevelFailedState>(); }, 6));
}

TEST_F(DeviceLevelTest, APortalSendsThePlayerToItsPartner) {
  // `b` sits on a ledge outside the room, above its ceiling.
  const std::string legend = R"({"a": {"device": "Portal", "link": "b"}, "b": {"device": "Portal", "link": "a"}})";
  std::vector<std::string> rows = Room("..#P..a..G#.", "...b........");
  LevelManager* level = Play(LevelJson(rows, "down", legend));
  ASSERT_NE(level, nullptr);
  Walk(kRight, 1.5);
  ASSERT_TRUE(RunUntil([] { return PlayerPosition().y > 4; }, 3));
  // Out of b's cell (-3, 5), it settles on the room's ceiling.
  EXPECT_NEAR(PlayerPosition().x, -2.5f, 0.05f);
  EXPECT_TRUE(RunUntil([] { return std::abs(PlayerPosition().y - 5.41f) < 0.02f; }, 2));
  Wait(0.5);
  EXPECT_NEAR(PlayerPosition().y, 5.41f, 0.02f);
  EXPECT_TRUE(level->IsInState<gameplay::PlayingState>());
}

TEST_F(DeviceLevelTest, ATurnWhileThePlayerIsInAPortalWaitsForItToComeOut) {
  // `b` hangs in the room's top row; gravity down would drop the player back to the floor beside `a`.
  const std::string legend = R"({"a": {"device": "Portal", "link": "b"}, "b": {"device": "Portal", "link": "a"}})";
  std::vector<std::string> rows = Room();
  rows[7] = "..#....b.#..";
  LevelManager* level = Play(LevelJson(rows, "down", legend));
  ASSERT_NE(level, nullptr);
  engine::GameObject& player = Player()->gameObject();
  // Walk into `a` and let go once the player has gone.
  const engine::Vector2 start(540, 860);
  engine::InputBackend::FingerDown(1, start);
  Frame();
  for (int i = 1; i <= 180 && player.activeSelf(); ++i) {
    engine::InputBackend::FingerMove(1, engine::Vector2::Lerp(start, start + kRight * 130, std::min(i / 15.0f, 1.0f)));
    Frame();
  }
  engine::InputBackend::FingerUp(1, start + kRight * 130);
  Frame();
  ASSERT_FALSE(player.activeSelf());
  Swipe(kUp);
  ASSERT_FALSE(player.activeSelf()) << "the swipe came after the player left the portal";
  EXPECT_EQ(level->gravity, 2);
  // Out of b's cell (1, 3) the player turns and falls up to the ceiling, whose underside is at y 4.
  ASSERT_TRUE(RunUntil([&] { return player.activeSelf() && level->IsInState<gameplay::PlayingState>(); }, 3));
  EXPECT_NEAR(PlayerPosition().x, 1.5f, 0.05f);
  EXPECT_NEAR(PlayerPosition().y, 3.59f, 0.02f);
  EXPECT_NEAR(player.transform().eulerAngles().z, 180, 0.01f);
  EXPECT_EQ(level->levelSession->moves, 1);
}

TEST_F(DeviceLevelTest, ACarrierThatGivesWayAsThePlayerStepsOnLetsItFallIntoTheGap) {
  // A carrier in the floor at cell (-1, -1), over a pocket below the room. The walk to the left wall
  // cracks it; the walk back breaks it as the player steps on, and the player walks on over the
  // ledge it leaves until its ground rays lose the floor, its box still on the corner.
  std::vector<std::string> rows = Room("..#.....P.#.");
  rows[11] = "..###a####..";
  rows[12] = "..#.....G#..";
  rows[13] = "..########..";
  LevelManager* level = Play(LevelJson(rows, "down", R"({"a": {"device": "CarrierBlock"}})"));
  ASSERT_NE(level, nullptr);
  Walk(kLeft, 2.5);
  ASSERT_TRUE(UntilRest());
  ASSERT_LT(PlayerPosition().x, -2.5f);
  Walk(kRight, 1.6);
  ASSERT_TRUE(UntilRest()) << "held at " << PlayerPosition().ToString() << " on the ledge's corner";
  EXPECT_GT(PlayerPosition().x, -1.0f);
  EXPECT_LT(PlayerPosition().x, 0.0f);
  EXPECT_NEAR(PlayerPosition().y, -1.59f, 0.02f);
}

TEST_F(DeviceLevelTest, AContactSurfaceHoldsThePlayerThroughASwipe) {
  LevelManager* level = Play(LevelJson(Room(), "down", R"({"a": {"device": "ContactSurface"}})"));
  ASSERT_NE(level, nullptr);
  Walk(kRight, 1.05);
  ASSERT_TRUE(Player()->SurfaceMode());
  const engine::Vector2 held = PlayerPosition();
  Swipe(kUp);
  Wait(1);
  EXPECT_EQ(level->gravity, 2);
  EXPECT_TRUE(Player()->SurfaceMode());
  EXPECT_NEAR(engine::Vector2::Distance(PlayerPosition(), held), 0, 0.02f);
  // Walking on off the surface, the player falls up to the ceiling, whose underside is at y 4.
  Walk(kRight, 1.5);
  ASSERT_TRUE(UntilRest());
  EXPECT_FALSE(Player()->SurfaceMode());
  EXPECT_NEAR(PlayerPosition().y, 3.59f, 0.02f);
}

TEST_F(DeviceLevelTest, APlayerThatFallsOntoAContactSurfaceIsHeldOnItsFace) {
  // Dropping from three cells above a surface at cell (0, 0), and rising into a surface under the
  // ceiling, whose underside is at y 4: either way the player ends on the face, not above it.
  struct Fall {
    const char* upperRow;
    const char* floorRow;
    engine::Vector2 swipe;
    float y;
  };
  for (const Fall& fall :
       {Fall{"..#...P..#..", "..#...a..G#.", kUp, 0.41f}, Fall{"..#...a..#..", "..#...P..G#.", kDown, 3.59f}}) {
    SCOPED_TRACE(fall.upperRow);
    std::vector<std::string> rows = Room(fall.floorRow);
    rows[7] = fall.upperRow;
    const char* legend = fall.y > 1 ? R"({"a": {"device": "ContactSurface", "facing": "down"}})"
                                    : R"({"a": {"device": "ContactSurface"}})";
    LevelManager* level = Play(LevelJson(rows, "down", legend));
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(UntilRest());
    if (fall.y > 1) {
      Swipe(kUp);
      ASSERT_TRUE(UntilRest());
    }
    ASSERT_TRUE(Player()->SurfaceMode());
    EXPECT_NEAR(PlayerPosition().y, fall.y, 0.02f);
    Swipe(fall.swipe);
    Wait(1);
    EXPECT_TRUE(Player()->SurfaceMode());
    EXPECT_NEAR(PlayerPosition().y, fall.y, 0.02f);
  }
}

TEST_F(DeviceLevelTest, ASlowZoneHalvesTheWalk) {
  LevelManager* level = Play(LevelJson(Room(), "down", R"({"a": {"device": "SlowZone"}})"));
  ASSERT_NE(level, nullptr);
  Walk(kRight, 1.0);
  EXPECT_TRUE(Player()->inSlowZone);
  Walk(kRight, 1.5);
  EXPECT_FALSE(Player()->inSlowZone);
  EXPECT_GT(PlayerPosition().x, 1);
}

}  // namespace
