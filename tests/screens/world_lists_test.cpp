// The selection's three world lists on a small selection scene: which worlds each offers in either view, the
// world pager keeping its world when the view flips, the popup's choice and the click it swallows, the L key,
// and the icons each list holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/input/input_backend.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/boot_fixture.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "gameplay/gameplay_types.h"
#include "screens/screens_types.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/open_screen_button.h"
#include "screens/selection/page_indicator_dots.h"
#include "screens/selection/select_button.h"
#include "screens/selection/selection_names.h"
#include "screens/selection/variant_toggle_button.h"
#include "screens/selection/world_button.h"
#include "screens/selection/world_list_pager.h"
#include "screens/selection/world_list_popup.h"
#include "screens/selection/world_list_screen.h"
#include "support/input_hook.h"
#include "support/log_guard.h"
#include "ui_controls/ui_controls_types.h"

namespace screens {
namespace {

using engine::GameObject;
using foundation::AssetLoader;
using foundation::GameManager;

/// The selection screen without level grids, its three world lists, the pager's dots and the variant toggle.
/// The popup starts hidden, with its own pager inside it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Bus", "components": {"GameEventBus": {}}},
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}},
  {"name": "Clicks", "components": {"AudioSource": {"playOnAwake": false}, "RandomClipPlayer": {}}},
  {"name": "Canvas", "rect": {}, "components": {"Canvas": {}},
   "children": [
    {"name": "Screen", "rect": {},
     "components": {"ChapterSelectScreen": {"worldListPopupObject": "/Canvas/Popup",
                                            "worldListPager": "/Canvas/WorldPager",
                                            "worldListScreen": "/Canvas/WorldList"}},
     "children": [{"name": "Pages", "rect": {}, "components": {"Image": {}}}]},
    {"name": "WorldList", "rect": {}, "components": {"WorldListScreen": {"buttonPrefab": "prefab:test/world_button"}},
     "children": [{"name": "Buttons", "rect": {}}, {"name": "Heading", "active": false, "rect": {}}]},
    {"name": "WorldPager", "rect": {"sizeDelta": [600, 200]},
     "components": {"WorldListPager": {"entryPrefab": "prefab:test/world_page"},
                    "ScrollRect": {"content": "Pages", "viewport": ".", "horizontal": true, "vertical": false,
                                   "movementType": 1},
                    "HorizontalPageSnap": {"PageChanged": [{"target": ".", "method": "OnPageChanged"},
                                                           {"target": "/Canvas/WorldBar/Dots", "method": "OnPageChanged"}]}},
     "children": [{"name": "Pages", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5]}}]},
    {"name": "WorldBar", "rect": {},
     "children": [{"name": "Dots", "rect": {},
                   "components": {"PageIndicatorDots": {"pagerTransform": "/Canvas/WorldPager", "dotPrefab": "prefab:test/dot",
                                                        "dotSprites": ["test/dot", "test/dot_lit"]}}}]},
    {"name": "Popup", "active": false, "rect": {},
     "components": {"WorldListPopup": {"buttonPrefab": "prefab:test/world_entry", "content": "PopupPager/Pages"}},
     "children": [{"name": "PopupPager", "rect": {"sizeDelta": [600, 300]},
                   "components": {"ScrollRect": {"content": "Pages", "viewport": ".", "horizontal": true, "vertical": false},
                                  "HorizontalPageSnap": {}},
                   "children": [{"name": "Pages", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5]}}]}]},
    {"name": "Toggle", "rect": {}, "components": {"VariantToggleButton": {}}}]}]})";

// The click is wired in the data, so onClick.Invoke() in a test reaches WorldButton's own OnClick.
// The child path Badge/Icon is fixed too: the icon test looks the image up by it.
constexpr const char* kWorldButton = R"({"name": "WorldButton", "rect": {"sizeDelta": [600, 150]},
  "components": {"Image": {}, "Button": {"onClick": [{"target": ".", "method": "OnClick"}]},
                 "WorldButton": {"progressText": "Progress"}},
  "children": [{"name": "Number", "rect": {}, "components": {"Text": {}}},
               {"name": "Progress", "rect": {}, "components": {"Text": {}}},
               {"name": "Badge", "rect": {}, "children": [{"name": "Icon", "rect": {}, "components": {"Image": {}}}]}]})";

