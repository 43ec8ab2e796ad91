// The paged menu and the selection screen's one-time notices, in the whole game on its real content: the scene
// is opened as the title opens it, and its buttons are pressed as a finger would press them.
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "foundation/assets/asset_loader.h"
#include "level_fixture.h"
#include "screens/pages/level_card_button.h"
#include "screens/pages/level_card_carousel.h"
#include "screens/pages/level_card_view.h"
#include "screens/pages/menu_pages_screen.h"
#include "screens/pages/save_driven_panel.h"
#include "screens/pages/tutorial_panel.h"
#include "screens/pages/world_card_panel.h"

namespace levels::testing {
namespace {

using engine::GameObject;
using foundation::GameManager;
using foundation::LoadingOverlay;
using screens::LevelCardButton;
using screens::LevelCardCarousel;
using screens::MenuPagesScreen;
using screens::SaveDrivenPanel;

class PagedMenuTest : public LevelTest {
 protected:
  static GameManager& Game() { return *GameManager::Instance(); }
  static int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex(); }

  /// Fresh progress with the first `worlds` worlds open (every level of them, extra levels too). The save that
  /// the program's earlier tests wrote goes first, or the fresh progress would load it.
  void OpenWorlds(int worlds) {
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() != nullptr; }));
    std::filesystem::remove(GameManager::SaveFilePath());
    Game().InitProgress();
    if (worlds > 1) Game().ProgressQueries().UnlockWorldsUpTo(worlds);
  }
  /// Opens the paged menu from `from` and waits until it has let the overlay go.
  MenuPagesScreen* OpenMenu(int from = GameManager::LevelSelectSceneIndex()) {
    Game().returnScene = from;
    foundation::SceneLoader::LoadLevel(GameManager::PagesMenuSceneIndex());
    const bool up = RunUntil([] {
      if (ActiveScene() != GameManager::PagesMenuSceneIndex()) return false;
      MenuPagesScreen* menu = engine::FindObjectOfType<MenuPagesScreen>();
      return menu && menu->firstPanel && menu->firstPanel->carousel && menu->firstPanel->carousel->SpritesLoaded() &&
             !LoadingOverlay::Instance()->visible();
    });
    return up ? engine::FindObjectOfType<MenuPagesScreen>() : nullptr;
  }
  static SaveDrivenPanel& Page(MenuPagesScreen& menu, int index) {
    return *menu.Pages().at(static_cast<size_t>(index)).page->GetComponent<SaveDrivenPanel>();
  }
  static std::vector<LevelCardButton*> LevelCards(SaveDrivenPanel& page) {
    return page.gameObject().GetComponentsInChildren<LevelCardButton>(true);
  }
  static void Press(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }
  /// Until `scene` is up and has let the overlay go: a screen still starting would choose its own world and level
  /// over those of whatever runs next.
  void LeaveTo(int scene) {
    ASSERT_TRUE(RunUntil([scene] { return ActiveScene() == scene && !LoadingOverlay::Instance()->visible(); }))
        << "the menu did not go back to " << scene;
  }
};

TEST_F(PagedMenuTest, TheFirstPageListsTheMainLevelsAndEachCardOpensItsOwnLevel) {
  OpenWorlds(3);
  MenuPagesScreen* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->modeBar->activeSelf()) << "three open worlds show the tabs";
  SaveDrivenPanel& page = Page(*menu, 0);
  ASSERT_TRUE(page.IsBuilt());
  EXPECT_EQ(page.gridParent->childCount(), 3);

  // One small card a main level, numbered across the world cards, and the carousel's card of the same index
  // stands for the same level.
  std::vector<LevelCardButton*> cards = LevelCards(page);
  const LevelCardCarousel& carousel = *page.carousel;
  ASSERT_EQ(cards.size(), 24u);
  ASSERT_EQ(carousel.Entries().size(), cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->cardIndex, static_cast<int>(i));
    const auto& entry = carousel.Entries()[i];
    EXPECT_EQ(cards[i]->gameObject().name(),
              "Card" + std::to_string(entry.world) + "-" + std::to_string(entry.level->levelId));
  }
  EXPECT_EQ(cards[8]->gameObject().name(), "Card1-0") << "the second world card goes on from the first";

  Press("Card1-2");
  EXPECT_TRUE(page.carouselRoot->activeSelf());
  EXPECT_FALSE(page.gridRoot->activeSelf());
  Wait(1.5);
  EXPECT_EQ(carousel.Current().card->gameObject().name(), "Level1-2");
  EXPECT_EQ(carousel.pager->GetCurrentPage(), 10);
  EXPECT_TRUE(carousel.Current().card->IsHighlighted());

  Press("ToGrid");
  EXPECT_TRUE(page.gridRoot->activeSelf());
  EXPECT_FALSE(page.carouselRoot->activeSelf());
  Press("Back");
  LeaveTo(GameManager::LevelSelectSceneIndex());
  EXPECT_FALSE(Game().returningToTitle);
}

