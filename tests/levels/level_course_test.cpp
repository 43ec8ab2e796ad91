// A level's course through the real game: turns and moves, walking off a ledge, falling out of the
// level, pausing in mid-fall, restarting, and reaching the goal.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/pause_menu_state.h"
#include "levels/level_fixture.h"

using foundation::GameEvent;
using gameplay::LevelManager;

namespace {

class LevelCourseTest : public levels::testing::LevelTest {};

/// A ring to turn around: right, up, left, down reach the goal, past the collectible.
const std::vector<std::string> kRing = {"............", "............", "............", "............", "..########..",
                                        "..#..*...#..", "..#.####.#..", "..#.####.#..", "..#G####.#..", "..######.#..",
                                        "..#P.....#..", "..########..", "............", "............", "............",
                                        "............", "............"};

/// A floor with a gap to the right of the start: walking right drops the player out of the level.
const std::vector<std::string> kOpenFloor = {
    "............", "............", "............", "............", "............", "............",
    "............", "............", "..#.........", "..#.........", "..#P..*G....", "..####......",
    "............", "............", "............", "............", "............"};

/// A shelf one cell high with the start on it; its left edge drops to the floor.
const std::vector<std::string> kShelf = {"............", "............", "............", "............", "..########..",
                                         "..#......#..", "..#......#..", "..#......#..", "..#......#..", "..#...P.G#..",
                                         "..#...####..", "..########..", "............", "............", "............",
                                         "............", "............"};

}  // namespace

TEST_F(LevelCourseTest, FourTurnsReachTheGoalAndEachCountsOneMove) {
  LevelManager* level = Play(LevelJson(kRing));
  ASSERT_NE(level, nullptr);
  EXPECT_NEAR(PlayerPosition().x, -2.5f, 0.02f);
  EXPECT_NEAR(PlayerPosition().y, 0.41f, 0.02f);

  // A swipe toward the gravity in force neither turns nor counts.
  Swipe(kDown);
  ASSERT_TRUE(UntilRest());
  EXPECT_EQ(level->CurrentLevelSession()->Moves(), 0);

  const struct {
    engine::Vector2 swipe;
    int gravity;
    engine::Vector2 rest;  // the player's cell after the fall (lower-left corner)
  } turns[] = {{kRight, 1, {2, 0}}, {kUp, 2, {2, 5}}, {kLeft, 3, {-3, 5}}};
  for (const auto& turn : turns) {
    Swipe(turn.swipe);
    ASSERT_TRUE(UntilRest()) << "gravity " << turn.gravity;
    EXPECT_EQ(level->gravity, turn.gravity);
    EXPECT_EQ(std::floor(PlayerPosition().x), turn.rest.x);
    EXPECT_EQ(std::floor(PlayerPosition().y), turn.rest.y);
  }
  EXPECT_EQ(level->CurrentLevelSession()->Moves(), 3);
  Swipe(kDown);
  ASSERT_TRUE(RunUntil([] { return Manager()->IsInState<gameplay::LevelCompleteState>(); }));
  EXPECT_EQ(level->CurrentLevelSession()->Moves(), 4);
  EXPECT_EQ(level->CurrentLevelSession()->GetStarRating(), 3);  // level 1-0 gives four stars for two moves
  EXPECT_TRUE(level->firstCompletion);                          // the collectible was taken on the way
  EXPECT_GT(level->CurrentLevelSession()->ElapsedTime(), 0);
  // The celebration plays out, then time stops for the complete panel.
  ASSERT_TRUE(RunUntil([] { return !Manager()->levelCompleted; }));
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(LevelCourseTest, PausingInMidFallResumesTheFall) {
  LevelManager* level = Play(LevelJson(kRing));
  ASSERT_NE(level, nullptr);
  Swipe(kRight);
  ASSERT_TRUE(RunUntil([] { return Player()->Body()->position().x > -1; }));
  ASSERT_TRUE(level->IsInState<gameplay::FallingState>());
  Press(GameEvent::PausePressed);
  EXPECT_TRUE(level->IsInState<gameplay::PauseMenuState>());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  engine::Vector2 held = PlayerPosition();
  Wait(0.5);
  EXPECT_TRUE(PlayerPosition() == held);  // nothing moves while paused

  Press(GameEvent::PausePressed);
  EXPECT_TRUE(level->IsInState<gameplay::FallingState>());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  ASSERT_TRUE(UntilRest());
  EXPECT_EQ(std::floor(PlayerPosition().x), 2);
  EXPECT_EQ(level->CurrentLevelSession()->Moves(), 1);
}

TEST_F(LevelCourseTest, RestartBuildsTheLevelAgainFromItsStart) {
  LevelManager* level = Play(LevelJson(kRing));
  ASSERT_NE(level, nullptr);
  Swipe(kRight);
  ASSERT_TRUE(UntilRest());
  Press(GameEvent::RestartPressed);
  ASSERT_TRUE(
      RunUntil([level] { return Manager() != level && Manager() && Manager()->IsInState<gameplay::PlayingState>(); }));
  EXPECT_EQ(Manager()->gravity, 0);
  EXPECT_EQ(Manager()->CurrentLevelSession()->Moves(), 0);
  EXPECT_NEAR(PlayerPosition().x, -2.5f, 0.02f);
}

TEST_F(LevelCourseTest, WalkingOffALedgeFallsAndLeavingTheLevelKills) {
  LevelManager* level = Play(LevelJson(kOpenFloor));
  ASSERT_NE(level, nullptr);
  Walk(kRight, 3);
  // The player walks off the floor's end, falls out of the level and dies there.
  ASSERT_TRUE(RunUntil([] { return Manager()->IsInState<gameplay::LevelFailedState>(); }));
  EXPECT_FALSE(level->hazardDeath);
  EXPECT_EQ(level->killerName, "out of bounds");
  EXPECT_EQ(foundation::GameManager::Instance()->deathCount > 0, true);
  // The retry is taken only once the death has played out.
  Press(GameEvent::ContinuePressed);
  EXPECT_TRUE(Manager() == level);
  ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 0; }));
  Press(GameEvent::ContinuePressed);
  ASSERT_TRUE(
      RunUntil([level] { return Manager() != level && Manager() && Manager()->IsInState<gameplay::PlayingState>(); }));
}

