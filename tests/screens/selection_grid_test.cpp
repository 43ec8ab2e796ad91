// The selection's level grids and level panel on the real scene: which buttons and pages a world shows in each
// view, their colours by rating, the connectors between them, and a resume point that always names a real level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/selection/level_connector_line.h"
#include "screens/selection/level_grid_panel.h"
#include "screens/selection/level_list_panel.h"
#include "screens/selection/level_panel_controller.h"
#include "screens/selection/level_panel_header.h"
#include "screens/selection/variant_toggle_button.h"
#include "selection_fixture.h"
#include "ui_graphics/lines/polyline_graphic.h"

namespace screens::testing {
namespace {

using engine::Color;

class SelectionGridTest : public SelectionTest {
 protected:
  static LevelListPanel& Panel() { return *Object("Canvas/LevelPanel").GetComponent<LevelListPanel>(); }
  static std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    names.reserve(Panel().content->childCount());
    for (int i = 0; i < Panel().content->childCount(); ++i)
      names.push_back(Panel().content->GetChild(i).gameObject().name());
    return names;
  }
  static std::string PageTitle(int page) {
    return Panel().content->GetChild(page).GetComponent<LevelPanelHeader>()->titleText->text();
  }
  static std::string LevelName(int world, int level) { return Game().LevelCatalog().GetLevelName(level, world); }
  static LevelGridPanel& Grid(int world) { return *Screen()->levelGrids.at(static_cast<size_t>(world)); }
  /// The resume point names a level of the catalogue that the player can open.
  static void ExpectRealResumePoint(const char* when) {
    const int w = Game().ResumeWorld(), l = Game().ResumeLevel();
    ASSERT_GE(w, 0) << when;
    ASSERT_LT(w, Game().WorldCount()) << when;
    EXPECT_GE(l, 0) << when;
    EXPECT_LT(l, Game().LevelCatalog().GetLevelCount(w)) << when << ": " << w << "-" << l;
    EXPECT_TRUE(Game().ProgressQueries().IsLevelUnlocked(w, l)) << when << ": " << w << "-" << l;
  }
  static void PressToggle() { Object("Canvas/VariantToggle").GetComponent<VariantToggleButton>()->OnClick(); }
};

TEST_F(SelectionGridTest, ButtonsTakeTheirColoursFromTheRatingAndTheirContainer) {
  BootGame();
  FinishUpTo(1, 8);  // world 1's main levels, three stars each, so its extra levels are open
  Finish(1, 0, 4);
  Finish(1, 2, 2);
  Finish(1, 8, 4);
  Game().SetResumePoint(1, 0);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  Seconds(0.5);  // the stars' sprite is in
  struct Case {
    int button;  ///< in the main container
    int stars;
  };
  LevelGridPanel& grid = Grid(1);
  for (const Case& c : {Case{0, 4}, Case{1, 3}, Case{2, 2}}) {
    const LevelPanelController& button = *grid.MainControllers()[static_cast<size_t>(c.button)];
    const auto& p = button.mainPalette;
    ASSERT_EQ(button.palette[0], p[0]);
    for (int i = 0; i < 3; ++i) {
      const auto* star =
          button.transform().Find("Stars/Star" + std::to_string(i + 1))->GetComponent<engine::ui::Image>();
      const Color want = c.stars == 4 ? p[0] : i < c.stars ? p[1] : p[2];
      EXPECT_EQ(star->color(), want) << "level " << c.button << " star " << i;
      EXPECT_NE(star->sprite(), nullptr);
    }
    // Four stars: the frame, the number and the stars share the highlight.
    EXPECT_EQ(button.numberText->color(), c.stars == 4 ? p[0] : p[1]) << c.button;
    EXPECT_EQ(button.GetComponent<engine::ui::Image>()->color(), c.stars == 4 ? p[0] : p[3]) << c.button;
    EXPECT_EQ(button.numberText->text(), std::to_string(c.button + 1));
    EXPECT_EQ(button.gameObject().name(), std::to_string(c.button));
    // The level is done, and its collectible taken: the mark shows the highlight.
    const auto* mark = button.rewardMarker->GetComponent<engine::ui::Image>();
    EXPECT_EQ(mark->color(), p[0]);
    EXPECT_EQ(engine::Ref<engine::Sprite>(mark->sprite()), button.rewardSprite);
  }
  // An extra button stands for the first extra level, is numbered 1 and takes the inverted palette.
  const LevelPanelController& extra = *grid.extraControllers.at(0);
  EXPECT_EQ(extra.Level(), 8);
  EXPECT_EQ(extra.numberText->text(), "1");
  EXPECT_TRUE(extra.inExtraContainer);
  for (int i = 0; i < 4; ++i) {
    const Color m = extra.mainPalette[static_cast<size_t>(i)];
    EXPECT_EQ(extra.palette[static_cast<size_t>(i)], Color(1 - m.r, 1 - m.g, 1 - m.b, m.a)) << i;
  }
  EXPECT_EQ(extra.numberText->color(), extra.palette[0]) << "four stars";
}

TEST_F(SelectionGridTest, AnOpenLevelNotYetDoneShowsItsCollectibleStillToFind) {
  BootGame();
  FinishUpTo(1, 3);
  Game().SetResumePoint(1, 0);
  ASSERT_NE(OpenSelection(), nullptr);
  Seconds(0.5);
  const LevelPanelController& open = *Grid(1).MainControllers()[3];
  EXPECT_TRUE(open.Unlocked());
  EXPECT_TRUE(open.rewardMarker->activeSelf());
  EXPECT_EQ(open.rewardMarker->GetComponent<engine::ui::Image>()->color(), open.palette[1]);
  EXPECT_FALSE(open.rewardSprite) << "no sprite is loaded for a collectible not taken";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(open.transform().Find("Stars/Star" + std::to_string(i + 1))->GetComponent<engine::ui::Image>()->color(),
              open.palette[2]);
  // Locked levels have no button to see.
  EXPECT_FALSE(Grid(1).MainObjects()[4]->activeSelf());
  EXPECT_FALSE(Grid(1).MainControllers()[4]->Unlocked());
}

TEST_F(SelectionGridTest, ConnectorsJoinOnlyNeighboursThatAreBothOpen) {
  BootGame();
  FinishUpTo(1, 3);  // world 1: levels 0 to 3 open
  Game().SetResumePoint(1, 0);
  ASSERT_NE(OpenSelection(), nullptr);
  Frames(2);
  LevelGridPanel& grid = Grid(1);
  ASSERT_EQ(grid.MainObjects().size(), 8u);
  ASSERT_EQ(grid.Connectors().size(), 7u) << "n buttons, n - 1 connectors";
  for (size_t k = 0; k < grid.Connectors().size(); ++k) {
    const LevelConnectorLine& connector = *grid.Connectors()[k];
    EXPECT_EQ(connector.transform().GetSiblingIndex(), static_cast<int>(k));
    EXPECT_EQ(connector.gameObject().activeSelf(), k < 3) << "connector " << k;
    if (k >= 3) continue;
    // A straight line from one button's centre to the next.
    const auto& points = *connector.line->points();
    ASSERT_EQ(points.size(), 2u);
    const engine::Vector3 from = grid.MainObjects()[k]->transform().localPosition();
    const engine::Vector3 to = grid.MainObjects()[k + 1]->transform().localPosition();
    EXPECT_EQ(points[0], engine::Vector2(from.x, from.y)) << k;
    EXPECT_EQ(points[1], engine::Vector2(to.x, to.y)) << k;
  }
}

TEST_F(SelectionGridTest, PagesAreTheOpenLevelsOfTheViewWhateverGapsTheMainLevelsHave) {
  BootGame();
  for (int l : {0, 1, 2, 4, 5}) Game().ProgressQueries().UnlockLevel(1, l);  // level 3 stays locked
  Game().SetResumePoint(1, 4);
  Game().SelectWorldAndLevel(1, 4);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  LevelListPanel& panel = Panel();
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Page1-0", "Page1-1", "Page1-2", "Page1-4", "Page1-5"}));
  EXPECT_EQ(PageTitle(0), "1-1  " + LevelName(1, 0));
  EXPECT_EQ(PageTitle(3), "1-5  " + LevelName(1, 4));
  // Placed on the level's own page, which is not its number, and not reported as a choice.
  EXPECT_EQ(panel.pageSnap->GetCurrentPage(), 3);
  EXPECT_FALSE(panel.variantView);
  // Turning to a page chooses its level.
  panel.pageSnap->SetCurrentPage(4);
  EXPECT_EQ(screen->CurrentLevel(), 5);
  EXPECT_EQ(Game().ResumeLevel(), 5);
  EXPECT_EQ(Game().currentLevel, 5);

  // The extra view of a world whose extra levels are all locked has no page, and the pager stays.
  Game().SetResumePoint(1, 2);
  screen->ToggleVariant();
  EXPECT_TRUE(PageNames().empty());
  EXPECT_EQ(panel.pageSnap->GetCurrentPage(), 4);
  EXPECT_TRUE(panel.variantView);
  // Open extra levels make the view's pages, numbered from 1 after the extra separator; the current level has
  // none of them, so the pager rests on the first, still without a choice.
  Game().ProgressQueries().UnlockExtraLevels(1);
  screen->ShowPage(1);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Page1-8", "Page1-9"}));
  EXPECT_EQ(PageTitle(0), "1+1  " + LevelName(1, 8));
  EXPECT_EQ(PageTitle(1), "1+2  " + LevelName(1, 9));
  EXPECT_EQ(panel.pageSnap->GetCurrentPage(), 0);
  EXPECT_EQ(Game().ResumeLevel(), 2);
  // Back in the main view the pager is on the current level's page again, and a page reports its own level.
  screen->ToggleVariant();
  EXPECT_FALSE(panel.variantView);
  EXPECT_EQ(panel.pageSnap->GetCurrentPage(), 4);
  panel.pageSnap->SetCurrentPage(1);
  EXPECT_EQ(screen->CurrentLevel(), 1);
}

TEST_F(SelectionGridTest, PageTitlesNameTheWorldTheLevelAndItsName) {
  BootGame();
  FinishUpTo(2, 1);
  Game().SetResumePoint(2, 0);
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(PageTitle(0), "2-1  " + LevelName(2, 0));
  screen->ShowPage(0);
  EXPECT_EQ(PageTitle(0), "\u26051  " + LevelName(0, 0));
  EXPECT_EQ(Panel().content->GetChild(0).Find("Header/Caption")->GetComponent<engine::ui::Text>()->text(), "Best");
}

TEST_F(SelectionGridTest, TheResumePointNeverNamesALevelThatIsNotThere) {
  BootGame();
  FinishUpTo(2, 0);  // worlds 0 and 1 done: world 1's extra levels are open
  Game().pageToOpen = 1;
  ChapterSelectScreen* screen = OpenSelection();
  ASSERT_NE(screen, nullptr);
  ExpectRealResumePoint("opened");
  // A toggle while the resume point is in world 0 moves it to the first extra level of the world shown.
  Game().SetResumePoint(0, 3);
  PressToggle();
  EXPECT_EQ(Game().ResumeWorld(), 1);
  EXPECT_EQ(Game().ResumeLevel(), 8);
  ExpectRealResumePoint("toggled on");
  Panel().pageSnap->SetCurrentPage(1);
  EXPECT_EQ(Game().ResumeLevel(), 9);
  // In world 0, which has no extra level, a toggle leaves it where it was.
  screen->ShowPage(0);
  Game().SetResumePoint(0, 2);
  PressToggle();
  ExpectRealResumePoint("toggled off in world 0");
  EXPECT_EQ(Game().ResumeWorld(), 0);
  EXPECT_EQ(Game().ResumeLevel(), 2);
  // Every page of every view, in either world, names a real level.
  for (int world : {0, 1}) {
    screen->ShowPage(world);
    for (int flip = 0; flip < 2; ++flip) {
      for (int page = Panel().content->childCount() - 1; page >= 0; --page) {
        Panel().pageSnap->SetCurrentPage(page);
        ExpectRealResumePoint("paged");
      }
      PressToggle();
      ExpectRealResumePoint("toggled");
    }
  }
}

}  // namespace
}  // namespace screens::testing