TEST_F(PagedMenuTest, SettlingTwiceOnACardKeepsItWhereItIs) {
  OpenWorlds(1);
  MenuPagesScreen* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  SaveDrivenPanel& page = Page(*menu, 0);
  Press("Card0-3");
  Wait(1.5);
  LevelCardCarousel& carousel = *page.carousel;
  engine::Transform& card = carousel.Current().card->transform();
  const engine::Vector3 before = card.localPosition();
  carousel.OnPageSettled();
  carousel.OnPageSettled();
  Frame();
  EXPECT_TRUE(card.localPosition().Equals(before)) << card.localPosition().ToString() << " " << before.ToString();
  EXPECT_FLOAT_EQ(card.localScale().x, screens::LevelCardView::kHighlightScale);
  // Its neighbour, highlighted by a glide that went past, is let go.
  engine::Transform& neighbour = carousel.Entries()[2].card->transform();
  EXPECT_FLOAT_EQ(neighbour.localScale().x, 1);
  Press("Back");
  LeaveTo(GameManager::LevelSelectSceneIndex());
}

TEST_F(PagedMenuTest, TheDescriptionsMoreMarkShowsOnlyWhileItsTextRunsOnBelowTheBox) {
  OpenWorlds(1);
  MenuPagesScreen* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  Press("Card0-2");
  Wait(1.5);
  LevelCardCarousel& carousel = *Page(*menu, 0).carousel;
  // A level not yet completed: a one-line text, no mark.
  EXPECT_FALSE(carousel.moreIndicator->activeSelf());
  carousel.descriptionText->SetText(
      "A long story of a pebble that rolled down every slope of the first world, and then of the second, and "
      "then came to rest in a quiet pool at the foot of the hills.");
  Wait(0.2);
  EXPECT_TRUE(carousel.moreIndicator->activeSelf()) << "the text runs past its box";
  engine::Transform* viewport = carousel.descriptionText->transform().parent();
  auto* scroll = viewport ? viewport->GetComponent<engine::ui::ScrollRect>() : nullptr;
  ASSERT_NE(scroll, nullptr) << "the text scrolls in its parent";
  scroll->SetVerticalNormalizedPosition(0);
  Wait(0.2);
  EXPECT_FALSE(carousel.moreIndicator->activeSelf()) << "scrolled to its end";
  Press("Back");
  LeaveTo(GameManager::LevelSelectSceneIndex());
}

TEST_F(PagedMenuTest, TheExtraPageIsBuiltOnceHowEverTheTabsAreSwitched) {
  OpenWorlds(4);
  MenuPagesScreen* menu = OpenMenu(GameManager::TitleSceneIndex());
  ASSERT_NE(menu, nullptr);
  // Four open worlds: the second page takes its other name.
  EXPECT_EQ(menu->Pages()[1].label, "Bonus levels");
  // Back and forth before the second page's build has ended.
  Press("ExtraTab");
  Press("MainTab");
  Press("ExtraTab");
  EXPECT_EQ(menu->pageLabel->text(), "Bonus levels");
  SaveDrivenPanel& extra = Page(*menu, 1);
  ASSERT_TRUE(RunUntil([&] { return extra.IsBuilt() && !LoadingOverlay::Instance()->visible(); }));
  Wait(0.5);
  EXPECT_FALSE(Page(*menu, 0).gameObject().activeSelf());
  int qualifying = 0;
  for (int w = 0; w < 4; ++w) qualifying += SaveDrivenPanel::WorldQualifies(SaveDrivenPanel::kExtraMode, w);
  EXPECT_EQ(qualifying, 3) << "worlds 1 to 3 have extra levels with rewards";
  EXPECT_EQ(extra.gridParent->childCount(), qualifying);
  EXPECT_EQ(LevelCards(extra).size(), 6u);
  EXPECT_EQ(extra.carousel->Entries().size(), 6u);
  EXPECT_EQ(LevelCards(extra)[0]->gameObject().name(), "Card1-8");

  Press("Back");
  LeaveTo(GameManager::TitleSceneIndex());
  EXPECT_TRUE(Game().returningToTitle);
  Game().returningToTitle = false;
}