// The pager makes one of these for each world it offers. A click goes to OpenScreenButton, which
// the tests expect to open the popup.
constexpr const char* kWorldPage = R"({"name": "WorldPage", "rect": {},
  "components": {"Image": {}, "Button": {"onClick": [{"target": ".", "method": "OnClick"}]}, "OpenScreenButton": {}},
  "children": [{"name": "Label", "rect": {}, "components": {"Text": {}}}]})";

// This Button has no onClick in the data, unlike the two above. The tests still expect a click to
// choose a world, so the listener has to be added in code when the entry is made.
constexpr const char* kWorldEntry = R"({"name": "Entry", "rect": {},
  "components": {"Image": {}, "Button": {}, "SelectButton": {}},
  "children": [{"name": "Number", "rect": {}, "components": {"Text": {}}}]})";

// Binary mode keeps the bytes of pictures and sounds unchanged on platforms that translate line
// ends. A file that cannot be opened gives an empty string and no error.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Builds a small content folder of its own, and each test then starts the selection scene through
// Enter. The accessors look their objects up on every call, because Enter, Toggle and Rebuild
// replace buttons, pages and dots. Do not keep a reference to one of those across such a call.
class WorldListsTest : public foundation::testing::BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    engine::RegisterEngineTypes();
    gameplay::RegisterGameplayTypes();
    ui_controls::RegisterUiControlsTypes();
    RegisterScreensTypes();
    // The order of the scenes gives their build indices: 0 for boot, 1 for title and 2 for the
    // selection. Enter loads 2, and the tests that leave the selection load 1, so a scene put in
    // between would break both.
    content.Write(
        "settings/project.json",
        R"({"tags": ["MainCamera"], "scenes": ["scenes/boot.json", "scenes/title.json", "scenes/select.json"]})");
    content.Write("scenes/select.json", kScene);
    content.Write("resources/test/world_button.json", kWorldButton);
    content.Write("resources/test/world_page.json", kWorldPage);
    content.Write("resources/test/world_entry.json", kWorldEntry);
    content.Write("resources/test/dot.json", R"({"name": "Dot", "rect": {}, "components": {"Image": {}}})");
    const std::filesystem::path fixtures = std::filesystem::path(FALLWISE_SOURCE_DIR) / "tests/fixtures";
    // One tile serves as every picture. The bytes are kept because Enter writes them again under
    // names known only after the boot.
    picture = FileBytes(fixtures / "foundation/tile.png");
    content.Write("resources/test/dot.png", picture);
    content.Write("resources/test/dot_lit.png", picture);
    const std::string click = FileBytes(fixtures / "audio/tone_stereo_8000.wav");
    for (int i = 1; i <= 3; ++i) content.Write("audio/sounds/click_" + std::to_string(i) + ".wav", click);
    engine::Content::SetRoot(content.root());
  }

  // The defaults describe a player with only world 0 open, in the main view. Tests fill this with
  // designated initialisers, which C++ requires in declaration order, so moving a field breaks the
  // callers.
  struct Unlocks {
    int worlds = 1;                 ///< Worlds 0..worlds-1 are open, each with its first three levels.
    std::vector<int> extraWorlds;   ///< Worlds whose extra levels are open.
    int world = 0;                  ///< The world the screen opens on.
    bool variant = false;           ///< The extra-level view.
    std::vector<int> missingIcons;  ///< Worlds whose popup icon is not in the resources.
  };

  /// Boots (once), starts the progress afresh with what `p` opens and what `more` sets, and runs the selection
  /// scene until its screen has started.
  ChapterSelectScreen& Enter(const Unlocks& p, const std::function<void(GameManager&)>& more = {}) {
    GameManager* game = GameManager::Instance();
    // A test may call this several times, as the table test does. Once a manager exists its
    // progress is reset, so unlocks and stars from an earlier call do not carry over.
    if (game)
      game->InitProgress();
    else
      game = Boot();
    EXPECT_NE(game, nullptr);
    // File names are made from the world keys in the catalog, so they can be written only once the
    // game has booted. The loop covers every world, open or not, because the screen loads a
    // background for each.
    for (int w = 0; w < game->WorldCount(); ++w) {
      const std::string key = game->LevelCatalog().GetWorldKey(w);
      content.Write("resources/" + std::string(selection::kBackgroundPrefix) + key + ".png", picture);
      // A missing icon is simply not written. An icon written by an earlier Enter of the same test
      // would still be there, so missingIcons works on the first call only.
      if (std::find(p.missingIcons.begin(), p.missingIcons.end(), w) == p.missingIcons.end())
        content.Write("resources/" + std::string(selection::kPopupIconPrefix) + key + ".png", picture);
    }
    for (int w = 0; w < p.worlds; ++w)
      for (int l = 0; l < 3; ++l) game->ProgressQueries().UnlockLevel(w, l);
    // A world's extra levels follow its main ones in the numbering, so the main level count is the
    // index of the first extra level. For world 1 that is level 8.
    for (int w : p.extraWorlds) game->ProgressQueries().UnlockLevel(w, game->ProgressQueries().GetMainLevelCount(w));
    game->SetResumePoint(p.world, 0);
    game->currentLevel = 0;
    game->worldVariant = p.variant;
    // Runs after all the settings above, so it can override them, and before the load, so the
    // screen starts with its changes.
    if (more) more(*game);
    engine::SceneManager::LoadScene(2);
    // The screen has to exist and also to have finished initialising; lists and pager are not
    // ready for checking before that.
    EXPECT_TRUE(RunUntil([] {
      auto* screen = engine::FindObjectOfType<ChapterSelectScreen>();
      return screen && !screen->initialising;
    }));
    Frames(2);  // the old buttons of any rebuild are gone
    return Screen();
  }
  // Running out of frames gives false and reports nothing, so a caller has to put the result into
  // an expectation to notice a timeout.
  template <class Done>
  bool RunUntil(Done done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }

  static ChapterSelectScreen& Screen() { return *engine::FindObjectOfType<ChapterSelectScreen>(); }
  static WorldListScreen& List() { return *Find("Canvas/WorldList").GetComponent<WorldListScreen>(); }
  static WorldListPager& Pager() { return *Find("Canvas/WorldPager").GetComponent<WorldListPager>(); }
  // The scene holds two page snaps, the world pager's and the popup's. This one goes through the
  // pager's own field, so it cannot pick up the other.
  static ui_controls::HorizontalPageSnap& Snap() { return *Pager().pageSnap; }
  static PageIndicatorDots& Dots() { return *Find("Canvas/WorldBar/Dots").GetComponent<PageIndicatorDots>(); }
  static GameObject& Find(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  /// The popup, shown (and started, with its entries) if it was hidden.
  WorldListPopup& Popup() {
    // Calling this can change the scene: a hidden popup is opened and two frames pass. A popup
    // already shown is returned as it is with no frame run, so repeated calls within a test do not
    // move it.
    GameObject& popup = *Screen().WorldListPopupObject();
    if (!popup.activeSelf()) {
      popup.SetActive(true);
      Frames(2);
    }
    return *popup.GetComponent<WorldListPopup>();
  }
  // The buttons come in child order, which is the order of the list. Old buttons may still be
  // among the children just after a rebuild, so frames have to pass before counting; Enter and
  // Toggle see to that.
  static std::vector<WorldButton*> Buttons() {
    std::vector<WorldButton*> buttons;
    engine::Transform& content = *List().content;
    buttons.reserve(static_cast<size_t>(content.childCount()));
    for (int i = 0; i < content.childCount(); ++i) buttons.push_back(content.GetChild(i).GetComponent<WorldButton>());
    return buttons;
  }
  // Searches by world because position and world differ in the extra-level view, where the first
  // button may be world 1. When the world is not listed the failure is recorded and the first
  // button stands in, so the list must not be empty.
  static WorldButton& ButtonOf(int world) {
    for (WorldButton* button : Buttons())
      if (button->World() == world) return *button;
    ADD_FAILURE() << "no button for world " << world;
    return *Buttons().front();
  }
  // Reads the text from the pages themselves, so it checks what is shown and in which order, apart
  // from the worlds the pager reports.
  static std::vector<std::string> PageLabels() {
    std::vector<std::string> labels;
    engine::Transform& pages = *Pager().content;
    labels.reserve(static_cast<size_t>(pages.childCount()));
    for (int i = 0; i < pages.childCount(); ++i)
      labels.push_back(pages.GetChild(i).GetComponent<OpenScreenButton>()->labelText->text());
    return labels;
  }
  /// The index of the lit dot, or -1 (-2 for more than one).
  static int LitDot() {
    PageIndicatorDots& dots = Dots();
    int lit = -1;
    for (size_t i = 0; i < dots.Dots().size(); ++i) {
      // A dot is lit when it shows the second of the two sprites; comparing sprites checks the
      // picture on screen and not a stored page number.
      if (dots.Dots()[i]->GetComponent<engine::ui::Image>()->sprite() != dots.dotSprites[1].Get()) continue;
      // The first lit dot stores its index and a second turns the result into -2. A third keeps it
      // there, since -2 is not -1 either.
      lit = lit == -1 ? static_cast<int>(i) : -2;
    }
    return lit;
  }
  /// Flips the view as its button does, and lets the new buttons' icons arrive.
  void Toggle() {
    // Goes through the button's handler and not the worldVariant field, because the lists have to
    // be rebuilt as well as the flag changed.
    Find("Canvas/Toggle").GetComponent<VariantToggleButton>()->OnClick();
    Frames(3);
  }
  /// Where the pager's scroll rect sits with `page` of `count` pages in view.
  static float PagePosition(int page, int count) { return count > 1 ? static_cast<float>(page) / (count - 1) : 0; }
  /// Lets the pager's glide end.
  void Settle() {
    // When nothing is gliding the wait ends at once and only the single frame runs. That makes it
    // usable after clicks that are expected to move nothing.
    EXPECT_TRUE(RunUntil([] { return !Snap().isSnapping; }));
    Frames(1);
  }

  std::string picture;
  fallwise::testing::InputHook input;
};

