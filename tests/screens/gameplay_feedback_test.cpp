// The gameplay scene's camera director, hint arrows, touch marker, intro overlay and move label, in a real level
// start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "engine/assets/scene_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input_backend.h"
#include "engine/ui/text.h"
#include "foundation/assets/theme_content_catalog.h"
#include "gameplay/level/camera_points.h"
#include "gameplay/level/level_session.h"
#include "gameplay/level_scene_fixture.h"
#include "gameplay/states/intro_state.h"
#include "gameplay/states/playing_state.h"
#include "screens/common/level_moves_label.h"
#include "screens/gameplay/camera_director.h"
#include "screens/gameplay/gravity_hint_arrows.h"
#include "screens/gameplay/intro_overlay_panel.h"
#include "screens/gameplay/touch_marker.h"
#include "screens/screens_types.h"
#include "support/log_guard.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;
using gameplay::CameraPoints;
using gameplay::LevelManager;
using gameplay::PlayingState;
using gameplay::testing::EventRecorder;

// The order of the children matters, not their names: the first takes the last sprite of the
// catalogue's list and the third takes the first. The names only let the tests find each one, and
// they must stay in step with that order.
constexpr const char* kArrows = R"({"name": "Arrows", "components": {"GravityHintArrows": {}},
  "children": [{"name": "Near", "components": {"SpriteRenderer": {}}},
               {"name": "Mid", "components": {"SpriteRenderer": {}}},
               {"name": "Far", "components": {"SpriteRenderer": {}}}]})";
// Holds the loaded arrow sprites. It is kept apart from the arrows so that a test can leave it out
// and make the load fail.
constexpr const char* kCatalogue = R"({"name": "Theme", "components": {"ThemeContentCatalog": {}}})";
// The label starts empty and with an alpha of 0, so any text or opacity seen later was put there
// by the panel.
constexpr const char* kOverlay = R"({"name": "Intro", "components": {"IntroOverlayPanel": {}},
  "children": [{"name": "Label", "components": {"Text": {"text": "", "color": [1, 1, 1, 0]}}}]})";

// Opens a level with hint arrows in its scene. Each test writes its content files first, since
// opening the level is what loads them.
class FeedbackTest : public gameplay::testing::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    RegisterScreensTypes();
    hintArrowsInScene = true;
    // The arrows' scale and the camera's size both depend on the screen's shape, so the tests
    // start from one known 9:16 screen.
    engine::Screen::SetDesignSize({1080, 1920});
  }
  void TearDown() override {
    // The design size is static and outlives the test, so one that changes it would otherwise pass
    // its screen on to the next.
    engine::Screen::SetDesignSize({1080, 1920});
    LevelSceneTest::TearDown();
  }
  /// The backdrop art of world 1's first level, under the catalogue's keys.
  void WriteArrowArt() {
    WriteThemeContent();
    for (const char* layer : {"far", "mid", "near"})
      content.Write(
          std::string("resources/theme/arrows/woods/backdrop_") + layer + ".svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#3a6"/></svg>)");
  }
  // `more` must be whole JSON objects with commas between them but none at either end, because the
  // joining comma is added here. An empty string adds nothing, not even the comma.
  std::string LevelWith(const std::string& more) {
    return Scene(StartDevice(-2, 4) + ",\n" + kCatalogue + ",\n" + kArrows + (more.empty() ? "" : ",\n" + more));
  }
  // The object must be in the open scene, as the result of Find is used unchecked. A null return
  // means that the renderer is there but has no sprite.
  static engine::Sprite* ArrowSprite(const char* name) {
    return GameObject::Find(name)->GetComponent<engine::SpriteRenderer>()->sprite.Get();
  }
  // A null manager gives false instead of a crash, so the result of OpenLevel can be passed
  // straight in.
  bool ReachPlay(LevelManager* manager) {
    return manager && RunUntil([&] { return manager->IsInState<PlayingState>(); }, 120);
  }
};