TEST_F(PagedMenuTest, AnEmptyPageStillLetsTheOverlayGo) {
  OpenWorlds(1);
  MenuPagesScreen* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->modeBar->activeSelf());
  menu->HideAllPages();
  menu->ShowPage(1);
  SaveDrivenPanel& extra = Page(*menu, 1);
  ASSERT_TRUE(RunUntil([&] { return extra.IsBuilt() && !LoadingOverlay::Instance()->visible(); }));
  EXPECT_EQ(extra.gridParent->childCount(), 0);
  EXPECT_TRUE(extra.carousel->Entries().empty());
  Press("Back");
  LeaveTo(GameManager::LevelSelectSceneIndex());
}

TEST_F(PagedMenuTest, LeavingHandsBackEveryPictureOnce) {
  OpenWorlds(2);
  MenuPagesScreen* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  // The tabs are hidden with two open worlds; the second page, once shown, adds pictures of its own.
  menu->HideAllPages();
  menu->ShowPage(1);
  SaveDrivenPanel& extra = Page(*menu, 1);
  ASSERT_TRUE(RunUntil([&] { return extra.IsBuilt() && !LoadingOverlay::Instance()->visible(); }));
  std::vector<const engine::Object*> held;
  for (auto* card : menu->gameObject().GetComponentsInChildren<screens::WorldCardPanel>(true))
    held.push_back(card->worldArt.Get());
  for (int p = 0; p < 2; ++p)
    for (const auto& sprite : Page(*menu, p).carousel->worldSprites) held.push_back(sprite.Get());
  held.push_back(menu->AssetGroup()->singleAsset.Get());
  ASSERT_EQ(held.size(), 2u + 1u + 5u + 5u + 1u);
  // By handle: once handed back, an asset may be freed.
  std::vector<engine::ObjectHandle> distinct;
  for (const engine::Object* asset : held) {
    ASSERT_NE(asset, nullptr);
    if (std::find(distinct.begin(), distinct.end(), asset->handle()) == distinct.end())
      distinct.push_back(asset->handle());
  }
  for (engine::ObjectHandle asset : distinct) ASSERT_GE(foundation::AssetLoader::HeldCount(asset), 1);

  Press("Back");
  Press("Back");  // a second press while the click plays leaves only once
  LeaveTo(GameManager::LevelSelectSceneIndex());
  for (engine::ObjectHandle asset : distinct) EXPECT_EQ(foundation::AssetLoader::HeldCount(asset), 0);
}

}  // namespace
}  // namespace levels::testing

namespace levels::testing {
namespace {

using screens::TutorialPanel;

/// The notice as the selection screen holds it: after the paged-menu button and before the variant toggle, all
/// three under one holder. It is built in the paged menu's canvas, which has the bus and a click player.
class TutorialPanelTest : public PagedMenuTest {
 protected:
  void SetUp() override {
    OpenWorlds(2);
    ASSERT_NE(OpenMenu(), nullptr);
    engine::PlayerPrefs::DeleteKey(GameManager::FirstMarkerKey());
    engine::PlayerPrefs::DeleteKey(GameManager::SecondMarkerKey());
    // A level won earlier in the program may have left a notice due.
    Game().firstMarkerPending = Game().secondMarkerPending = false;
    engine::Transform& canvas = *GameObject::Find("Canvas")->transform().Find("Header");
    GameObject& holder = GameObject::Create("Holder");
    holder.AddComponent<engine::ui::RectTransform>();
    holder.transform().SetParent(&canvas, false);
    for (const char* name : {"PagedMenuButton", "Panel", "VariantToggle"}) {
      if (std::string(name) == "Panel") {
        auto* prefab = engine::Resources::Load<GameObject>("screens/tutorial_panel");
        ASSERT_NE(prefab, nullptr);
        panel = engine::Instantiate(*prefab, &holder.transform()).GetComponent<TutorialPanel>();
        continue;
      }
      GameObject& button = GameObject::Create(name);
      button.AddComponent<engine::ui::RectTransform>();
      button.AddComponent<engine::ui::Image>();
      button.AddComponent<engine::ui::Button>();
      button.transform().SetParent(&holder.transform(), false);
    }
    menuButton = GameObject::Find("PagedMenuButton")->GetComponent<engine::ui::Button>();
    toggle = GameObject::Find("VariantToggle")->GetComponent<engine::ui::Button>();
  }
  void TearDown() override {
    Game().firstMarkerPending = Game().secondMarkerPending = false;
    Press("Back");
    LeaveTo(GameManager::LevelSelectSceneIndex());
    PagedMenuTest::TearDown();
  }
  /// Shows the panel as the selection screen does and lets it start.
  void Show() {
    panel->gameObject().SetActive(true);
    Frame();
  }
  engine::ui::Button& PageButton(int page) { return *panel->stepPages.at(page)->GetComponent<engine::ui::Button>(); }
  static bool Marked(std::string_view key) { return engine::PlayerPrefs::GetInt(key) == 1; }