// All cases run in one test on one boot, each Enter replacing the progress and the scene of the
// case before it.
TEST_F(WorldListsTest, EachListOffersTheWorldsOfItsView) {
  struct Case {
    Unlocks progress;
    std::vector<int> listed;  ///< By the world list and the pager.
  };
  const Case cases[] = {
      {{.worlds = 1}, {0}},
      {{.worlds = 1, .variant = true}, {}},  // world 0 has no extra levels: nothing at all
      {{.worlds = 4, .extraWorlds = {1, 2}, .world = 2}, {0, 1, 2, 3}},
      {{.worlds = 4, .extraWorlds = {1, 2}, .world = 1, .variant = true}, {1, 2}},
      {{.worlds = 5, .extraWorlds = {1, 2, 3, 4}, .world = 3, .variant = true}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.progress.worlds << " worlds, variant " << c.progress.variant);
    ChapterSelectScreen& screen = Enter(c.progress);
    std::vector<int> listed;
    for (WorldButton* button : Buttons()) listed.push_back(button->World());
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(Pager().PageWorlds(), c.listed);
    EXPECT_EQ(Dots().Dots().size(), c.listed.size());
    // This holds for the empty list too: with no page at all, the screen must stay on world 0.
    EXPECT_EQ(screen.CurrentPage(), c.progress.world) << "the pager's first pages leave the screen's world";
    if (!c.listed.empty()) {
      // A page index is not a world number in the extra-level view. In the last case the pages are
      // {1, 2, 3, 4} and the world is 3, so the pager must stand on page 2.
      EXPECT_EQ(Pager().PageWorlds().at(static_cast<size_t>(Snap().GetCurrentPage())), c.progress.world);
      EXPECT_EQ(LitDot(), Snap().GetCurrentPage());
    }
    // The popup lists every open world, in either view; its entries are its pager's pages.
    WorldListPopup& popup = Popup();
    // In the fourth case the list offers two worlds, yet the popup must have four entries.
    ASSERT_EQ(popup.content->childCount(), c.progress.worlds);
    // The popup leaves no world out, so here the page number and the world number are the same.
    EXPECT_EQ(popup.listPager->GetCurrentPage(), c.progress.world);
    EXPECT_TRUE(List().transform().Find("Heading")->gameObject().activeSelf()) << "the screen shows all the list";
  }
}

