// The selection's keyed sprites: every holder loads each once and hands it back once, at the latest when it is
// destroyed, also when the scene is left or a page is dropped while a load is still on its way; and the world
// backgrounds are filed under their own worlds whatever world is shown while they load.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/events/game_event_bus.h"
#include "screens/results/level_result_panel.h"
#include "screens/selection/level_grid_panel.h"
#include "screens/selection/level_list_panel.h"
#include "screens/selection/level_panel_controller.h"
#include "screens/selection/level_panel_header.h"
#include "screens/selection/selection_names.h"
#include "screens/selection/world_button.h"
#include "screens/title/menu_screen_root.h"
#include "selection_fixture.h"

namespace screens::testing {
namespace {

using foundation::AssetLoader;

class SelectionSpritesTest : public SelectionTest {
 protected:
  static LevelListPanel& Panel() { return *Object("Canvas/LevelPanel").GetComponent<LevelListPanel>(); }
  static std::string BackgroundKey(int world) {
    return std::string(selection::kBackgroundPrefix) + Game().LevelCatalog().GetWorldKey(world);
  }
  /// How many loads of the key's asset are held now, counting none of its own: it loads the asset and hands it
  /// back. An asset that nothing holds any more is loaded afresh.
  int HeldByOthers(const std::string& key) {
    engine::Ref<engine::Sprite> probe;
    bool done = false;
    auto load = [](std::string k, engine::Ref<engine::Sprite>* out, bool* finished) -> engine::Task<> {
      *out = co_await AssetLoader::LoadAsync<engine::Sprite>(k);
      *finished = true;
    };
    (void)load(key, &probe, &done);
    RunUntil([&done] { return done; });
    const int held = AssetLoader::HeldCount(probe.Get()) - 1;
    AssetLoader::Release(probe);
    return held;
  }
  /// Leaves the selection for the title as its Back does and runs until the title is up.
  void LeaveForTheTitle() {
    Screen()->Back();
    ASSERT_TRUE(RunUntil([this] { return ActiveBuildIndex() == GameManager::TitleSceneIndex(); }));
    Frames(2);
  }
};

TEST_F(SelectionSpritesTest, EveryHolderHoldsEachSpriteOnceAndHandsItBackOnce) {
  BootGame();
  FinishUpTo(1, 8);
  Game().SetResumePoint(1, 2);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(RunUntil([screen] { return screen->WorldBackgrounds().size() == 5; }));
  screen->OpenLevel(2);
  ASSERT_TRUE(RunUntil([] { return Object("Canvas/LevelPanel").activeSelf(); }));
  Seconds(1);  // the other pages' pictures are in too

  // One load of each world's background, the first one's too, which the list took over; the world list's
  // buttons show the same sprites, each holding a load of its own.
  std::vector<int> buttonsShowing(5, 0);
  for (const WorldButton* button : engine::FindObjectsOfType<WorldButton>()) ++buttonsShowing[button->World()];
  for (int w = 0; w < 5; ++w) {
    EXPECT_EQ(screen->WorldBackgrounds()[w]->name(), "world_" + Game().LevelCatalog().GetWorldKey(w));
    EXPECT_EQ(AssetLoader::HeldCount(screen->WorldBackgrounds()[w].Get()), 1 + buttonsShowing[w]) << w;
  }
  // The star: one load for every level button of every grid, the hidden ones too.
  std::vector<LevelPanelController*> buttons;
  for (const auto& grid : screen->levelGrids) {
    for (const auto& b : grid->MainControllers()) buttons.push_back(b.Get());
    for (const auto& b : grid->extraControllers) buttons.push_back(b.Get());
  }
  ASSERT_EQ(buttons.size(), 48u);
  engine::Ref<engine::Sprite> star = buttons.front()->starSprite;
  ASSERT_TRUE(star);
  EXPECT_EQ(AssetLoader::HeldCount(star.Get()), 48);
  // The collectible's mark: one load for each done level of the grids, none for the others.
  int done = 0;
  engine::Ref<engine::Sprite> mark;
  for (LevelPanelController* b : buttons) {
    if (!b->rewardSprite) continue;
    ++done;
    mark = b->rewardSprite;
  }
  EXPECT_EQ(done, 16);
  EXPECT_EQ(AssetLoader::HeldCount(mark.Get()), 16);
  // A picture for every page.
  std::vector<engine::ObjectHandle> pictures;
  for (int i = 0; i < Panel().content->childCount(); ++i) {
    engine::Ref<engine::Sprite> picture = Panel().content->GetChild(i).GetComponent<LevelPanelHeader>()->pictureSprite;
    ASSERT_TRUE(picture) << i;
    EXPECT_EQ(AssetLoader::HeldCount(picture.Get()), 1) << i;
    pictures.push_back(picture.handle());
  }
  EXPECT_EQ(pictures.size(), 8u);

  LeaveForTheTitle();
  for (int w = 0; w < 5; ++w) EXPECT_EQ(HeldByOthers(BackgroundKey(w)), 0) << w;
  EXPECT_EQ(HeldByOthers(std::string(selection::kStarKey)), 0);
  EXPECT_EQ(HeldByOthers(std::string(selection::kRewardKey)), 0);
  for (engine::ObjectHandle picture : pictures) EXPECT_EQ(AssetLoader::HeldCount(picture), 0);
  EXPECT_EQ(HeldByOthers("screens/selection/levels/1-2"), 0);
}

TEST_F(SelectionSpritesTest, LeavingWhileTheBackgroundsLoadHandsBackWhatArrivesLater) {
  BootGame();
  FinishUpTo(3, 0);
  Game().SetResumePoint(2, 0);
  StartSelection();
  ASSERT_TRUE(RunUntil([this] { return NewScreen() && !NewScreen()->initialising; }));
  ChapterSelectScreen* screen = Screen();
  ASSERT_LT(screen->WorldBackgrounds().size(), 5u) << "the list is still on its way";
  // Left at once, as the menus leave once their click has played.
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::SceneLeaving);
  foundation::SceneLoader::LoadLevel(GameManager::TitleSceneIndex());
  ASSERT_TRUE(RunUntil([this] { return ActiveBuildIndex() == GameManager::TitleSceneIndex(); }));
  Seconds(1);
  for (int w = 0; w < 5; ++w) EXPECT_EQ(HeldByOthers(BackgroundKey(w)), 0) << w;
}

TEST_F(SelectionSpritesTest, PagesDroppedWhileTheirPicturesLoadHandThemBack) {
  BootGame();
  FinishUpTo(1, 4);
  Game().SetResumePoint(1, 1);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  screen->OpenLevel(1);
  screen->ShowPage(0);  // the pages the panel was loading are gone at the end of this frame
  Seconds(1);
  for (int l = 0; l < 5; ++l) EXPECT_EQ(HeldByOthers("screens/selection/levels/1-" + std::to_string(l)), 0) << l;
  LeaveForTheTitle();
}

TEST_F(SelectionSpritesTest, TheBackgroundsAreFiledUnderTheirOwnWorldsWhileThePlayerChangesWorld) {
  BootGame();
  FinishUpTo(3, 0);
  Game().SetResumePoint(3, 0);
  StartSelection();
  ASSERT_TRUE(RunUntil([this] { return NewScreen() && !NewScreen()->initialising; }));
  ChapterSelectScreen* screen = Screen();
  ASSERT_LT(screen->WorldBackgrounds().size(), 2u);
  // While world 0's background is on its way, the player turns to world 1 and then to world 2.
  screen->ShowPage(1);
  EXPECT_EQ(screen->BackgroundImage()->sprite()->name(), "world_" + Game().LevelCatalog().GetWorldKey(3))
      << "a world whose background is not in yet keeps the one shown";
  ASSERT_TRUE(RunUntil([screen] { return screen->WorldBackgrounds().size() >= 2; }));
  screen->ShowPage(2);
  ASSERT_TRUE(RunUntil([screen] { return screen->WorldBackgrounds().size() == 5; }));
  for (int w = 0; w < 5; ++w)
    EXPECT_EQ(screen->WorldBackgrounds()[w]->name(), "world_" + Game().LevelCatalog().GetWorldKey(w)) << w;
  screen->ShowPage(1);
  EXPECT_EQ(screen->BackgroundImage()->sprite()->name(), "world_" + Game().LevelCatalog().GetWorldKey(1));
  LeaveForTheTitle();
  for (int w = 0; w < 5; ++w) EXPECT_EQ(HeldByOthers(BackgroundKey(w)), 0) << w;
}

TEST_F(SelectionSpritesTest, LevelPagesShowTheirStarsWhicheverLoadComesFirst) {
  BootGame();
  FinishUpTo(1, 3, 2);
  Game().SetResumePoint(1, 0);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  auto starsShown = [] {
    for (int i = 0; i < Panel().content->childCount(); ++i) {
      const LevelResultPanel& result =
          *Panel().content->GetChild(i).Find(selection::kResultChild)->GetComponent<LevelResultPanel>();
      for (const auto& star : result.starImages)
        if (!star || !star->sprite()) return false;
    }
    return Panel().content->childCount() > 0;
  };
  // The pages made as the screen starts, before or after the menu root's star came in.
  screen->OpenLevel(0);
  ASSERT_TRUE(RunUntil([] { return Object("Canvas/LevelPanel").activeSelf(); }));
  Frames(2);
  EXPECT_TRUE(starsShown());
  // Pages made long after it.
  ASSERT_TRUE(MenuScreenRoot::Instance() && MenuScreenRoot::Instance()->SecondSprite());
  Panel().Close();
  screen->ShowPage(0);
  screen->OpenLevel(0);
  ASSERT_TRUE(RunUntil([] { return Object("Canvas/LevelPanel").activeSelf(); }));
  Frames(2);
  EXPECT_TRUE(starsShown());
  const LevelResultPanel& first =
      *Panel().content->GetChild(0).Find(selection::kResultChild)->GetComponent<LevelResultPanel>();
  EXPECT_EQ(first.ShownStars(), 2);
}

}  // namespace
}  // namespace screens::testing
