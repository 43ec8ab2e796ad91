// The world and level selection on its real scene: the ways into it, where it opens, its counters, the back
// key and Play.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/level/level_session.h"
#include "screens/selection/level_grid_panel.h"
#include "screens/selection/level_list_panel.h"
#include "screens/selection/level_panel_header.h"
#include "screens/selection/rect_viewport_mapper.h"
#include "screens/selection/variant_toggle_button.h"
#include "screens/selection/world_list_pager.h"
#include "screens/selection/world_list_screen.h"
#include "selection_fixture.h"

namespace screens::testing {
namespace {

using foundation::LoadingOverlay;

class SelectionScreenTest : public SelectionTest {
 protected:
  static LevelListPanel& Panel() { return *Object("Canvas/LevelPanel").GetComponent<LevelListPanel>(); }
  static bool PanelOpen() { return Object("Canvas/LevelPanel").activeSelf(); }
  /// The vertical scroll position; the map does not scroll sideways.
  static float ScrollPosition() { return Screen()->scrollRect->normalizedPosition().y; }
  static float PositionOf(int level) {
    ChapterSelectScreen& screen = *Screen();
    LevelGridPanel& grid = *screen.levelGrids.at(static_cast<size_t>(screen.CurrentPage()));
    return screen.viewportMapper->GetNormalizedPosition(*grid.GetLevelButton(level, screen.VariantView())).y;
  }
  static std::string PageShown() {
    LevelListPanel& panel = Panel();
    return panel.content->GetChild(panel.pageSnap->GetCurrentPage()).gameObject().name();
  }
  static std::string Text(std::string_view path) { return Object(path).GetComponent<engine::ui::Text>()->text(); }
};

TEST_F(SelectionScreenTest, PlayFromTheTitleOpensTheResumeWorldScrolledToTheSelectedLevel) {
  BootGame();
  FinishUpTo(1, 6);
  Game().SetResumePoint(1, 6);
  Game().SelectWorldAndLevel(1, 6);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->CurrentPage(), 1);
  EXPECT_EQ(screen->CurrentLevel(), 6);
  for (int w = 0; w < 5; ++w) EXPECT_EQ(screen->levelGrids[w]->gameObject().activeSelf(), w == 1) << w;
  EXPECT_FALSE(PanelOpen());
  // Deep down the map, not at its top where the first level is, and the view stays there.
  EXPECT_FLOAT_EQ(PositionOf(0), 1);
  EXPECT_LT(PositionOf(6), 0.5f);
  EXPECT_FLOAT_EQ(ScrollPosition(), PositionOf(6));
  Seconds(1);
  EXPECT_FLOAT_EQ(ScrollPosition(), PositionOf(6));
  // Three stars on each of six levels, out of four on each of the seven open ones.
  EXPECT_EQ(Text("Canvas/WorldBar/Stars/Count"), "18/28");
  EXPECT_EQ(Text("Canvas/WorldBar/Levels/Count"), "6/7");
  EXPECT_FALSE(Object("Canvas/VariantToggle").activeSelf()) << "world 1's extra levels are still locked";
  EXPECT_TRUE(Object("Canvas/PagedMenuButton").activeSelf()) << "world 0's sixth level is open";
}

TEST_F(SelectionScreenTest, ContinueOpensThePanelOnTheResumeLevelAfterAShortWaitUnderTheOverlay) {
  BootGame();
  FinishUpTo(1, 4);
  Game().SetResumePoint(1, 3);
  Game().continueRequested = true;
  StartSelection();
  ASSERT_TRUE(RunUntil([this] { return NewScreen() && !NewScreen()->initialising; }));
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(LoadingOverlay::Instance()->visible()) << "the overlay stays up until the panel opens";
  ASSERT_TRUE(RunUntil([] { return Object("Canvas/LevelPanel").activeSelf(); }));
  EXPECT_FALSE(Game().continueRequested);
  ASSERT_TRUE(RunUntil([] { return !LoadingOverlay::Instance()->visible(); }));
  Seconds(0.5);
  EXPECT_EQ(PageShown(), "Page1-3");
  EXPECT_EQ(Screen()->CurrentLevel(), 3);
  EXPECT_EQ(Game().ResumeWorld(), 1);
  EXPECT_EQ(Game().ResumeLevel(), 3);
  EXPECT_FALSE(Screen()->VariantView());
}

TEST_F(SelectionScreenTest, ContinueOpensTheViewThatHoldsTheResumeLevelOrOnlyTheGridWhenItHasNoPage) {
  BootGame();
  FinishUpTo(1, 8);  // world 1's main levels done: its extra levels are open
  Game().SetResumePoint(1, 9);
  Game().continueRequested = true;
  StartSelection();
  ASSERT_TRUE(RunUntil([this] { return NewScreen() && Object("Canvas/LevelPanel").activeSelf(); }));
  Seconds(0.5);
  ChapterSelectScreen& screen = *Screen();
  EXPECT_TRUE(screen.VariantView());
  EXPECT_TRUE(Game().worldVariant);
  EXPECT_EQ(PageShown(), "Page1-9");
  EXPECT_TRUE(Object("Canvas/Screen/Pages/World1/Extra").activeSelf());
  EXPECT_FALSE(Object("Canvas/Screen/Pages/World1/Main").activeSelf());
}

TEST_F(SelectionScreenTest, ContinueToALockedLevelShowsOnlyItsGrid) {
  BootGame();
  FinishUpTo(1, 2);
  Game().SetResumePoint(1, 6);  // no page: the level is locked
  Game().continueRequested = true;
  StartSelection();
  ASSERT_TRUE(RunUntil([this] { return NewScreen() && !NewScreen()->initialising; }));
  ASSERT_TRUE(RunUntil([] { return !LoadingOverlay::Instance()->visible(); }));
  Seconds(0.5);
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(Screen()->VariantView());
  EXPECT_EQ(Screen()->CurrentPage(), 1);
  EXPECT_FALSE(Game().continueRequested);
}

TEST_F(SelectionScreenTest, CountersFollowTheView) {
  BootGame();
  FinishUpTo(1, 8, 4);
  Finish(1, 8, 2);
  Game().SetResumePoint(1, 0);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text("Canvas/WorldBar/Stars/Count"), "32/32");
  EXPECT_EQ(Text("Canvas/WorldBar/Levels/Count"), "8/8");
  ASSERT_TRUE(Object("Canvas/VariantToggle").activeSelf());
  Object("Canvas/VariantToggle").GetComponent<VariantToggleButton>()->OnClick();
  EXPECT_TRUE(screen->VariantView());
  // The extra levels: two stars of eight, one of two levels done.
  EXPECT_EQ(Text("Canvas/WorldBar/Stars/Count"), "2/8");
  EXPECT_EQ(Text("Canvas/WorldBar/Levels/Count"), "1/2");
  EXPECT_TRUE(Object("Canvas/VariantToggle/Main").activeSelf()) << "the toggle shows the way back";
  Object("Canvas/VariantToggle").GetComponent<VariantToggleButton>()->OnClick();
  EXPECT_EQ(Text("Canvas/WorldBar/Stars/Count"), "32/32");
  EXPECT_FALSE(Object("Canvas/VariantToggle/Main").activeSelf());
}

