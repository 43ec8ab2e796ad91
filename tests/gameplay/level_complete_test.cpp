// What winning a level does to progress and where going on leads, on the game's own catalogue:
// worlds 0 to 4, world 0 with eight main levels, the others with eight main and two extra levels.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "engine/services/analytics.h"
#include "engine/services/data_folder.h"
#include "engine/services/player_prefs.h"
#include "foundation/save/save_data.h"
#include "gameplay/level/level_session.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/playing_state.h"
#include "level_scene_fixture.h"

namespace gameplay::testing {
namespace {

using foundation::GameEvent;
using foundation::GameManager;

class LevelCompleteTest : public LevelSceneTest {
 protected:
  /// Plays world `w`, level `l` up to the goal.
  LevelManager* Win(int w, int l) {
    LevelManager* manager = OpenLevel(Scene(StartDevice(-3, 6)), w, l);
    if (!manager || !RunUntil([&] { return manager->IsInState<PlayingState>(); }, 120)) return nullptr;
    foundation::GameEventBus::TriggerEvent(GameEvent::GoalReached);
    return manager->IsInState<LevelCompleteState>() ? manager : nullptr;
  }
  /// How many all-worlds events the analytics file holds.
  static int AllWorldsEvents() {
    engine::Analytics::Flush();
    std::ifstream file(engine::DataFolder::Path() / std::string(engine::Analytics::kFileName));
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str(), name = "\"" + std::string(LevelCompleteState::kAllWorldsEvent) + "\"";
    int count = 0;
    for (size_t at = all.find(name); at != std::string::npos; at = all.find(name, at + 1)) ++count;
    return count;
  }
};

TEST_F(LevelCompleteTest, WinningUnlocksWhatFollowsAndGoingOnLeadsThere) {
  const struct {
    const char* name;
    int world, level;
    std::vector<std::pair<int, int>> unlocked;  ///< What the win opens.
    std::pair<int, int> stillLocked;            ///< A level the win leaves shut.
    std::pair<int, int> resume;                 ///< The resume point after the win.
    bool allWorlds;
    int scene;                  ///< Where going on leads.
    std::pair<int, int> going;  ///< The world and level chosen there.
  } cases[] = {
      {"a world's last main level",
       2,
       7,
       {{2, 8}, {2, 9}, {3, 0}},
       {3, 1},
       {2, 7},
       false,
       GameManager::LevelSelectSceneIndex(),
       {3, 0}},
      {"the last world's last main level",
       4,
       7,
       {{4, 8}, {4, 9}},
       {3, 1},
       {4, 7},
       true,
       GameManager::LevelSelectSceneIndex(),
       {4, 7}},
      {"an extra level", 3, 8, {}, {3, 9}, {3, 8}, false, GameManager::LevelSelectSceneIndex(), {3, 8}},
      {"a main level", 2, 3, {{2, 4}}, {2, 5}, {2, 4}, false, GameManager::GameplaySceneIndex(), {2, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int eventsBefore = AllWorldsEvents();
    LevelManager* manager = Win(c.world, c.level);
    ASSERT_NE(manager, nullptr);
    GameManager* game = GameManager::Instance();
    EXPECT_TRUE(manager->levelCompleted);
    for (const auto& [w, l] : c.unlocked) EXPECT_TRUE(game->ProgressQueries().IsLevelUnlocked(w, l)) << w << "-" << l;
    EXPECT_FALSE(game->ProgressQueries().IsLevelUnlocked(c.stillLocked.first, c.stillLocked.second));
    EXPECT_EQ(std::pair(game->ResumeWorld(), game->ResumeLevel()), c.resume);
    EXPECT_EQ(manager->AllWorldsFinished(), c.allWorlds);
    EXPECT_EQ(AllWorldsEvents() - eventsBefore, c.allWorlds ? 1 : 0);
    EXPECT_FALSE(game->firstMarkerPending);

    game->levelIntroShown = game->introZoomSeen = true;
    const engine::Ref<LevelManager> won(manager);
    content.Write("resources/levels/" + std::to_string(c.going.first) + "-" + std::to_string(c.going.second) + ".json",
                  EmptyLevel());
    foundation::GameEventBus::TriggerEvent(GameEvent::NextLevelRequested);
    EXPECT_FALSE(game->levelIntroShown);
    EXPECT_FALSE(game->introZoomSeen);
    EXPECT_EQ(std::pair(game->currentWorld, game->currentLevel), c.going);
    // (Going on to a level leaves a scene loading, so that case comes last.)
    EXPECT_TRUE(RunUntil(
        [&] {
          LevelManager* next = LevelManager::Instance();
          return ActiveBuildIndex() == c.scene && (!next || (won != next && next->CurrentState()));
        },
        120));
    if (c.scene == GameManager::GameplaySceneIndex()) {
      EXPECT_EQ(LevelManager::Instance()->level, c.going.second);
    }
  }
}

// The win is on disk the moment the goal is reached, before any panel shows it: a game closed then keeps it.
TEST_F(LevelCompleteTest, AWinIsSavedAtTheGoal) {
  LevelManager* manager = OpenLevel(Scene(StartDevice(-3, 6)), 2, 7);
  ASSERT_TRUE(manager && RunUntil([&] { return manager->IsInState<PlayingState>(); }, 120));
  manager->levelSession->AddMoves(3);
  manager->firstCompletion = true;  // the collectible was taken
  foundation::GameEventBus::TriggerEvent(GameEvent::GoalReached);
  ASSERT_TRUE(manager->IsInState<LevelCompleteState>());

  std::ifstream file(engine::DataFolder::Path() / std::string(GameManager::kSaveFileName), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string error;
  const std::optional<foundation::SaveData> save = foundation::SaveFormat::Decode(bytes, error);
  ASSERT_TRUE(save) << error;
  auto record = [&](int level) {
    for (const auto& [key, value] : save->progress)
      if (key.world == 2 && key.level == level) return value;
    return foundation::LevelRecord{};
  };
  EXPECT_TRUE(record(7).completed);
  EXPECT_EQ(record(7).bestMoves, 3);
  EXPECT_EQ(record(7).stars, manager->levelSession->GetStarRating());
  EXPECT_TRUE(record(foundation::LevelKey::kWorldEntry).completed);  // the world's last main level
}

TEST_F(LevelCompleteTest, TheFirstClearOfAMarkedLevelAsksForItsNotice) {
  // World 1's last main level marks the extra levels' notice, and going on stays in that world;
  // world 0's fifth level marks the paged menu's notice.
  {
    LevelManager* manager = Win(1, 7);
    ASSERT_NE(manager, nullptr);
    GameManager* game = GameManager::Instance();
    EXPECT_TRUE(game->firstMarkerPending);
    EXPECT_FALSE(game->secondMarkerPending);
    foundation::GameEventBus::TriggerEvent(GameEvent::NextLevelRequested);
    EXPECT_EQ(game->currentWorld, 1);
    EXPECT_EQ(game->currentLevel, 7);
  }
  {
    LevelManager* manager = Win(0, 4);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(GameManager::Instance()->secondMarkerPending);
  }
  // Once the notice has been shown, a later clear asks for nothing.
  engine::PlayerPrefs::SetInt(GameManager::SecondMarkerKey(), 1);
  GameManager::Instance()->secondMarkerPending = false;
  ASSERT_NE(Win(0, 4), nullptr);
  EXPECT_FALSE(GameManager::Instance()->secondMarkerPending);
}

}  // namespace
}  // namespace gameplay::testing