TEST_F(WorldListsTest, LabelsNameTheWorldAndItsProgressInTheView) {
  // The labels take world names from the catalog, so the game is booted before they are read.
  // Enter then finds this manager and only resets its progress.
  GameManager* game = Boot();
  ASSERT_NE(game, nullptr);
  // World 0 is called Tutorial and the others carry their own index as number, so world 3 is
  // "World 3" and not the fourth.
  EXPECT_EQ(WorldListScreen::WorldLabel(0), "Tutorial \u00b7 First Steps");
  EXPECT_EQ(WorldListScreen::WorldLabel(3), "World 3 \u00b7 Sky Works");
  EXPECT_EQ(WorldListPopup::EntryLabel(0), "Tutorial\nFirst Steps");
  EXPECT_EQ(WorldListPopup::EntryLabel(1), "World 1\nTumble Woods");

  // World 1: four and two stars over three open levels; three stars on its first extra level of two.
  Enter({.worlds = 2, .extraWorlds = {1}, .world = 1}, [](GameManager& manager) {
    // Pairs of level index and stars. Level 8 is the extra level that Enter has just opened for
    // world 1.
    const std::pair<int, int> stars[] = {{0, 4}, {1, 2}, {8, 3}};
    for (auto [level, count] : stars) manager.Progress().at({1, level}).stars = count;
  });
  EXPECT_EQ(Buttons().at(1)->labelText->text(), WorldListScreen::WorldLabel(1));
  EXPECT_EQ(PageLabels(), (std::vector<std::string>{WorldListScreen::WorldLabel(0), WorldListScreen::WorldLabel(1)}));
  // Four stars are possible on a level: 4 + 2 = 6 out of 3 * 4 = 12. The three stars on level 8
  // must stay out of the main view's sum.
  EXPECT_EQ(ButtonOf(1).progressText->text(), "6/12");
  EXPECT_EQ(ButtonOf(0).progressText->text(), "0/12");
  Toggle();
  // Now only the extra levels count: 3 stars out of 2 * 4 = 8.
  EXPECT_EQ(ButtonOf(1).progressText->text(), "3/8");
  // The popup's entry 1 is still world 1 after the flip, because the popup keeps world 0 in both
  // views.
  EXPECT_EQ(Popup().content->GetChild(1).GetComponent<SelectButton>()->labelText->text(),
            WorldListPopup::EntryLabel(1));
}