TEST_F(SelectionScreenTest, AScreenOpenedInTheExtraViewShowsItFromTheStart) {
  BootGame();
  FinishUpTo(2, 0);
  Game().SetResumePoint(1, 0);
  Game().worldVariant = true;  // kept from the last visit
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->VariantView());
  // The toggle's way back and the counters' inverted colours are on from the first frame.
  EXPECT_TRUE(Object("Canvas/VariantToggle/Main").activeSelf());
  EXPECT_EQ(Object("Canvas/WorldBar/Stars").GetComponent<engine::ui::Image>()->color(), engine::Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(ScrollPosition(), PositionOf(8)) << "scrolled to the first extra level";
}

// An extra level of one world stays the current level when the world list turns to the tutorial world, which has
// no level of that number; the selection opened again on that world (from the paged menu) still starts, its level
// session with no thresholds to read.
TEST_F(SelectionScreenTest, ALevelNumberTheShownWorldLacksStillOpensTheSelection) {
  BootGame();
  FinishUpTo(2, 0);
  Game().SetResumePoint(1, 0);
  Game().worldVariant = true;
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  screen->SelectLevel(8);
  screen->ShowPage(0);  // the popup lists every world, in either view
  ASSERT_EQ(Game().currentLevel, 8);
  ASSERT_LT(Game().LevelCatalog().GetLevelCount(0), 9);
  Game().returnScene = GameManager::LevelSelectSceneIndex();  // as the way to the paged menu leaves them
  Game().pageToOpen = 0;
  ASSERT_NE(OpenSelection(), nullptr);
  EXPECT_EQ(Screen()->CurrentPage(), 0);
  auto* session = engine::FindObjectOfType<gameplay::LevelSession>();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->StarThresholds(), std::vector<int>({0, 0, 0}));
}

