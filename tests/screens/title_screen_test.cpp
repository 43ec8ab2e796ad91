// The title menu on the game's own boot and title scenes: its two ways in, the bubble ring, the back key, the
// backdrop by world, and the keyed art each piece holds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/input/input_backend.h"
#include "engine/services/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/boot_fixture.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/loading_overlay.h"
#include "gameplay/gameplay_types.h"
#include "screens/screens_types.h"
#include "screens/title/level_bubble_layout.h"
#include "screens/title/menu_math_and_lookups.h"
#include "screens/title/themed_background.h"
#include "screens/title/title_screen.h"
#include "screens/title/world_background_table.h"
#include "support/input_hook.h"
#include "support/log_guard.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vector2;
using foundation::GameManager;

// Runs the game's own content through a real boot. A test calls BootToTitle first, and RunIntro
// next when it needs the menu and its ring; until then Ring() has nothing to return. Waiting is
// done by conditions, with fixed frame counts only where a scene load or a key needs a step.
class TitleTest : public foundation::testing::BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    engine::RegisterEngineTypes();
    gameplay::RegisterGameplayTypes();
    RegisterScreensTypes();
    // The labels are reset through a static call, so labels left by one test would otherwise reach
    // the next.
    MenuMathAndLookups::ResetLabels();
    engine::Content::SetRoot(std::filesystem::path(FALLWISE_SOURCE_DIR) / "content");
  }
  void TearDown() override {
    // The platform is a static setting that the back key test turns to Android. TearDown runs even
    // after a failed assertion, so the next test starts on the same platform as this one did.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    BootTest::TearDown();
  }

  /// Boots into the title and runs until the overlay is gone.
  void BootToTitle() {
    // ASSERT_ returns from the function it stands in, which is why this helper returns void. A
    // failure here ends the helper only, and the calling test goes on.
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntil([] { return !foundation::LoadingOverlay::Instance()->visible(); }));
    ASSERT_EQ(ActiveBuildIndex(), GameManager::TitleSceneIndex());
  }
  // The condition is asked before each frame, so one that already holds costs no frame. It is
  // asked once more for the result: a condition that turns true after three frames is called five
  // times, so it must have no side effects.
  template <class Done>
  bool RunUntil(Done done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  // A function returning a reference cannot use ASSERT_NE, so a missing object is reported with
  // its path and then dereferenced all the same. Call it only for objects that must be there, and
  // GameObject::Find where absence is a valid answer.
  static GameObject& Object(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  static TitleScreen& Title() { return *Object("Title Screen").GetComponent<TitleScreen>(); }
  static LevelBubbleLayout& Ring() { return *Object("Canvas/Menu/Ring").GetComponent<LevelBubbleLayout>(); }
  // A menu that cannot be found counts as not usable, because that is its normal state during the
  // intro.
  static bool MenuUsable() {
    GameObject* menu = GameObject::Find("Canvas/Menu");
    return menu && menu->GetComponent<engine::ui::CanvasGroup>()->interactable();
  }
  /// Waits for the intro and the bubbles' flight.
  void RunIntro() {
    // The ring is looked up before Ring() is called, since the menu is absent for the whole intro
    // and Ring() would dereference null.
    ASSERT_TRUE(RunUntil([] { return GameObject::Find("Canvas/Menu/Ring") && Ring().opened; }));
  }
  // Each edge of the key gets a frame of its own, so the screen sees it go down and come up, and a
  // second call starts from a released key.
  void PressBackKey() {
    engine::InputBackend::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputBackend::KeyUp(engine::KeyCode::Escape);
    Frames(1);
  }

  // A member is built before SetUp and destroyed after TearDown, so the hook spans the boot, the
  // frames and the clean-up.
  fallwise::testing::InputHook input;
};

// The radius expected for these arguments is 64 * 5 + 1080 / 16 = 320 + 67.5 = 387.5.
TEST(MenuMathTest, RingsStartWhereTheirCountSaysAndGoRoundCounterClockwise) {
  struct Case {
    int count;
    std::vector<float> angles;
  };
  // The step is 360 / count and the start depends on the count: 90 for one and three, 0 for two,
  // 45 for four. Three bubbles land at about (0, 387.5), (-335.6, -193.8) and (335.6, -193.8),
  // with y growing upwards.
  const Case cases[] = {{1, {90}}, {2, {0, 180}}, {3, {90, 210, 330}}, {4, {45, 135, 225, 315}}};
  for (const Case& c : cases) {
    const std::vector<Vector2> points = LevelBubbleLayout::RingPositions(c.count, 64, 5, 1080);
    // The result may hold more points than asked for; only the leading ones are compared.
    ASSERT_GE(points.size(), c.angles.size()) << c.count;
    for (size_t i = 0; i < c.angles.size(); ++i) {
      const float radians = c.angles[i] * 3.14159265f / 180;
      // Radius: the centre's width times its scale, and a sixteenth of the screen's width.
      EXPECT_NEAR(points[i].x, 387.5f * std::cos(radians), 0.01f) << c.count << " #" << i;
      EXPECT_NEAR(points[i].y, 387.5f * std::sin(radians), 0.01f) << c.count << " #" << i;
    }
  }
  // Two bubbles sit on the centre's line: neither counts as upper.
  EXPECT_FALSE(LevelBubbleLayout::RingPositions(2, 64, 5, 1080)[1].y > 0);
}

// Names are compared with each other and not with literals, so art can be renamed freely while the
// grouping 1-2, 3-6-7, 4-5 and 8-9 is kept.
TEST(MenuMathTest, WorldsShareBackgroundsAndUnknownWorldsTakeTheFirst) {
  EXPECT_EQ(WorldBackgroundTable::NameOf(3), WorldBackgroundTable::NameOf(6));
  EXPECT_EQ(WorldBackgroundTable::NameOf(3), WorldBackgroundTable::NameOf(7));
  EXPECT_EQ(WorldBackgroundTable::NameOf(1), WorldBackgroundTable::NameOf(2));
  EXPECT_EQ(WorldBackgroundTable::NameOf(4), WorldBackgroundTable::NameOf(5));
  EXPECT_EQ(WorldBackgroundTable::NameOf(8), WorldBackgroundTable::NameOf(9));
  EXPECT_NE(WorldBackgroundTable::NameOf(0), WorldBackgroundTable::NameOf(1));
  // -1 and 10 lie just outside the two ends of worlds 0 to 9, where an off-by-one in the range
  // check would show.
  for (int outside : {-1, 10, 9999}) EXPECT_EQ(WorldBackgroundTable::NameOf(outside), WorldBackgroundTable::NameOf(0));
}

// BootToTitle stops when the overlay goes, which is before the intro ends. The first checks
// therefore have to come before RunIntro.
TEST_F(TitleTest, AFreshStartPlaysTheIntroBeforeTheMenuCanBeUsed) {
  BootToTitle();
  // The overlay is down, yet the intro runs: the menu is neither shown nor usable.
  EXPECT_FALSE(GameObject::Find("Canvas/Menu"));
  EXPECT_FALSE(MenuUsable());
  EXPECT_TRUE(GameObject::Find("Canvas/Intro"));
  RunIntro();
  EXPECT_TRUE(MenuUsable());
  EXPECT_FALSE(GameObject::Find("Canvas/Intro")) << "the intro hands over to the menu";
  EXPECT_TRUE(Object("Canvas/Logo").GetComponent<engine::Animator>()->GetBool("Ready"));

  const LevelBubbleLayout& ring = Ring();
  ASSERT_EQ(ring.buttons.size(), 3u);
  const char* labels[] = {"Collection", "Levels", "Options"};
  for (int i = 0; i < 3; ++i) {
    const LevelBubbleButton& bubble = *ring.buttons[static_cast<size_t>(i)];
    EXPECT_EQ(bubble.Mode(), i);
    EXPECT_TRUE(bubble.Wired());
    EXPECT_EQ(bubble.firstLabelText->text(), labels[i]);
    EXPECT_NE(bubble.iconImage->sprite(), nullptr) << i;
    // With three bubbles the first sits at y = 387.5 and the other two at about -193.8, so only
    // bubble 0 is in the upper half.
    EXPECT_EQ(bubble.upperHalf, i == 0) << i;
  }
  // The paged menu waits for world 0's sixth level; Continue is free once the bubbles are out.
  EXPECT_FALSE(ring.buttons[0]->buttonObject->GetComponent<engine::ui::Button>()->interactable());
  EXPECT_TRUE(ring.buttons[1]->buttonObject->GetComponent<engine::ui::Button>()->interactable());
  EXPECT_TRUE(Object("Canvas/Menu/Ring/Continue").GetComponent<engine::ui::Button>()->interactable());
}

TEST_F(TitleTest, AnIconThatFailsToLoadLeavesEveryBubbleItsOwnAction) {
  // The first bubble's icon cannot be read: the others still get theirs, and every bubble its own mode.
  fallwise::testing::TempFolder broken;
  broken.Write("icon.svg", "not a picture");
  engine::Content::SetStandIn("screens/title/bubble_icon_0", broken.Path() / "icon.svg");
  // Both messages are announced before the boot, because the load that logs them runs somewhere in
  // the boot or the intro.
  fallwise::testing::ExpectLog unparsed("Cannot rasterise the SVG");
  fallwise::testing::ExpectLog unreadable("not a readable picture");
  BootToTitle();
  RunIntro();
  engine::Content::SetStandIn("screens/title/bubble_icon_0", {});
  const LevelBubbleLayout& ring = Ring();
  ASSERT_EQ(ring.buttons.size(), 3u);
  EXPECT_EQ(ring.buttons[0]->iconImage->sprite(), nullptr);
  for (size_t i = 0; i < ring.buttons.size(); ++i) {
    EXPECT_EQ(ring.buttons[i]->Mode(), static_cast<int>(i));
    EXPECT_FALSE(ring.buttons[i]->Label().empty());
    if (i > 0) {
      EXPECT_NE(ring.buttons[i]->iconImage->sprite(), nullptr) << i;
    }
  }
}

TEST_F(TitleTest, BackFromAnotherMenuShowsTheMenuAtOnceOverTheWorldsBackdrop) {
  BootToTitle();
  GameManager* game = GameManager::Instance();
  // The flag and the resume point are set before the load, as the new title scene picks its mode
  // and its backdrop from them.
  game->returningToTitle = true;
  game->SetResumePoint(3, 2);
  engine::SceneManager::LoadScene(GameManager::TitleSceneIndex());
  // Just enough frames for the new scene to start. Waiting for the overlay here would hide a menu
  // that becomes usable too late.
  Frames(2);
  EXPECT_TRUE(MenuUsable()) << "usable before the backdrop is in";
  EXPECT_FALSE(GameObject::Find("Canvas/Intro"));
  EXPECT_FALSE(GameObject::Find("Canvas/Ground Shadow"));
  EXPECT_EQ(Object("Canvas/Logo").GetComponent<engine::ui::Image>()->color().a, 0);
  ASSERT_TRUE(RunUntil([] { return !foundation::LoadingOverlay::Instance()->visible(); }));
  EXPECT_FALSE(GameObject::Find("Canvas/Background/Cover"));
  const ThemedBackground& backdrop = *Object("Canvas/Background").GetComponent<ThemedBackground>();
  EXPECT_EQ(backdrop.world, 3);
  // Fatal, because the name is read through this pointer next.
  ASSERT_NE(backdrop.firstLayerImage->sprite(), nullptr);
  EXPECT_EQ(backdrop.firstLayerImage->sprite()->name(), "works_far");
  EXPECT_EQ(backdrop.secondLayerImage->sprite()->name(), "works_near");
  EXPECT_TRUE(game->returningToTitle) << "only the title's own Back clears it";
}

TEST_F(TitleTest, ContinueAsksForTheResumeLevelOnlyWhenThereIsOne) {
  BootToTitle();
  RunIntro();
  GameManager* game = GameManager::Instance();
  ASSERT_EQ(game->ResumeWorld(), 0);
  ASSERT_EQ(game->ResumeLevel(), 0);
  Title().Continue();
  EXPECT_FALSE(game->continueRequested) << "world 0, level 0 is no resume point";
  // World 0 with level 3 does count: the pair (0, 0) alone means no resume point, so a test of the
  // world by itself would refuse this one.
  game->SetResumePoint(0, 3);
  Title().Continue();
  EXPECT_TRUE(game->continueRequested);
  // Stop the pending scene changes: the selection is not part of this test.
  Object("Title Screen").SetActive(false);
}

TEST_F(TitleTest, TheBackKeyClosesPanelsThroughTheBarAndOtherwiseTogglesTheQuitDialog) {
  // Set before the boot, so the title runs on Android from its first frame.
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  BootToTitle();
  RunIntro();
  PressBackKey();
  EXPECT_TRUE(GameObject::Find("Canvas/Quit Dialog"));
  EXPECT_EQ(Object("Canvas/Quit Dialog/Card/Stay/Label").GetComponent<engine::ui::Text>()->text(), "Stay");
  PressBackKey();
  EXPECT_FALSE(GameObject::Find("Canvas/Quit Dialog"));

  Title().ShowMainPanel();
  Frames(1);
  PressBackKey();  // presses the bar's Back: the options close and the menu comes back usable
  EXPECT_FALSE(GameObject::Find("Canvas/Options"));
  EXPECT_FALSE(GameObject::Find("Canvas/Quit Dialog"));
  EXPECT_TRUE(MenuUsable());

  // On the other platform the key does nothing here.
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  PressBackKey();
  EXPECT_FALSE(GameObject::Find("Canvas/Quit Dialog"));
}

// Each Back closes one layer, the innermost first: the sub panel, then the main panel, then the
// menu itself. The flag is raised by hand so that the last step can be seen to clear it.
TEST_F(TitleTest, BackWithNothingOpenDoesNothingAndFromTheMenuReplaysTheIntro) {
  BootToTitle();
  RunIntro();
  GameManager::Instance()->returningToTitle = true;
  TitleScreen& title = Title();
  title.mainPanel->SetActive(true);
  title.subPanel->SetActive(true);
  title.Back();
  EXPECT_FALSE(title.subPanel->activeSelf());
  EXPECT_TRUE(title.mainPanel->activeSelf());
  title.Back();
  EXPECT_FALSE(title.mainPanel->activeSelf());
  title.Back();  // from the menu: the title loads again, in the fresh mode
  EXPECT_FALSE(GameManager::Instance()->returningToTitle);
  // No frame has run since Back, so the bar and the menu must be locked inside the call, while the
  // old scene is still there.
  EXPECT_FALSE(Object("Canvas/Button Bar/Back").GetComponent<engine::ui::Button>()->interactable());
  EXPECT_FALSE(MenuUsable());
  // The old scene showed the menu and no intro. Asking for the reverse of both proves that the
  // reload has taken place.
  ASSERT_TRUE(RunUntil([] { return GameObject::Find("Canvas/Intro") && !GameObject::Find("Canvas/Menu"); }));
  EXPECT_EQ(ActiveBuildIndex(), GameManager::TitleSceneIndex());
}

TEST_F(TitleTest, EachPieceHandsItsKeyedArtBackOnceWhenTheSceneIsLeft) {
  BootToTitle();
  RunIntro();
  // These references keep the sprites alive after the pieces let go, so they can still be queried.
  // They do not add to HeldCount, which is expected to be 1 while they exist.
  std::vector<engine::Ref<engine::Sprite>> held;
  for (const auto& bubble : Ring().buttons) held.emplace_back(bubble->iconImage->sprite());
  const ThemedBackground& backdrop = *Object("Canvas/Background").GetComponent<ThemedBackground>();
  held.emplace_back(backdrop.firstLayerImage->sprite());
  held.emplace_back(backdrop.secondLayerImage->sprite());
  Frames(30);  // frames after the flight load nothing more
  for (const auto& sprite : held) EXPECT_EQ(foundation::AssetLoader::HeldCount(sprite.Get()), 1) << sprite->name();
  // The counts are read straight after the event with no frame between, so each piece has to
  // release its art inside its handler.
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::SceneLeaving);
  for (const auto& sprite : held) EXPECT_EQ(foundation::AssetLoader::HeldCount(sprite.Get()), 0) << sprite->name();
  // Destroying the scene afterwards releases nothing twice, and a reload holds each sprite once again.
  engine::SceneManager::LoadScene(GameManager::TitleSceneIndex());
  // The load gets its frames first. If the old ring were still found, its opened flag would end
  // RunIntro's wait at once.
  Frames(2);
  RunIntro();
  for (const auto& bubble : Ring().buttons)
    EXPECT_EQ(foundation::AssetLoader::HeldCount(bubble->iconImage->sprite()), 1);
}

}  // namespace
}  // namespace screens