TEST_F(WorldListsTest, ThePagerKeepsItsWorldWhenTheViewFlips) {
  ChapterSelectScreen& screen = Enter({.worlds = 4, .extraWorlds = {1, 2, 3}, .world = 2});
  ASSERT_EQ(Snap().GetCurrentPage(), 2);

  struct Step {
    bool variant;
    std::vector<int> pages;
    int page;
  };
  // World 0's page goes away in front and comes back: the page moves by one each time, the world stays.
  const Step steps[] = {{true, {1, 2, 3}, 1}, {false, {0, 1, 2, 3}, 2}, {true, {1, 2, 3}, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.variant);
    Toggle();
    ASSERT_EQ(GameManager::Instance()->worldVariant, s.variant);
    EXPECT_EQ(Pager().PageWorlds(), s.pages);
    EXPECT_EQ(Snap().GetCurrentPage(), s.page);
    // The scroll position has to change although the world does not: page 1 of 3 sits at 1/2 and
    // page 2 of 4 at 2/3. A pager that changed only its page number would show the wrong world.
    EXPECT_NEAR(Snap().scrollRect->horizontalNormalizedPosition(),
                PagePosition(s.page, static_cast<int>(s.pages.size())), 1e-5f);
    EXPECT_EQ(Snap().pageCount, static_cast<int>(s.pages.size()));
    EXPECT_EQ(Dots().Dots().size(), s.pages.size());
    EXPECT_EQ(LitDot(), s.page);
    EXPECT_EQ(Buttons().size(), s.pages.size());
    // Removing and adding pages must not be taken for a page turned by hand, or the flip would
    // carry the screen to another world.
    EXPECT_EQ(screen.CurrentPage(), 2);
  }
  // A page turned by hand shows its world.
  Snap().JumpToPage(2);
  Settle();
  // The last step left the pages {1, 2, 3}, so page 2 is world 3.
  EXPECT_EQ(screen.CurrentPage(), 3);
}

