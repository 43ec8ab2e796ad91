// The level manager: one per scene, the tutorial kind of each level, the physics gravity along the
// current direction, the ready handshake and the level overlay.
#include "gameplay/level/level_manager.h"

#include <gtest/gtest.h>

#include "engine/physics2d/physics_2d.h"
#include "gameplay/level_scene_fixture.h"
#include "gameplay/states/intro_state.h"
#include "gameplay/states/level_loading_state.h"

using gameplay::LevelManager;

TEST(LevelManagerTest, TutorialKindsBelongToWorldZerosFirstLevels) {
  const struct {
    int world, level, kind;
  } rows[] = {{0, 0, 1}, {0, 1, 2}, {0, 2, 3},  {0, 3, 0}, {0, 4, 4},
              {0, 5, 5}, {0, 6, 0}, {0, -1, 0}, {1, 0, 0}, {4, 2, 0}};
  for (const auto& r : rows)
    EXPECT_EQ(LevelManager::TutorialKindFor(r.world, r.level), r.kind) << r.world << "-" << r.level;
}

class LevelManagerSceneTest : public gameplay::testing::LevelSceneTest {};

TEST_F(LevelManagerSceneTest, OneManagerAScenePhysicsGravityAndTheReadyHandshake) {
  const std::string second = R"({"name": "Second", "components": {"LevelManager": {"levelRoot": "/LevelRoot"}}})";
  content.Write("scenes/gameplay.json", Scene(second));
  content.Write("resources/levels/1-0.json", EmptyLevel());
  foundation::GameManager* game = Boot();
  ASSERT_NE(game, nullptr);
  game->SelectWorldAndLevel(1, 0);
  game->SetLevelOverlayEnabled(0);
  engine::SceneManager::LoadScene(foundation::GameManager::GameplaySceneIndex());
  Frames(2);
  LevelManager* manager = LevelManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject().name(), "Level");
  EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);  // the later one destroyed its own object
  EXPECT_TRUE(manager->IsInState<gameplay::LevelLoadingState>());

  // The builder is ready, the arrows are not: the level waits, however long.
  RunUntil([manager] { return manager->builderReady; });
  Frames(30);
  EXPECT_TRUE(manager->IsInState<gameplay::LevelLoadingState>());
  manager->arrowsReady = true;
  ASSERT_TRUE(RunUntil([manager] { return !manager->IsInState<gameplay::LevelLoadingState>(); }));
  EXPECT_FALSE(manager->builderReady);
  EXPECT_FALSE(manager->arrowsReady);
  EXPECT_FALSE(manager->overlayObject->activeSelf());  // the option is off

  manager->gravity = 1;
  Frames(1);
  EXPECT_TRUE(engine::Physics2D::gravity() == engine::Vector2(5.5f, 0));
  manager->gravity = 7;
  Frames(1);
  EXPECT_TRUE(engine::Physics2D::gravity() == engine::Vector2(5.5f, 0));
  EXPECT_EQ(manager->GetLevelName(), game->LevelNameTable()[1].levels[0].name);
  manager->level = 99;
  EXPECT_EQ(manager->GetLevelName(), "?");
}
