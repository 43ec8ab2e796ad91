// The level result panel on a gameplay scene: what it saves, what it shows for each rating, and its stars
// arriving after it was bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/level/level_session.h"
#include "gameplay/level_scene_fixture.h"
#include "screens/results/level_result_panel.h"
#include "screens/screens_types.h"
#include "screens/title/menu_screen_root.h"

namespace screens {
namespace {

using engine::GameObject;
using foundation::GameManager;

constexpr const char* kPanel = R"({"name": "Menu Root", "components": {"MenuScreenRoot": {}}},
  {"name": "Complete Saving", "active": false, "rect": {},
   "children": [{"name": "Result", "prefab": "screens/results/level_result_panel"}]})";

class ResultPanelTest : public gameplay::testing::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    RegisterScreensTypes();
    const std::filesystem::path real = std::filesystem::path(FALLWISE_SOURCE_DIR) / "content/resources";
    for (const char* file :
         {"screens/results/level_result_panel.json", "screens/common/star.svg", "screens/common/star.sprite.json",
          "screens/common/badge.svg", "screens/common/badge.sprite.json"}) {
      std::ifstream in(real / file, std::ios::binary);
      content.Write(std::string("resources/") + file,
                    std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
  }
  /// Opens world 1's first level with the panel's parent hidden, as the HUD keeps it until the goal.
  gameplay::LevelManager* Open() {
    gameplay::LevelManager* manager = OpenLevel(Scene(StartDevice(-2, 4) + ",\n" + kPanel));
    EXPECT_TRUE(RunUntil([] { return MenuScreenRoot::Instance() && MenuScreenRoot::Instance()->SecondSprite(); }));
    return manager;
  }
  /// Shows the panel after a play of `moves`.
  LevelResultPanel& Finish(int moves) {
    engine::FindObjectOfType<gameplay::LevelSession>()->moves = moves;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root->name() == "Complete Saving") root->SetActive(true);
    Frames(1);
    return *GameObject::Find("Complete Saving/Result")->GetComponent<LevelResultPanel>();
  }
  static std::string Shown(const char* path) {
    return GameObject::Find(std::string("Complete Saving/Result/") + path)->GetComponent<engine::ui::Text>()->text();
  }
  static float GroupX(const char* group) {
    return GameObject::Find(std::string("Complete Saving/Result/") + group)->transform().localPosition().x;
  }
  foundation::LevelRecord Stored() { return GameManager::Instance()->Progress().at({1, 0}); }
  void Store(int bestMoves, int stars) {
    foundation::LevelRecord& record = GameManager::Instance()->Progress().at({1, 0});
    record.bestMoves = bestMoves;
    record.stars = stars;
  }
};

TEST_F(ResultPanelTest, SavesTheBetterResultAndSaysWhatTheNextStarTakes) {
  struct Case {
    int storedBest, storedStars;
    int moves;  ///< An index into the thresholds (0..2), or 3 for one move more than the loosest.
    int best, stars;
    std::string caption;
    int valueThreshold;  ///< The threshold the value shows, or -1 for none.
  };
  WriteThemeContent();
  ASSERT_NE(Open(), nullptr);
  const std::vector<int> t = GameManager::Instance()->LevelCatalog().GetLevelThresholds(0);
  ASSERT_EQ(t.size(), 3u);
  const auto movesFor = [&](int i) { return i < 3 ? t[static_cast<size_t>(i)] : t[0] + 1; };
  const Case cases[] = {
      {-1, 0, 2, t[2], 4, "", -1},                         // a first perfect play
      {-1, 0, 1, t[1], 3, "Perfect \u00b7 moves", 2},      // three stars: the perfect limit is next
      {-1, 0, 3, t[0] + 1, 1, "\u26052 \u00b7 moves", 0},  // one star: the second one's limit
      {2, 4, 0, 2, 4, "", -1},                             // a worse play keeps four stars and the better best
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    Store(c.storedBest, c.storedStars);
    LevelResultPanel& panel = Finish(movesFor(c.moves));
    EXPECT_EQ(Stored().bestMoves, c.best);
    EXPECT_EQ(Stored().stars, c.stars);
    EXPECT_EQ(panel.ShownStars(), c.stars);
    EXPECT_EQ(Shown("Next/Next"), c.caption);
    EXPECT_EQ(Shown("Next/Value"),
              c.valueThreshold < 0 ? "" : std::to_string(t[static_cast<size_t>(c.valueThreshold)]));
    EXPECT_EQ(Shown("Best/Value"), std::to_string(c.best));
    EXPECT_EQ(Shown("Moves/Value"), std::to_string(movesFor(c.moves)));
    EXPECT_EQ(Shown("Best/Label"), "Best");
    if (c.stars == 4) {
      EXPECT_EQ(GroupX("Best"), 150);
      EXPECT_EQ(GroupX("Moves"), -150);
    }
    // The next case's play: the scene again, its panel hidden.
    engine::SceneManager::LoadScene(GameManager::GameplaySceneIndex());
    Frames(3);
  }
}