// The flag works once: a popup choice raises it, the next world button click lowers it and does
// nothing else, and the click after that acts again. The world shown goes 3, 1, 1, 3.
TEST_F(WorldListsTest, APopupChoiceSwallowsTheNextWorldButtonClick) {
  ChapterSelectScreen& screen = Enter({.worlds = 4, .extraWorlds = {1, 2}});
  ButtonOf(3).button->onClick.Invoke();
  Settle();
  EXPECT_EQ(screen.CurrentPage(), 3);
  EXPECT_EQ(Snap().GetCurrentPage(), 3);

  // The screen's own opener shows the popup on the world shown. Entry 1 of the popup is world 1.
  screen.OpenWorldList();
  // This is the popup's first opening, so it needs frames to start and make its entries before its
  // pager can be read.
  Frames(2);
  ASSERT_TRUE(screen.WorldListPopupObject()->activeSelf());
  EXPECT_EQ(Popup().listPager->GetCurrentPage(), 3);
  Popup().content->GetChild(1).GetComponent<SelectButton>()->button->onClick.Invoke();
  // Checked with no frame between: the choice has to close the popup and raise the flag inside the
  // click itself.
  EXPECT_FALSE(screen.WorldListPopupObject()->activeSelf());
  EXPECT_TRUE(screen.SuppressWorldButtonClick());
  Settle();
  EXPECT_EQ(screen.CurrentPage(), 1);
  EXPECT_EQ(Snap().GetCurrentPage(), 1);
  EXPECT_EQ(LitDot(), 1);

  ButtonOf(3).button->onClick.Invoke();
  Settle();
  EXPECT_FALSE(screen.SuppressWorldButtonClick());
  EXPECT_EQ(screen.CurrentPage(), 1) << "the click after a popup choice only clears the flag";
  EXPECT_EQ(Snap().GetCurrentPage(), 1);
  // The same click as before, now with the flag down, so it is the flag that made the difference.
  ButtonOf(3).button->onClick.Invoke();
  Settle();
  EXPECT_EQ(screen.CurrentPage(), 3);
  EXPECT_EQ(Snap().GetCurrentPage(), 3);
}

TEST_F(WorldListsTest, InTheExtraLevelViewThePopupFindsTheWorldsPage) {
  ChapterSelectScreen& screen = Enter({.worlds = 4, .extraWorlds = {1, 2, 3}, .world = 1, .variant = true});
  ASSERT_EQ(Pager().PageWorlds(), (std::vector<int>{1, 2, 3}));
  // World 2 is on page 1 of {1, 2, 3}. Using the world number as a page would turn to page 2,
  // which is world 3.
  Popup().SelectWorld(2);
  Settle();
  EXPECT_EQ(Snap().GetCurrentPage(), 1);
  EXPECT_EQ(LitDot(), 1);
  EXPECT_EQ(screen.CurrentPage(), 2) << "the pager's page, once it has settled, shows the chosen world";

  // World 0 has no page in this view: the screen shows it and the pager stays.
  Popup().SelectWorld(0);
  Settle();
  // Screen and pager disagree on purpose here: the screen shows world 0 while the pager stays on
  // page 1, world 2. The pager must not push its own world back onto the screen.
  EXPECT_EQ(screen.CurrentPage(), 0);
  EXPECT_EQ(Snap().GetCurrentPage(), 1);

  // A world button turns the pager to the world's page too.
  screen.SetSuppressWorldButtonClick(false);
  // With the flag down this click acts at once, and world 3 is the last of the three pages, page
  // 2.
  ButtonOf(3).button->onClick.Invoke();
  Settle();
  EXPECT_EQ(Snap().GetCurrentPage(), 2);
  EXPECT_EQ(screen.CurrentPage(), 3);
}

