// A level built through the real gameplay scene: the start gravity and the lift, and a missing or
// broken level file, which sends the player back to the level selection instead of leaving the
// loading overlay up.
#include <gtest/gtest.h>

#include "building_fixture.h"
#include "engine/core/time.h"
#include "foundation/boot_fixture.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/flow/scene_loader.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"

namespace gameplay::testing {
namespace {

using fallwise::testing::ExpectLog;
using foundation::GameManager;

// Each test writes its level file into the content folder, then calls EnterLevel, which boots the
// game, records the choice and loads the gameplay scene. Frames then lets the load run on, and the
// results are read from the live LevelManager or overlay.
class LevelStartTest : public foundation::testing::BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    engine::RegisterEngineTypes();
    RegisterGameplayTypes();
    WriteBuildingContent(content);
    // The position in "scenes" is the build index, so select.json (2) and gameplay.json (4) must
    // stay where GameManager's scene indices expect them.
    content.Write("settings/project.json", R"({"layers": {"Default": 0, "Ground": 8},
        "tags": ["MainCamera", "Player", "LevelDevice", "Filler"],
        "scenes": ["scenes/boot.json", "scenes/title.json", "scenes/select.json", "scenes/menu.json",
                   "scenes/gameplay.json"]})");
    content.Write("scenes/boot.json", R"({"objects": [{"name": "Game", "components": {"GameManager": {}}},
        {"name": "Overlay", "components": {"LoadingOverlay": {}},
         "children": [{"name": "Cover", "children": [{"name": "Caption", "components": {"Text": {}}}]}]}]})");
    content.Write("scenes/select.json", R"({"objects": [{"name": "Select"}]})");
    content.Write("scenes/menu.json", R"({"objects": [{"name": "Menu"}]})");
    content.Write("scenes/gameplay.json", R"({"objects": [
        {"name": "Bus", "components": {"GameEventBus": {}}},
        {"name": "Manager", "components": {"LevelManager": {"levelRoot": "/LevelRoot"}, "LevelSession": {},
                       "LevelLoadingState": {"levelManager": "/Manager"}}},
        {"name": "LevelRoot",
         "components": {"LevelBuilder": {"fillerPrefab": "prefab:gameplay/filler", "cellHolderPrefab": "prefab:gameplay/cell_holder"}},
         "children": [{"name": "Tiles"}, {"name": "Devices"}, {"name": "TaggedDevices"}, {"name": "Overlay"}]}]})");
    engine::Content::SetRoot(content.root());
  }

  /// Boots, then enters world 0's level from the title as the selection would.
  void EnterLevel(int level) {
    GameManager* game = Boot();
    // A failed ASSERT leaves this helper, not the calling test, which then goes on without a
    // loaded level.
    ASSERT_TRUE(game);
    // The choice must be stored before the scene loads, because it decides which file is read:
    // world 0, level 4 gives levels/0-4.json.
    game->SelectWorldAndLevel(0, level);
    foundation::SceneLoader::LoadLevel(GameManager::GameplaySceneIndex());
  }

  // Rows {"ab", "cd"} with gravity "down" give {"gravity": "down", "map": ["ab","cd"]}. Nothing is
  // escaped, so neither argument may hold a quote or a backslash.
  static std::string LevelFile(const std::vector<std::string>& map, const std::string& gravity) {
    std::string text = R"({"gravity": ")" + gravity + R"(", "map": [)";
    for (size_t i = 0; i < map.size(); ++i) text += (i ? ",\"" : "\"") + map[i] + "\"";
    return text + "]}";
  }
};

TEST_F(LevelStartTest, TheLevelStartsInItsGravityAndStandsTwoUnitsUp) {
  std::vector<std::string> map(17, "............");
  // Row 8 is the middle of 17. Its walls stand apart in columns 2 and 9, so they become two
  // separate tiles.
  map[8] = "..#P....G#..";
  content.Write("resources/levels/0-4.json", LevelFile(map, "left"));
  EnterLevel(4);
  Frames(6);
  ASSERT_EQ(ActiveBuildIndex(), GameManager::GameplaySceneIndex());
  LevelManager* manager = LevelManager::Instance();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->gravity, GravityDirection::kLeft);
  EXPECT_TRUE(manager->builderReady);  // the level start now waits for the hint arrows
  EXPECT_TRUE(manager->levelBuilder->transform().position().Equals(LevelBuilder::kLevelOffset));
  ASSERT_EQ(manager->levelBuilder->tileContainer->childCount(), 2);
  // Column 2 of 12 lies at x = 2 - 6 = -4. The middle row lies at y = 0 before the lift, hence y =
  // 2 here.
  EXPECT_TRUE(manager->levelBuilder->tileContainer->GetChild(0).position().Equals(engine::Vector3(-4, 2, 0)));
  // The start stands upright under gravity left: it faces right.
  engine::GameObject* start = engine::GameObject::Find("Start(Clone)");
  ASSERT_TRUE(start);
  // A turn of 270 degrees about z takes the up vector (0, 1) to (1, 0).
  EXPECT_NEAR(start->transform().eulerAngles().z, 270, 1e-4f);
}

TEST_F(LevelStartTest, AMissingOrBrokenLevelGoesBackToTheSelection) {
  std::vector<std::string> broken(17, "............");
  // Four characters instead of 12, which gives the row number and the count in the expected
  // message. Level 5 has no file at all.
  broken[3] = "..#P";
  content.Write("resources/levels/0-6.json", LevelFile(broken, "down"));
  struct Case {
    int level;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {5, {"no readable level at resources/levels/0-5.json for world 0, level 5; back to the level selection"}},
      {6, {"levels/0-6.json: map row 3: 4 characters, a row has 12", "no readable level at resources/levels/0-6.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The expectations are held by pointer so that they outlive the loop that makes them. They
    // must exist before EnterLevel, as the messages are logged during the load.
    std::vector<std::unique_ptr<ExpectLog>> expected;
    for (const std::string& m : c.messages) expected.push_back(std::make_unique<ExpectLog>(m));
    EnterLevel(c.level);
    Frames(8);
    EXPECT_EQ(ActiveBuildIndex(), GameManager::LevelSelectSceneIndex());
    ASSERT_TRUE(foundation::LoadingOverlay::Instance());
    EXPECT_FALSE(foundation::LoadingOverlay::Instance()->visible());
    EXPECT_FALSE(foundation::LoadingOverlay::Instance()->held());
    // A time scale other than 1 would leave the selection scene slowed or frozen after the failed
    // load.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Ends the expectations before the shutdown, so they cover the boot, the load and the way back
    // but not Quit. The next case boots afresh.
    expected.clear();
    Quit();
  }
}

}  // namespace
}  // namespace gameplay::testing
