// The ends of an attempt through the real game: the end panels' buttons, the request to go on, a
// landing wait that a pause carries past the landed state, and the saves on pause and death.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/data_folder.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/flow/game_flow_util.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/landed_state.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/pause_menu_state.h"
#include "levels/level_fixture.h"

using foundation::GameEvent;
using gameplay::LevelManager;

namespace {

class LevelEndTest : public levels::testing::LevelTest {
 protected:
  /// Until a level manager other than `before` has started.
  bool UntilNewLevel(const engine::Ref<LevelManager>& before) {
    return RunUntil(
        [&before] { return Manager() && engine::Ref<LevelManager>(Manager()) != before && Manager()->CurrentState(); });
  }
  /// Until the level is won and the complete panel may take its buttons.
  bool UntilWon() {
    return RunUntil([] { return Manager()->IsInState<gameplay::LevelCompleteState>() && !Manager()->levelCompleted; });
  }
  /// Until the death has played out and the failure panel is open.
  bool UntilLost() {
    return RunUntil(
        [] { return Manager()->IsInState<gameplay::LevelFailedState>() && engine::Time::timeScale() == 0; });
  }
};

/// The goal two cells left of the start, and the floor's end two cells right: walking left wins,
/// walking right takes the collectible and falls out of the level.
const std::vector<std::string> kShortWalk = {
    "............", "............", "............", "............", "............", "............",
    "............", "............", "..#.........", "..#.........", "..#G.P.*....", "..######....",
    "............", "............", "............", "............", "............"};

/// A box to turn about in: right and then up each take a fall of a few cells.
const std::vector<std::string> kBox = {"............", "............", "............", "............", "..#######...",
                                       "..#G....#...", "..#.....#...", "..#.....#...", "..#.....#...", "..#.....#...",
                                       "..#P....#...", "..#######...", "............", "............", "............",
                                       "............", "............"};

}  // namespace

TEST_F(LevelEndTest, TheReplayButtonOfEitherEndPanelPlaysTheLevelAgain) {
  const struct {
    const char* name;
    engine::Vector2 walk;
    bool won;
  } ends[] = {{"won", kLeft, true}, {"lost", kRight, false}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    LevelManager* level = Play(LevelJson(kShortWalk));
    ASSERT_NE(level, nullptr);
    Walk(end.walk, 1.5);
    ASSERT_TRUE(end.won ? UntilWon() : UntilLost());
    const engine::Ref<LevelManager> ended(level);
    Press(GameEvent::RestartPressed);
    ASSERT_TRUE(UntilNewLevel(ended));
    ASSERT_TRUE(RunUntil([] { return Manager()->IsInState<gameplay::PlayingState>(); }));
    EXPECT_EQ(Manager()->world, 1);
    EXPECT_EQ(Manager()->level, 0);
    EXPECT_EQ(Manager()->CurrentLevelSession()->Moves(), 0);
    EXPECT_NEAR(PlayerPosition().x, -0.5f, 0.02f);
    // The collectible's sprite is held once by the level and once by the theme catalogue, which keeps it for the
    // replay, however often the level is replayed.
    ASSERT_TRUE(RunUntil([] { return Manager()->GoalSprite() != nullptr; }));
    EXPECT_EQ(foundation::AssetLoader::HeldCount(Manager()->GoalSprite()), 2);
  }
  const engine::ObjectHandle goal = Manager()->GoalSprite()->handle();
  engine::Ref<gameplay::LevelManager>(Manager())->StartCoroutine(
      foundation::GameFlowUtil::WaitForClipThenLoadScene(nullptr, foundation::GameManager::LevelSelectSceneIndex()));
  ASSERT_TRUE(RunUntil([] { return Manager() == nullptr; }));
  EXPECT_EQ(foundation::AssetLoader::HeldCount(goal), 0) << "leaving the level hands the sprite back";
}

TEST_F(LevelEndTest, OnlyTheFirstRequestToGoOnActs) {
  // The next level plays the same map.
  StandIn("levels/1-1", files.Path() / "next-level.json");
  std::ofstream(files.Path() / "next-level.json") << LevelJson(kShortWalk);
  LevelManager* level = Play(LevelJson(kShortWalk));
  ASSERT_NE(level, nullptr);
  Walk(kLeft, 1.5);
  ASSERT_TRUE(UntilWon());
  const engine::Ref<LevelManager> won(level);
  // A second press of the panel's button, before the click has played out.
  Press(GameEvent::NextLevelRequested);
  Press(GameEvent::NextLevelRequested);
  EXPECT_EQ(foundation::GameManager::Instance()->currentLevel, 1);
  ASSERT_TRUE(UntilNewLevel(won));
  EXPECT_EQ(Manager()->world, 1);
  EXPECT_EQ(Manager()->level, 1);
}

TEST_F(LevelEndTest, ALandingWaitThatAPauseCarriesOnNeverForcesPlay) {
  // The pause leaves the landed state's wait running; it ends in whatever state follows the resume.
  const struct {
    const char* name;
    GameEvent after;  ///< What happens once play has resumed.
    bool (*stays)();  ///< The state the level must stay in past the wait's end.
  } cases[] = {
      {"turn", GameEvent::GravityUpRequested, [] { return Manager()->IsInState<gameplay::FallingState>(); }},
      {"death", GameEvent::PlayerKilled, [] { return Manager()->IsInState<gameplay::LevelFailedState>(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelManager* level = Play(LevelJson(kBox));
    ASSERT_NE(level, nullptr);
    Swipe(kRight);
    ASSERT_TRUE(RunUntil([] { return Manager()->IsInState<gameplay::LandedState>(); }));
    ASSERT_GT(level->WaitTime(), 0.2f);
    Press(GameEvent::PausePressed);
    ASSERT_TRUE(level->IsInState<gameplay::PauseMenuState>());
    Press(GameEvent::PausePressed);
    ASSERT_TRUE(level->IsInState<gameplay::PlayingState>());
    // Once swipes count again, well within the wait; raised as a swipe or a killer would.
    Wait(0.05);
    ASSERT_FALSE(level->resumingFromPause);
    Press(c.after);
    ASSERT_TRUE(c.stays());
    ASSERT_GT(Player()->DeathTime(), level->WaitTime());
    bool stayed = true;
    for (int i = 0; i < static_cast<int>((level->WaitTime() + 0.1) / kFrame); ++i) {
      Frame();
      stayed = stayed && c.stays();
    }
    EXPECT_TRUE(stayed);
  }
}

TEST_F(LevelEndTest, APauseAndADeathEachWriteTheProgress) {
  const std::filesystem::path save = engine::DataFolder::Path() / std::string(foundation::GameManager::kSaveFileName);
  LevelManager* level = Play(LevelJson(kShortWalk));
  ASSERT_NE(level, nullptr);
  std::filesystem::remove(save);
  Press(GameEvent::PausePressed);
  EXPECT_TRUE(std::filesystem::exists(save));
  Press(GameEvent::PausePressed);
  Wait(0.1);  // touches count again
  std::filesystem::remove(save);
  Walk(kRight, 1.5);
  ASSERT_TRUE(RunUntil([] { return Manager()->IsInState<gameplay::LevelFailedState>(); }));
  EXPECT_TRUE(std::filesystem::exists(save));
}