  engine::Ref<TutorialPanel> panel;
  engine::Ref<engine::ui::Button> menuButton;
  engine::Ref<engine::ui::Button> toggle;
};

TEST_F(TutorialPanelTest, ThePagedMenuHintPointsAtItsButtonAndClosesOnceItMayBeRead) {
  Game().secondMarkerPending = true;
  Show();
  EXPECT_EQ(panel->transform().GetSiblingIndex(), 0) << "the button now draws over the notice";
  EXPECT_FALSE(panel->stepPages[0]->activeSelf());
  EXPECT_TRUE(panel->stepPages[1]->activeSelf());
  EXPECT_TRUE(panel->pointer->activeSelf());
  EXPECT_FALSE(panel->stepTexts[1]->text().empty());
  EXPECT_FALSE(PageButton(1).interactable());
  Wait(1.0);
  EXPECT_FALSE(PageButton(1).interactable());
  Wait(0.6);
  EXPECT_TRUE(PageButton(1).interactable());

  PageButton(1).onClick.Invoke();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->transform().GetSiblingIndex(), 1) << "back in its place";
  EXPECT_TRUE(Marked(GameManager::SecondMarkerKey()));
  EXPECT_FALSE(Marked(GameManager::FirstMarkerKey()));
  EXPECT_FALSE(Game().secondMarkerPending);
}

TEST_F(TutorialPanelTest, HiddenBeforeTheWaitIsOverTheHintStaysLocked) {
  Game().secondMarkerPending = true;
  Show();
  Wait(0.5);
  panel->gameObject().SetActive(false);
  Wait(2);
  EXPECT_FALSE(PageButton(1).interactable());
  // Opening the menu from the hint marks it seen too.
  menuButton->onClick.Invoke();
  EXPECT_TRUE(Marked(GameManager::SecondMarkerKey()));
  EXPECT_FALSE(Game().secondMarkerPending);
}

TEST_F(TutorialPanelTest, TheVariantHintUnlocksTheToggleAtItsSecondStepAndClosesOnTheToggle) {
  Game().firstMarkerPending = true;
  Show();
  EXPECT_FALSE(toggle->interactable());
  EXPECT_FALSE(panel->pointer->activeSelf());
  EXPECT_TRUE(panel->stepPages[0]->activeSelf());
  EXPECT_FALSE(panel->stepTexts[0]->text().empty());

  PageButton(0).onClick.Invoke();
  EXPECT_EQ(panel->step, 1);
  EXPECT_TRUE(panel->stepPages[1]->activeSelf());
  EXPECT_TRUE(panel->pointer->activeSelf());
  EXPECT_TRUE(toggle->interactable());

  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::VariantToggled);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(Marked(GameManager::FirstMarkerKey()));
  EXPECT_TRUE(toggle->interactable());
  EXPECT_FALSE(Game().firstMarkerPending);
  EXPECT_EQ(panel->transform().GetSiblingIndex(), 1);
}

TEST_F(TutorialPanelTest, WithBothNoticesDueTheMenuHintShowsAndClosingItMarksBoth) {
  Game().firstMarkerPending = true;
  Game().secondMarkerPending = true;
  Show();
  EXPECT_TRUE(panel->stepPages[1]->activeSelf());
  Wait(1.6);
  PageButton(1).onClick.Invoke();
  EXPECT_TRUE(Marked(GameManager::FirstMarkerKey()));
  EXPECT_TRUE(Marked(GameManager::SecondMarkerKey()));
  EXPECT_FALSE(Game().firstMarkerPending || Game().secondMarkerPending);
  // A second visit shows nothing new: both flags are down.
  panel->gameObject().SetActive(true);
  Frame();
  EXPECT_FALSE(panel->pointer->activeSelf() && panel->stepPages[0]->activeSelf());
}

}  // namespace
}  // namespace levels::testing