TEST_F(FeedbackTest, ArrowsDressThemselvesWithTheLevelsArtThenLetTheLevelStart) {
  WriteArrowArt();
  LevelManager* manager = OpenLevel(LevelWith(""));
  ASSERT_TRUE(ReachPlay(manager));
  const auto* sprites = foundation::ThemeContentCatalog::Instance()->hintArrowSprites();
  ASSERT_NE(sprites, nullptr);
  ASSERT_EQ(sprites->size(), 3u);
  // The first arrow takes the last (nearest) layer, the third the first.
  EXPECT_EQ(ArrowSprite("Near"), (*sprites)[2].Get());
  EXPECT_EQ(ArrowSprite("Mid"), (*sprites)[1].Get());
  EXPECT_EQ(ArrowSprite("Far"), (*sprites)[0].Get());
  // Without this the three comparisons above would also pass if every sprite had failed to load,
  // null being equal to null.
  EXPECT_NE(ArrowSprite("Near"), nullptr);
}

TEST_F(FeedbackTest, ALevelStartsEvenWhenTheArtCannotBeHad) {
  WriteThemeContent();
  {
    // No catalogue to load into: logged, and the flag is still given.
    fallwise::testing::ExpectLog failed{std::string(GravityHintArrows::kLoadFailed)};
    LevelManager* manager = OpenLevel(Scene(StartDevice(-2, 4) + ",\n" + kArrows));
    EXPECT_TRUE(ReachPlay(manager));
  }
  // The first level has to be gone before the second opens, or the arrows looked up at the end
  // could be the wrong ones.
  Quit();
  {
    // The art is missing: every key's failure is logged, and the level starts with bare arrows.
    fallwise::testing::ExpectLog missing("theme/arrows/woods/backdrop_", 3);
    // Only the theme content was written, not the backdrops, so the far, mid and near keys fail
    // once each, which makes the three expected lines.
    LevelManager* manager = OpenLevel(LevelWith(""));
    EXPECT_TRUE(ReachPlay(manager));
  }
  EXPECT_EQ(ArrowSprite("Near"), nullptr);
}

// Both halves run with the replay flag set. What differs is whether the catalogue already holds
// art: if it does, the same list and sprites must come back, and if not, the flag must not stop
// the load.
TEST_F(FeedbackTest, AReplayKeepsTheLoadedArtButLoadsItWhenTheCatalogueHasNone) {
  WriteArrowArt();
  ASSERT_TRUE(ReachPlay(OpenLevel(LevelWith(""))));
  const auto* first = foundation::ThemeContentCatalog::Instance()->hintArrowSprites();
  engine::Sprite* near = (*first)[2].Get();

  // The same level again, as the replay buttons reload it: the catalogue survived, its art is reused.
  foundation::GameManager::Instance()->sameLevelReload = true;
  engine::SceneManager::LoadScene(foundation::GameManager::GameplaySceneIndex());
  Frames(2);
  // This reload goes through the scene manager and not through OpenLevel, so the test marks the
  // builder ready itself, on the manager of the newly loaded scene.
  LevelManager::Instance()->builderReady = true;
  ASSERT_TRUE(ReachPlay(LevelManager::Instance()));
  EXPECT_EQ(foundation::ThemeContentCatalog::Instance()->hintArrowSprites(), first);
  EXPECT_EQ(ArrowSprite("Near"), near);
  Quit();

  // A replay flag with an empty catalogue (a fresh run) still loads.
  content.Write("scenes/gameplay.json", LevelWith(""));
  ASSERT_NE(Boot(), nullptr);
  // The flag can only be set once Boot has made the game manager, and it must be set before the
  // level opens, so that the arrows start with a replay flag and no art.
  foundation::GameManager::Instance()->sameLevelReload = true;
  ASSERT_TRUE(ReachPlay(OpenLevel(LevelWith(""))));
  ASSERT_NE(foundation::ThemeContentCatalog::Instance()->hintArrowSprites(), nullptr);
  EXPECT_NE(ArrowSprite("Near"), nullptr);
}