TEST_F(SelectionScreenTest, NarrowScreensShowThePagesLarger) {
  struct Case {
    engine::Vector2Int screen;
    float scale;
  };
  for (const Case& c : {Case{{1125, 2436}, 1.1f}, Case{{1080, 1920}, 1.0f}, Case{{1536, 2048}, 1.0f}}) {
    engine::Screen::SetDesignSize(c.screen);
    BootGame();
    ChapterSelectScreen* screen = OpenSelection();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->pagesContainer->localScale().x, c.scale) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(screen->pagesContainer->localScale().y, c.scale) << c.screen.x << "x" << c.screen.y;
    engine::World::Get().Reset();
  }
}

TEST_F(SelectionScreenTest, TheAndroidBackKeyClosesThePanelWaitsOnTheNoticeAndOtherwiseGoesToTheTitle) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  BootGame();
  FinishUpTo(0, 5);
  Game().SetResumePoint(0, 2);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  screen->OpenLevel(2);
  ASSERT_TRUE(RunUntil([] { return Object("Canvas/LevelPanel").activeSelf(); }));
  PressBackKey();
  EXPECT_FALSE(PanelOpen()) << "the panel's own close button takes the key";
  Seconds(1);
  EXPECT_EQ(ActiveBuildIndex(), GameManager::LevelSelectSceneIndex());

  Object("Canvas/TutorialPanel").SetActive(true);  // a notice blocks the key
  PressBackKey();
  Seconds(1);
  EXPECT_EQ(ActiveBuildIndex(), GameManager::LevelSelectSceneIndex());
  Object("Canvas/TutorialPanel").SetActive(false);

  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  PressBackKey();
  Seconds(1);
  EXPECT_EQ(ActiveBuildIndex(), GameManager::LevelSelectSceneIndex()) << "only Android has the key";
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  PressBackKey();
  EXPECT_TRUE(Game().returningToTitle);
  ASSERT_TRUE(RunUntil([this] { return ActiveBuildIndex() == GameManager::TitleSceneIndex(); }));
}

TEST_F(SelectionScreenTest, PlayStartsTheLevelOnlyOnceTheClickHasPlayed) {
  BootGame();
  FinishUpTo(0, 3);
  Game().SetResumePoint(0, 0);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(RunUntil([screen] {
    for (const auto& clip : screen->ClickPlayer()->Clips())
      if (!clip) return false;
    return true;
  })) << "the click sounds load";
  Object("Canvas/Screen/Pages/World0/Main/2").GetComponent<engine::ui::Button>()->onClick.Invoke();
  ASSERT_TRUE(RunUntil([] { return Object("Canvas/LevelPanel").activeSelf(); }));
  EXPECT_EQ(Game().currentLevel, 2);
  EXPECT_EQ(Game().ResumeLevel(), 2);
  // A level left behind by another world's extra view, which this world does not have: the page plays its own.
  Game().currentLevel = 8;
  Object("Canvas/LevelPanel/Snap/Pages/Page0-2").GetComponent<LevelPanelHeader>()->Play();
  engine::Ref<engine::AudioClip> clip = screen->ClickPlayer()->LastClip();
  ASSERT_TRUE(clip);
  const int clipFrames = static_cast<int>(clip->length() * 60);
  ASSERT_GT(clipFrames, 2);
  Frames(clipFrames - 1);
  EXPECT_EQ(ActiveBuildIndex(), GameManager::LevelSelectSceneIndex());
  ASSERT_TRUE(RunUntil([this] { return ActiveBuildIndex() == GameManager::GameplaySceneIndex(); }));
  EXPECT_EQ(Game().currentWorld, 0);
  EXPECT_EQ(Game().currentLevel, 2);
}

TEST_F(SelectionScreenTest, ADisabledScreenHearsNeitherTheToggleNorTheLeaving) {
  BootGame();
  FinishUpTo(1, 8);
  Game().SetResumePoint(1, 0);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(RunUntil([screen] { return screen->WorldBackgrounds().size() == 5; }));
  engine::Ref<engine::Sprite> shown(screen->WorldBackgrounds()[3]);
  const int held = foundation::AssetLoader::HeldCount(shown.Get());
  // The world lists follow the toggle too; only the screen's own listeners are in question here.
  Object("Canvas/WorldBar/WorldPager").GetComponent<WorldListPager>()->SetEnabled(false);
  Object("Canvas/WorldList").GetComponent<WorldListScreen>()->SetEnabled(false);
  screen->starsCounterText->SetText("x");
  Game().SetResumePoint(0, 1);
  screen->SetEnabled(false);
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::VariantToggled);
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::SceneLeaving);
  EXPECT_EQ(screen->starsCounterText->text(), "x");
  EXPECT_EQ(Game().ResumeLevel(), 1);
  EXPECT_EQ(foundation::AssetLoader::HeldCount(shown.Get()), held);
}

}  // namespace
}  // namespace screens::testing