TEST_F(WorldListsTest, APagerPageOpensThePopupOnTheScreensWorldEveryTime) {
  ChapterSelectScreen& screen = Enter({.worlds = 4, .world = 2});
  GameObject& popup = *screen.WorldListPopupObject();
  ASSERT_FALSE(popup.activeSelf());
  // The first opening: the popup makes its entries and its pager starts after it.
  Pager().content->GetChild(2).GetComponent<engine::ui::Button>()->onClick.Invoke();
  // The popup is active as soon as the click returns; only its entries and its pager need the
  // frames that follow.
  EXPECT_TRUE(popup.activeSelf());
  Frames(2);
  WorldListPopup& list = *popup.GetComponent<WorldListPopup>();
  ASSERT_EQ(list.content->childCount(), 4);
  EXPECT_EQ(list.listPager->GetCurrentPage(), 2);
  // The page number alone could be right while the content sits elsewhere, so the position is
  // checked too: page 2 of 4 is 2/3.
  EXPECT_NEAR(list.listPager->scrollRect->horizontalNormalizedPosition(), PagePosition(2, 4), 1e-5f);

  list.Close();
  screen.ShowPage(1);
  Pager().content->GetChild(1).GetComponent<engine::ui::Button>()->onClick.Invoke();
  // On a later opening the pager has already started, so it must be placed inside the click. The
  // check is repeated after a frame to show that nothing moves it back to page 2.
  EXPECT_EQ(list.listPager->GetCurrentPage(), 1);
  Frames(1);
  EXPECT_EQ(list.listPager->GetCurrentPage(), 1);
  EXPECT_EQ(list.content->childCount(), 4) << "the entries are made once";
}

TEST_F(WorldListsTest, TheLKeyLaysThePagerAndItsDotsOutAgainOnTheSamePage) {
  Enter({.worlds = 3, .world = 1});
  engine::ui::ScrollRect& scroll = *Snap().scrollRect;
  ASSERT_EQ(Snap().GetCurrentPage(), 1);
  const float onPage = scroll.horizontalNormalizedPosition();
  // Three pages rest at 0, 1/2 and 1, so 0.2 is no page's position and a return to 1/2 is easy to
  // tell.
  scroll.SetHorizontalNormalizedPosition(0.2f);  // the content half-way between pages
  // One dot is removed so that the later count of three can only come from the dots being made
  // again.
  engine::DestroyImmediate(Dots().Dots()[0].Get());
  // Frames without the key come first. If the pager went back to its page by itself, the checks
  // after the key would prove nothing.
  Frames(2);
  ASSERT_NE(scroll.horizontalNormalizedPosition(), onPage) << "the pager left at rest does not move by itself";

  engine::InputBackend::KeyDown(engine::KeyCode::L);
  Frames(1);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.2f, 1e-5f) << "the key acts when it is let go";
  engine::InputBackend::KeyUp(engine::KeyCode::L);
  Frames(1);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), onPage, 1e-5f);
  EXPECT_NEAR(onPage, PagePosition(1, 3), 1e-5f);
  EXPECT_EQ(Snap().GetCurrentPage(), 1);
  EXPECT_EQ(Screen().CurrentPage(), 1);
  EXPECT_EQ(Dots().Dots().size(), 3u);
  EXPECT_EQ(LitDot(), 1);
}