TEST_F(FeedbackTest, ArrowsSlideAgainstTheRequestedGravityOnlyDuringPlayWithTheOptionOn) {
  WriteArrowArt();
  LevelManager* manager = OpenLevel(LevelWith(""));
  ASSERT_TRUE(ReachPlay(manager));
  // The level has no floor, so the character would go on falling while the arrows are being
  // watched.
  manager->character->useGravity = false;
  Frames(40);
  // The arrows rest at the base until a request comes during play.
  EXPECT_EQ(GameObject::Find("Far")->transform().position(), Vector3(0, 3, 0));

  // Gravity left: the arrows slide towards +x, the third twice as far as the first.
  manager->ChangeState<PlayingState>();
  GameEventBus::TriggerEvent(GameEvent::GravityLeftRequested);
  Frames(40);
  EXPECT_EQ(GameObject::Find("Near")->transform().position(), Vector3(0.5f, 3, 0));
  // The distances do not grow in child order: from x = 0 the first arrow moves 0.5, the second
  // 0.25 and the third 1.
  EXPECT_EQ(GameObject::Find("Mid")->transform().position(), Vector3(0.25f, 3, 0));
  EXPECT_EQ(GameObject::Find("Far")->transform().position(), Vector3(1, 3, 0));

  // Not in the playing state (the request above started a fall): no slide.
  ASSERT_FALSE(manager->IsInState<PlayingState>());
  GameEventBus::TriggerEvent(GameEvent::GravityUpRequested);
  Frames(40);
  // A slide for gravity up would change y, so the unchanged (1, 3, 0) shows that the request was
  // ignored and that the earlier slide was not undone.
  EXPECT_EQ(GameObject::Find("Far")->transform().position(), Vector3(1, 3, 0));

  // The option off: no slide either.
  manager->ChangeState<PlayingState>();
  foundation::GameManager::Instance()->SetGravityArrowsEnabled(0);
  GameEventBus::TriggerEvent(GameEvent::GravityUpRequested);
  Frames(40);
  EXPECT_EQ(GameObject::Find("Far")->transform().position(), Vector3(1, 3, 0));
}

TEST_F(FeedbackTest, TheTouchMarkerShowsWhereTheDragBeganUntilTheTouchLeavesTheField) {
  WriteArrowArt();
  const std::string mark =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="4" fill="#fff"/></svg>)";
  content.Write("resources/test/mark_vertical.svg", mark);
  // The same drawing goes under two names, which gives two separate sprites. The checks below
  // compare sprites by address, so the pictures need not differ.
  content.Write("resources/test/mark_horizontal.svg", mark);
  // The renderer starts disabled, so finding it enabled later proves that the marker turned it on.
  LevelManager* manager = OpenLevel(LevelWith(R"({"name": "Marker", "components": {
      "SpriteRenderer": {"enabled": false},
      "TouchMarker": {"verticalSprite": "test/mark_vertical", "horizontalSprite": "test/mark_horizontal"}}})"));
  ASSERT_TRUE(ReachPlay(manager));
  manager->character->useGravity = false;
  TouchMarker& marker = *GameObject::Find("Marker")->GetComponent<TouchMarker>();
  engine::SpriteRenderer& renderer = *marker.GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(marker.verticalSprite && marker.horizontalSprite);
  ASSERT_NE(marker.verticalSprite.Get(), marker.horizontalSprite.Get());

  Frames(40);
  // A touch begins and turns into a drag: the marker shows where it began, by the gravity of that moment.
  const engine::Vector2 began(300, 1400);
  engine::InputBackend::FingerDown(1, began);
  Frames(1);
  manager->ChangeState<PlayingState>();
  GameEventBus::TriggerEvent(GameEvent::TouchBegan);
  GameEventBus::TriggerEvent(GameEvent::FirstDrag);
  EXPECT_TRUE(renderer.enabled());
  EXPECT_EQ(renderer.sprite.Get(), marker.verticalSprite.Get()) << "gravity down";
  // The expected place is the touch's screen point projected into the world at the marker's own
  // depth, the same point the finger was put down at.
  const Vector3 at = engine::Camera::main()->ScreenToWorldPoint({began.x, began.y, TouchMarker::kDepth});
  EXPECT_EQ(marker.transform().position(), at);

  // Shown already: a later drag keeps its place and its picture.
  manager->gravity = 1;
  GameEventBus::TriggerEvent(GameEvent::FirstDrag);
  EXPECT_EQ(marker.transform().position(), at);
  EXPECT_EQ(renderer.sprite.Get(), marker.verticalSprite.Get());

  // Out of the field it hides; the next drag shows it afresh, sideways for a sideways gravity.
  GameEventBus::TriggerEvent(GameEvent::TouchOutsideField);
  EXPECT_FALSE(renderer.enabled());
  GameEventBus::TriggerEvent(GameEvent::FirstDrag);
  EXPECT_TRUE(renderer.enabled());
  EXPECT_EQ(renderer.sprite.Get(), marker.horizontalSprite.Get());

  // Outside play a drag shows nothing.
  GameEventBus::TriggerEvent(GameEvent::TouchOutsideField);
  // The request is used only to leave the playing state; the assertion below makes sure that it
  // did before the drag is tried.
  GameEventBus::TriggerEvent(GameEvent::GravityDownRequested);
  ASSERT_FALSE(manager->IsInState<PlayingState>());
  GameEventBus::TriggerEvent(GameEvent::FirstDrag);
  EXPECT_FALSE(renderer.enabled());
  engine::InputBackend::FingerUp(1, began);
}