TEST_F(ResultPanelTest, StarsFollowTheRatingAndTheVariantViewButGameplayWhiteStaysWhite) {
  WriteThemeContent();
  ASSERT_NE(Open(), nullptr);
  const std::vector<int> t = GameManager::Instance()->LevelCatalog().GetLevelThresholds(0);
  Store(-1, 0);
  GameManager::Instance()->worldVariant = true;
  LevelResultPanel& panel = Finish(t[0]);  // two stars
  ASSERT_EQ(panel.ShownStars(), 2);
  const engine::Color white = engine::Color::white();
  EXPECT_TRUE(panel.starImages[0]->color().Equals(white));
  EXPECT_TRUE(panel.starImages[1]->color().Equals(white));
  EXPECT_TRUE(panel.starImages[2]->color().Equals(engine::Color(0.5f, 0.5f, 0.5f, 1)));
  for (const auto& image : panel.starImages)
    EXPECT_EQ(image->sprite(), MenuScreenRoot::Instance()->SecondSprite().Get());

  // A chosen level with nothing stored: three grey stars, and any play earns the first.
  GameManager::Instance()->worldVariant = false;
  Store(-1, 0);
  panel.ShowLevel(0);
  EXPECT_EQ(panel.ShownStars(), 0);
  EXPECT_EQ(Shown("Next/Next"), "\u26051 \u00b7 moves");
  EXPECT_EQ(Shown("Next/Value"), "any");
  EXPECT_EQ(Shown("Best/Value"), "-");

  // The level just played, shown again without saving; and the two views swap.
  engine::FindObjectOfType<gameplay::LevelSession>()->moves = t[0];
  panel.ShowCurrent(false);
  EXPECT_EQ(panel.ShownStars(), 0) << "the stored rating";
  EXPECT_EQ(Stored().stars, 0);
  EXPECT_EQ(Shown("Moves/Value"), std::to_string(t[0]));
  panel.ShowViewB();
  EXPECT_FALSE(panel.viewA->gameObject().activeSelf());
  EXPECT_TRUE(panel.viewB->gameObject().activeSelf());
  panel.ShowViewA();
  EXPECT_TRUE(panel.viewA->gameObject().activeSelf());
  EXPECT_FALSE(panel.viewB->gameObject().activeSelf());
  GameManager::Instance()->worldVariant = false;
}

TEST_F(ResultPanelTest, APanelBoundBeforeItsStarLoadedShowsTheStarOnceItArrives) {
  WriteThemeContent();
  // The panel is shown from the start, so it binds in the frame in which the menu root begins its loads.
  const std::string shown = std::string(kPanel).replace(std::string(kPanel).find("\"active\": false, "), 17, "");
  ASSERT_NE(OpenLevel(Scene(StartDevice(-2, 4) + ",\n" + shown)), nullptr);
  ASSERT_TRUE(RunUntil([] { return MenuScreenRoot::Instance() && MenuScreenRoot::Instance()->SecondSprite(); }));
  Frames(1);
  const LevelResultPanel& panel = *GameObject::Find("Complete Saving/Result")->GetComponent<LevelResultPanel>();
  for (const auto& image : panel.starImages)
    EXPECT_EQ(image->sprite(), MenuScreenRoot::Instance()->SecondSprite().Get());
}

}  // namespace
}  // namespace screens