TEST_F(LevelCourseTest, AQuickSwipeAtALedgeTurnsWithoutSteppingOff) {
  // The stroke lasts longer than the drag delay; read as a walk, it would drop the player off the
  // shelf before its release, and the fall would drop the turn.
  const struct {
    const char* name;
    engine::Vector2 move;
    int gravity;
  } swipes[] = {{"left", {-432, 0}, 3}, {"up with a little drift to the left", {-20, 576}, 2}};
  for (const auto& swipe : swipes) {
    SCOPED_TRACE(swipe.name);
    LevelManager* level = Play(LevelJson(kShelf));
    ASSERT_NE(level, nullptr);
    // Walk left and let go once the player has stopped where the shelf ends.
    const engine::Vector2 start(540, 860);
    engine::InputBackend::FingerDown(1, start);
    Frame();
    for (int i = 1; i <= 120 && !Player()->stoppedAtLedge; ++i) {
      engine::InputBackend::FingerMove(1, engine::Vector2::Lerp(start, start + kLeft * 130, std::min(i / 15.0f, 1.0f)));
      Frame();
    }
    engine::InputBackend::FingerUp(1, start + kLeft * 130);
    Frame();
    ASSERT_TRUE(UntilRest());
    ASSERT_NEAR(PlayerPosition().x, 0, 0.02f);
    ASSERT_NEAR(PlayerPosition().y, 1.41f, 0.02f);
    Stroke(start, start + swipe.move, 9, 0);
    EXPECT_EQ(level->gravity, swipe.gravity);
    EXPECT_EQ(level->CurrentLevelSession()->Moves(), 1);
    ASSERT_TRUE(UntilRest());
    EXPECT_GT(PlayerPosition().y, 1) << "the player stepped off the shelf";
  }
}