TEST_F(FeedbackTest, TheMoveLabelShowsTheCountOfWhenItStarts) {
  WriteArrowArt();
  // The label is inactive, so it does not start with the level. That leaves time to add three
  // moves before it reads the count.
  LevelManager* manager = OpenLevel(LevelWith(R"({"name": "Moves", "active": false, "rect": {},
      "components": {"LevelMovesLabel": {}},
      "children": [{"name": "Value", "rect": {}, "components": {"Text": {"text": "-"}}}]})"));
  ASSERT_TRUE(ReachPlay(manager));
  gameplay::LevelSession& session = *engine::FindObjectOfType<gameplay::LevelSession>();
  session.AddMoves(3);
  GameObject* label = nullptr;
  // The label is still inactive here, and the walk over the scene's roots reaches it all the same.
  for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->name() == "Moves") label = root;
  ASSERT_NE(label, nullptr);
  label->SetActive(true);
  Frames(1);
  engine::ui::Text& value = *label->transform().Find(LevelMovesLabel::kValuePath)->GetComponent<engine::ui::Text>();
  EXPECT_EQ(value.text(), "3");
  // The session now stands at 5, while the label must go on showing the 3 it read when it started.
  session.AddMoves(2);
  Frames(1);
  EXPECT_EQ(value.text(), "3") << "taken once";
}

// 2436 / 1125 is about 2.17 and 1334 / 750 about 1.78, so the two fall on either side of the
// change of scale. 2160 / 1080 is exactly 2 and still gets the tall screen's scale.
TEST(GravityHintArrowsScale, FollowsTheScreensShape) {
  EXPECT_EQ(GravityHintArrows::ScaleFor(1125, 2436), Vector3(1.5f, 2.0f, 1));
  EXPECT_EQ(GravityHintArrows::ScaleFor(750, 1334), Vector3(1.8f, 1.8f, 1));
  EXPECT_EQ(GravityHintArrows::ScaleFor(1080, 2160), Vector3(1.5f, 2.0f, 1));
}

class CameraDirectorTest : public FeedbackTest {
 protected:
  // Adds the director to the camera's object by matching the fixture's camera text exactly. If
  // that text changes, find returns npos and replace throws std::out_of_range, so the two must be
  // edited together.
  std::string WithDirector() {
    std::string scene = LevelWith("");
    const std::string camera = R"("Camera": {"orthographic": true, "orthographicSize": 11})";
    scene.replace(scene.find(camera), camera.size(), camera + R"(, "CameraDirector": {})");
    return scene;
  }
  CameraDirector* Director() { return engine::Camera::main()->GetComponent<CameraDirector>(); }
};

TEST_F(CameraDirectorTest, NormalSizeFollowsTheAspect) {
  struct Case {
    engine::Vector2Int screen;
    float size;
  };
  // The aspects are 0.5625, 0.5 and 0.45. The first two keep 11 and the last gets 13, so a screen
  // of exactly 1:2 still belongs to the wider group.
  for (const Case& c : {Case{{1080, 1920}, 11}, Case{{1000, 2000}, 11}, Case{{900, 2000}, 13}}) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    engine::Screen::SetDesignSize(c.screen);
    WriteArrowArt();
    ASSERT_TRUE(ReachPlay(OpenLevel(WithDirector())));
    EXPECT_FLOAT_EQ(Director()->NormalSize(), c.size);
    Quit();
  }
}