// Follows the loader's count for each world through every way a button can go: a view flip,
// destruction before or after its icon has arrived, being made while hidden, and the scene's end.
TEST_F(WorldListsTest, WorldButtonsHoldTheirIconOnceAndHandItBackWhenDestroyed) {
  ChapterSelectScreen& screen = Enter({.worlds = 3, .extraWorlds = {1, 2}});
  // The screen loads the pictures of all five worlds, not just the open ones. Counting before they
  // are all in would miss some of its own holds.
  ASSERT_TRUE(RunUntil([&] { return screen.WorldBackgrounds().size() == 5; }));
  std::vector<engine::ObjectHandle> sprites;
  // Handles are kept instead of pointers because the sprites may be gone by the last check, and a
  // handle can still be asked about then.
  for (const auto& sprite : screen.WorldBackgrounds()) sprites.push_back(sprite->handle());
  // The screen holds every world's picture once; each button the same picture once more.
  const auto expectHeld = [&](const std::vector<int>& counts, const char* when) {
    for (size_t w = 0; w < sprites.size(); ++w)
      EXPECT_EQ(AssetLoader::HeldCount(sprites[w]), counts[w]) << when << ", world " << w;
  };
  // The screen accounts for 1 everywhere, and worlds 0 to 2 have a button, which makes 2. Worlds 3
  // and 4 are closed and stay at 1.
  expectHeld({2, 2, 2, 1, 1}, "after start");
  for (WorldButton* button : Buttons())
    EXPECT_EQ(button->transform().Find("Badge/Icon")->GetComponent<engine::ui::Image>()->sprite(),
              screen.WorldBackgrounds()[static_cast<size_t>(button->World())].Get());

  Toggle();
  // World 0 has no extra levels and loses its button, so its count falls to 1. Worlds 1 and 2 got
  // new buttons and stay at 2, so the old ones must have released theirs.
  expectHeld({1, 2, 2, 1, 1}, "in the extra-level view");
  Toggle();
  expectHeld({2, 2, 2, 1, 1}, "back in the main view");

  // A button destroyed before its icon arrives hands the late icon back.
  List().Rebuild();
  // New buttons are added behind any old ones, so the last child is the new button of world 2. No
  // frame has run since the rebuild, so its icon is still on the way, and world 2 must end at 1.
  engine::DestroyImmediate(&List().content->GetChild(List().content->childCount() - 1).gameObject());
  Frames(3);
  expectHeld({2, 2, 1, 1, 1}, "after a button went before its icon came");

  // A button destroyed on its own hands its icon back.
  Frames(1);
  // World 1 drops to 1 with no frame run, so the release happens during destruction. World 2 is
  // still at 1 from the step before.
  engine::DestroyImmediate(&ButtonOf(1).gameObject());
  expectHeld({2, 1, 1, 1, 1}, "after world 1's button went");

  // Buttons made while the list is hidden never wake, and still show their world and give their icon back.
  List().content->gameObject().SetActive(false);
  // From the main view this flips to the extra levels, so two buttons are made, for worlds 1 and
  // 2, under an inactive parent.
  Toggle();
  ASSERT_EQ(List().content->childCount(), 2);
  EXPECT_EQ(List().content->GetChild(0).GetComponent<WorldButton>()->labelText->text(), WorldListScreen::WorldLabel(1));
  expectHeld({1, 2, 2, 1, 1}, "with hidden buttons");
  Toggle();
  // The hidden buttons are destroyed here without ever having been active, so their release cannot
  // depend on having woken.
  expectHeld({2, 2, 2, 1, 1}, "after hidden buttons gave way to others");
  List().content->gameObject().SetActive(true);
  Frames(3);
  expectHeld({2, 2, 2, 1, 1}, "with the list shown again");

  // A rebuild just before the scene goes: nothing is left held.
  Toggle();
  // A flip and a second rebuild leave icon loads under way at the moment the scene is told to end,
  // which is the hardest time to give them back.
  List().Rebuild();
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::SceneLeaving);
  engine::SceneManager::LoadScene(1);
  // Leaves time for late icons to arrive after their buttons are gone. Even the screen's own holds
  // must be released by then, hence zero for all five.
  Frames(5);
  expectHeld({0, 0, 0, 0, 0}, "once the scene is gone");
}

TEST_F(WorldListsTest, PopupEntriesShowTheirIconTintedAndGoWithoutOneWhenItIsMissing) {
  Enter({.worlds = 3, .missingIcons = {1}});
  WorldListPopup& popup = Popup();
  ASSERT_EQ(popup.content->childCount(), 3);
  std::vector<engine::ObjectHandle> icons;
  for (int w = 0; w < 3; ++w) {
    const SelectButton& entry = *popup.content->GetChild(w).GetComponent<SelectButton>();
    // Compares two truths: the sprite is null exactly when the world is 1. This catches an icon
    // lost elsewhere as well as one shown where none exists.
    EXPECT_EQ(entry.iconImage->sprite() == nullptr, w == 1) << w;
    // The tint is expected on the entry without a picture as well, so it has to be set whether or
    // not an icon was found.
    EXPECT_TRUE(entry.iconImage->color().Equals(SelectButton::kIconColor));
    if (entry.iconImage->sprite()) icons.push_back(entry.iconImage->sprite()->handle());
  }
  // The icons come from the resources and nothing keeps them once the scene is gone.
  ASSERT_EQ(icons.size(), 2u);
  // Shows that the handles are live before the scene goes; without this the null results at the
  // end would prove nothing.
  for (engine::ObjectHandle icon : icons) EXPECT_NE(engine::Object::Find(icon), nullptr);
  engine::SceneManager::LoadScene(1);
  Frames(2);
  // The scene needs its frames to go first, since sprites still used by the entries would survive
  // the unload.
  engine::Resources::UnloadUnusedAssets();
  for (engine::ObjectHandle icon : icons) EXPECT_EQ(engine::Object::Find(icon), nullptr);
}

}  // namespace
}  // namespace screens