TEST_F(CameraDirectorTest, TheBackdropCoversTheViewOnEveryScreenAfterAnySlide) {
  // The game's own backdrop art (every world's layers are drawn at one size), under the test level's key.
  WriteArrowArt();
  const std::filesystem::path art = std::filesystem::path(FALLWISE_SOURCE_DIR) / "content/resources/theme/arrows/woods";
  for (const char* layer : {"far", "mid", "near"}) {
    for (const char* suffix : {".svg", ".sprite.json"}) {
      const std::string name = std::string("backdrop_") + layer + suffix;
      std::ifstream file(art / name);
      ASSERT_TRUE(file) << name;
      content.Write("resources/theme/arrows/woods/" + name,
                    std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
    }
  }
  // The turns run in sequence without a reset, so each slide starts from where the one before it
  // left the arrows.
  const std::pair<GameEvent, const char*> turns[] = {{GameEvent::GravityLeftRequested, "left"},
                                                     {GameEvent::GravityUpRequested, "up"},
                                                     {GameEvent::GravityRightRequested, "right"},
                                                     {GameEvent::GravityDownRequested, "down"}};
  // Phones from 9:16 to 9:21 and tablets at 3:4: the camera and the arrows' scale each follow the shape.
  for (engine::Vector2Int screen : {engine::Vector2Int{1080, 1920}, {1125, 2436}, {1080, 2520}, {1536, 2048}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    engine::Screen::SetDesignSize(screen);
    LevelManager* manager = OpenLevel(WithDirector());
    ASSERT_TRUE(ReachPlay(manager));
    manager->character->useGravity = false;
    Frames(70);  // past the intro zoom
    const engine::Camera& camera = *engine::Camera::main();
    const Vector3 centre = camera.transform().position();
    // The orthographic size is half the view's height, and the aspect turns it into half the
    // width. At 1080 by 1920 with a size of 11 the half width is 11 * 0.5625 = 6.1875.
    const Vector3 half{camera.orthographicSize * camera.aspect(), camera.orthographicSize, 0};
    for (const auto& [turn, way] : turns) {
      manager->ChangeState<PlayingState>();
      GameEventBus::TriggerEvent(turn);
      Frames(40);
      for (const char* name : {"Near", "Mid", "Far"}) {
        const engine::Bounds drawn = GameObject::Find(name)->GetComponent<engine::SpriteRenderer>()->bounds();
        // Each edge of the art must reach the view's edge or pass it. A layer with too little
        // margin for its slide would fail on the side it moves away from.
        EXPECT_LE(drawn.min().x, centre.x - half.x) << name << " after a turn " << way;
        EXPECT_GE(drawn.max().x, centre.x + half.x) << name << " after a turn " << way;
        EXPECT_LE(drawn.min().y, centre.y - half.y) << name << " after a turn " << way;
        EXPECT_GE(drawn.max().y, centre.y + half.y) << name << " after a turn " << way;
      }
    }
    Quit();
  }
}

TEST_F(CameraDirectorTest, IntroZoomWidensFromTheSpawnAndIsMarkedSeen) {
  WriteArrowArt();
  LevelManager* manager = OpenLevel(WithDirector());
  EventRecorder events;
  events.Watch({GameEvent::GameplayStarted, GameEvent::IntroZoomFinished});
  ASSERT_TRUE(RunUntil([&] { return events.Count(GameEvent::GameplayStarted) > 0; }));
  manager->character->useGravity = false;
  engine::Camera* camera = engine::Camera::main();
  EXPECT_LT(camera->orthographicSize, 4);
  Frames(43);  // 0.72 s: the zoom has reached the normal view
  EXPECT_FLOAT_EQ(camera->orthographicSize, 11);
  EXPECT_EQ(camera->transform().position(), CameraPoints::defaultCameraPosition);
  // The view arrives before the zoom is reported as finished, so the event and the seen flag must
  // both still be waiting at this point.
  EXPECT_EQ(events.Count(GameEvent::IntroZoomFinished), 0);
  EXPECT_FALSE(foundation::GameManager::Instance()->introZoomSeen);
  ASSERT_TRUE(RunUntil([&] { return events.Count(GameEvent::IntroZoomFinished) > 0; }, 30));
  EXPECT_TRUE(foundation::GameManager::Instance()->introZoomSeen);
}

TEST_F(CameraDirectorTest, ShakeWaitsForItsCooldownAndTheGoalFlashesOnce) {
  WriteArrowArt();
  LevelManager* manager = OpenLevel(WithDirector());
  ASSERT_TRUE(ReachPlay(manager));
  manager->character->useGravity = false;
  // The intro zoom moves the camera too, so it must be over before a still camera can show that no
  // shake took place.
  Frames(70);
  CameraDirector* director = Director();
  // A timer short of the cooldown: the landing is refused its shake but still sets the timer back
  // to 0, so landings in quick succession keep putting the next shake off.
  director->shakeTimer = 0.8f;
  GameEventBus::TriggerEvent(GameEvent::PlayerLanded);
  EXPECT_FLOAT_EQ(director->shakeTimer, 0);
  Frames(2);
  EXPECT_EQ(director->transform().position(), CameraPoints::defaultCameraPosition);

  content.Write(
      "resources/screens/flash.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#fff"/></svg>)");
  CameraPoints::goalCameraTarget = {2, 6, -10};
  director->Flash();
  GameObject* flash = GameObject::Find(CameraDirector::kFlashName);
  ASSERT_NE(flash, nullptr);
  // With the first flash renamed, a lookup by the usual name can only find a second one, which
  // must not exist.
  flash->SetName("First flash");
  Frames(10);
  director->Flash();  // a second goal while the flash fades: another zoom, no second flash
  EXPECT_EQ(GameObject::Find(CameraDirector::kFlashName), nullptr);
  EXPECT_TRUE(director->FlashActive());
  Frames(40);
  // The second call still zooms: the camera ends at size 3 on the goal's target, although no new
  // flash was made.
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 3);
  EXPECT_EQ(engine::Camera::main()->transform().position(), Vector3(2, 6, -10));
  Frames(30);
  EXPECT_FALSE(director->FlashActive());
}

TEST_F(FeedbackTest, IntroOverlayFadesInOnRealTimeAndClosesOnce) {
  WriteArrowArt();
  LevelManager* manager = OpenLevel(LevelWith(kOverlay), 1, 0, /*introSeen=*/false);
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(RunUntil([&] { return manager->IsInState<gameplay::IntroState>(); }, 30));
  // Game time stands still during the intro, so a fade that ran on scaled time would never move.
  EXPECT_EQ(engine::Time::timeScale(), 0);
  auto* panel = GameObject::Find("Intro")->GetComponent<IntroOverlayPanel>();
  EXPECT_EQ(panel->textLabel->text(), foundation::GameManager::Instance()->GetCurrentLevelAsset());
  EventRecorder events;
  events.Watch({GameEvent::IntroOverlayClosed});
  Frames(60);  // a second of real time: still fading
  // Closing is refused while the fade runs. After 60 frames the alpha is only about half way, and
  // the press must raise no event.
  panel->OnCloseButton();
  EXPECT_EQ(events.Count(GameEvent::IntroOverlayClosed), 0);
  EXPECT_GT(panel->textLabel->color().a, 0.3f);
  EXPECT_LT(panel->textLabel->color().a, 0.7f);
  // That makes 125 frames, a little over two seconds, by which time the label is fully opaque and
  // the panel can be closed.
  Frames(65);
  EXPECT_TRUE(panel->CanClose());
  EXPECT_EQ(panel->textLabel->color(), engine::Color::white());
  panel->OnCloseButton();
  // The second press comes after the panel has already closed and must not raise the event again.
  panel->OnCloseButton();
  EXPECT_EQ(events.Count(GameEvent::IntroOverlayClosed), 1);
  // The intro state begins the level on it.
  EXPECT_TRUE(ReachPlay(manager));
}

}  // namespace
}  // namespace screens
