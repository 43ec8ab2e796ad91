// The HUD and its panels in the real gameplay scene, pressed through taps on the screen: pause and
// resume, restarts, the failed panel's retry, the complete panel's choices, the options screen and
// the level-end analytics.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/services/analytics.h"
#include "engine/services/application.h"
#include "engine/services/data_folder.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "foundation/assets/asset_loader.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/pause_menu_state.h"
#include "levels/level_fixture.h"
#include "screens/hud/game_hud.h"
#include "screens/hud/hud_star_meter.h"
#include "screens/hud/stat_counting_panel.h"
#include "screens/options/options_menu.h"

using engine::GameObject;
using engine::PlayerPrefs;
using foundation::GameManager;
using gameplay::LevelManager;

namespace {

/// A closed room with the given floor row.
std::vector<std::string> Room(const std::string& floor) {
  // The map is 17 rows of 12 characters. Rows 6 and 11 are the ceiling and the floor, and rows 7
  // to 9 are open between walls at columns 2 and 9. `floor` replaces row 10 whole, so it has to be
  // 12 characters wide and bring its own walls.
  std::vector<std::string> rows(17, "............");
  rows[6] = "..########..";
  rows[7] = "..#......#..";
  rows[8] = "..#......#..";
  rows[9] = "..#......#..";
  rows[10] = floor;
  rows[11] = "..########..";
  return rows;
}
// The player in column 3, the collectible in column 5 and the goal in column 7 share one row, so a
// walk to the right has to touch the collectible before it reaches the goal.
const std::vector<std::string> kGoalRoom = Room("..#P.*.G.#..");
// The device `a` in column 5 stands between the player and the goal in column 9, so any way along
// the floor meets it first. The right wall is one column further out here, at column 10.
const std::vector<std::string> kSpikeRoom = Room("..#P.a...G#.");
constexpr const char* kSpikes = R"({"a": {"device": "Spikes"}})";

// Drives the HUD by object paths. The helpers look the HUD up anew on each call and keep no
// pointers, so they go on working after a restart has replaced the level manager.
class HudCourseTest : public levels::testing::LevelTest {
 protected:
  /// The program's tests share one save: the level played here is left as never completed.
  void TearDown() override {
    // Clears two entries of world 1: level 0, which finishing the goal room completes, and the
    // world's own entry, which the last test marks. `find` is used instead of `operator[]` so that
    // a level without an entry does not gain one. The rest of each entry stays as it is.
    foundation::ProgressMap& progress = GameManager::Instance()->Progress();
    for (foundation::LevelKey key :
         {foundation::LevelKey{1, 0}, foundation::LevelKey{1, foundation::LevelKey::kWorldEntry}})
      if (auto found = progress.find(key); found != progress.end()) found->second.completed = false;
    LevelTest::TearDown();
  }
  // The result is dereferenced at once, so a scene holding an object tagged "Hud" must be loaded
  // before this or any helper built on it is called.
  static GameObject& Hud() { return *GameObject::FindWithTag("Hud"); }
  /// The HUD's object at `path`, or null when there is none or it is hidden.
  static GameObject* Shown(std::string_view path) {
    // `activeInHierarchy` takes the parents into account: "PausePanel/Card/ResumeButton" gives
    // null while PausePanel is off, even if the button itself is switched on.
    engine::Transform* found = Hud().transform().Find(path);
    return found && found->gameObject().activeInHierarchy() ? &found->gameObject() : nullptr;
  }
  // Unlike `Shown`, this also finds components on hidden objects. It gives null when the path or
  // the component is missing, and most callers dereference it directly, so a renamed object in the
  // scene crashes the test instead of failing it.
  template <class T>
  static T* At(std::string_view path) {
    engine::Transform* found = Hud().transform().Find(path);
    return found ? found->GetComponent<T>() : nullptr;
  }

  /// A tap at the centre of the HUD's object at `path`; fails when something else would take it.
  void Tap(std::string_view path) {
    // An ASSERT that fails in here leaves only `Tap`, not the test that called it: the failure is
    // recorded and the test runs on with the tap never made.
    GameObject* target = Shown(path);
    ASSERT_NE(target, nullptr) << path << " is not on screen";
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle: (100, 200) and
    // (300, 260) give (200, 230).
    auto corners = target->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    const engine::Vector2 point =
        engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::ui::PointerEventData data(events);
    data.position = point;
    std::vector<engine::ui::RaycastResult> hits;
    // The same raycast a real touch would go through is made first, so a button covered by a panel
    // or an overlay is reported here with its path instead of showing up later as a tap without
    // effect.
    events->RaycastAll(data, hits);
    ASSERT_FALSE(hits.empty()) << path << ": a tap reaches nothing";
    using Click = engine::ui::IPointerClickHandler;
    // Compares the objects that would handle the click, not the objects hit. The topmost hit is
    // often a child, such as a button's icon or label, and the handler is then found on its
    // parent.
    ASSERT_EQ(engine::ui::ExecuteEvents::GetEventHandler<Click>(hits.front().gameObject.Get()),
              engine::ui::ExecuteEvents::GetEventHandler<Click>(target))
        << path << ": the tap reaches " << hits.front().gameObject->DebugPath();
    // The stroke starts and ends at one point, so it has no length that the game could take for a
    // swipe or a walk.
    Stroke(point, point, 0, 0);
  }

  /// Plays the goal room, walks right past the collectible into the goal and waits for the complete panel.
  LevelManager* Complete() {
    // Every step that can fail returns null, so callers must check the result before they use it.
    // On success the complete panel is open and its buttons can be tapped.
    LevelManager* level = Play(LevelJson(kGoalRoom));
    if (!level) return nullptr;
    Walk(kRight, 3);
    if (!RunUntil([] { return Shown("CompletePanel/Buttons/NextButton") != nullptr; }, 10)) return nullptr;
    Wait(1.5);  // the celebration
    return Manager();
  }

  /// The level-end events written so far, one line each.
  static std::vector<std::string> LevelEvents() {
    // Events still held in memory would be missing from the file, so they are written out before
    // it is read. The file also keeps events from earlier play, which is why the tests compare
    // sizes before and after an action and never expect a fixed number.
    engine::Analytics::Flush();
    std::ifstream in(engine::DataFolder::FilePath(engine::Analytics::kFileName));
    std::vector<std::string> out;
    // The quotes are part of the search, so only the whole name matches and not a longer name that
    // contains it. If the file cannot be opened, the loop ends at once and the list is empty.
    for (std::string line; std::getline(in, line);)
      if (line.find("\"level_complete\"") != std::string::npos || line.find("\"level_quit\"") != std::string::npos)
        out.push_back(line);
    return out;
  }
  static bool InScene(int index) {
    // The active scene's index can already be right while the loading overlay still covers it, so
    // both are checked. When there is no overlay object, the scene counts as uncovered.
    foundation::LoadingOverlay* overlay = foundation::LoadingOverlay::Instance();
    return engine::SceneManager::GetActiveScene().buildIndex() == index && !(overlay && overlay->visible());
  }
};

TEST_F(HudCourseTest, ThePauseButtonStopsTheLevelAndResumeAndRestartLeaveThePause) {
  LevelManager* level = Play(LevelJson(kGoalRoom));
  ASSERT_NE(level, nullptr);
  Tap("TopBar/PauseButton");
  ASSERT_TRUE(level->IsInState<gameplay::PauseMenuState>());
  EXPECT_NE(Shown("PausePanel"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0);

  Tap("PausePanel/Card/ResumeButton");
  EXPECT_TRUE(level->IsInState<gameplay::PlayingState>());
  EXPECT_EQ(Shown("PausePanel"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);

  // Both restart buttons build the level again: the bar's, and the pause panel's.
  for (std::string_view restart : {"TopBar/RestartButton", "PausePanel/Card/Buttons/RestartButton"}) {
    SCOPED_TRACE(restart);
    // Kept only to be compared with the manager that comes after the restart. `Manager()` is also
    // checked for null in the wait, as there may be none while the scene is being replaced.
    LevelManager* before = Manager();
    // Makes one move, so the count of 0 further down can only come from a level that was built
    // again.
    Swipe(kUp);
    ASSERT_TRUE(UntilRest());
    // The panel's button can be reached only while the game is paused, so that round pauses first.
    // It then also shows that a restart brings the time scale back from 0 to 1.
    if (restart.starts_with("Pause")) Tap("TopBar/PauseButton");
    Tap(restart);
    ASSERT_TRUE(RunUntil(
        [before] { return Manager() && Manager() != before && Manager()->IsInState<gameplay::PlayingState>(); }));
    EXPECT_EQ(Manager()->CurrentLevelSession()->Moves(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

TEST_F(HudCourseTest, TheFailedPanelShowsTheAttemptLocksTheBarAndRetries) {
  LevelManager* level = Play(LevelJson(kSpikeRoom, "down", kSpikes));
  ASSERT_NE(level, nullptr);
  // A swipe, not a walk: it counts as a move, which the panel then has to show as "Moves: 1".
  // Gravity to the right takes the player along the floor row into the spikes.
  Swipe(kRight);
  ASSERT_TRUE(RunUntil([] { return Shown("FailPanel") != nullptr; }, 10));
  Frame();  // the panel binds its texts as it starts
  EXPECT_TRUE(level->IsInState<gameplay::LevelFailedState>());
  EXPECT_EQ(At<engine::ui::Text>("FailPanel/Card/Caption")->text(), "Results");
  EXPECT_EQ(At<engine::ui::Text>("FailPanel/Card/MovesText")->text(), "Moves: 1");
  EXPECT_EQ(At<engine::ui::Text>("FailPanel/Card/LevelName")->text(), level->levelName);
  // The lock is checked in two ways, by whether the pause button accepts presses and by the tint
  // of the restart button's icon. After the retry both the state and the tint must be back.
  EXPECT_FALSE(At<engine::ui::Button>("TopBar/PauseButton")->IsInteractable());
  EXPECT_EQ(At<engine::ui::Image>("TopBar/RestartButton/Icon")->color(), screens::GameHud::kDisabledColor);
  // The panel can also clear the level's fall-out flag.
  level->playerFailed = true;
  At<screens::StatCountingPanel>("FailPanel")->ClearFailedFlag();
  EXPECT_FALSE(level->playerFailed);

  Tap("FailPanel/Card/RetryButton");
  // From here on `level` is only compared and never read, since the retry replaces the manager it
  // points to.
  ASSERT_TRUE(
      RunUntil([level] { return Manager() && Manager() != level && Manager()->IsInState<gameplay::PlayingState>(); }));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(At<engine::ui::Button>("TopBar/PauseButton")->IsInteractable());
  EXPECT_EQ(At<engine::ui::Image>("TopBar/PauseButton/Icon")->color(), screens::GameHud::kEnabledColor);
}

TEST_F(HudCourseTest, TheCompletePanelActsOnlyOnTheFirstOfTwoQuickChoices) {
  struct Case {
    const char* first;
    const char* second;
    bool reloads;  ///< The first choice plays the level again; otherwise it leaves for the selection.
  };
  // The selection and the replay are tried in both orders. If one kind of choice always won,
  // whatever the order, one of the two cases would fail.
  for (const Case& c : {Case{"LevelSelectButton", "ReplayButton", false},
                        Case{"ReplayButton", "LevelSelectButton", true}, Case{"ReplayButton", "NextButton", true}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    LevelManager* level = Complete();
    ASSERT_NE(level, nullptr);
    EXPECT_NE(Shown("CompletePanel/Card/CompletedBadge"), nullptr);
    EXPECT_EQ(At<engine::ui::Text>("CompletePanel/Card/Caption")->text(), "Level complete!");
    GameManager* game = GameManager::Instance();
    // Starting values that differ from the expected results: 3 must become 0 in every case, and
    // `returnedFromLevel` must turn true only when the first choice leaves for the selection.
    game->replayCount = 3;
    game->returnedFromLevel = false;
    const size_t eventsBefore = LevelEvents().size();
    Tap(std::string("CompletePanel/Buttons/") + c.first);
    // `Tap` requires the second button to be on screen and on top, so the panel has to stay open
    // and reachable after the first choice. What is tested is that it ignores the press, not that
    // it hides the button.
    Tap(std::string("CompletePanel/Buttons/") + c.second);
    EXPECT_EQ(game->sameLevelReload, c.reloads);
    EXPECT_EQ(game->returnedFromLevel, !c.reloads);
    // A replay from this panel starts the count afresh, and so does the level's event, sent once on leaving.
    EXPECT_EQ(game->replayCount, 0);
    EXPECT_EQ(LevelEvents().size(), eventsBefore + (c.reloads ? 0 : 1));
    if (c.reloads) {
      ASSERT_TRUE(RunUntil(
          [level] { return Manager() && Manager() != level && Manager()->IsInState<gameplay::PlayingState>(); }));
    } else {
      ASSERT_TRUE(RunUntil([] { return InScene(GameManager::LevelSelectSceneIndex()); }));
      // `back()` is the event of this very choice, because the size check above found exactly one
      // more line than before.
      EXPECT_NE(LevelEvents().back().find("\"stars\":4"), std::string::npos) << LevelEvents().back();
      EXPECT_FALSE(game->levelIntroShown);
    }
  }
}

TEST_F(HudCourseTest, LeavingFromThePausePanelSendsTheLevelEventWithoutStars) {
  LevelManager* level = Play(LevelJson(kGoalRoom));
  ASSERT_NE(level, nullptr);
  // One swipe, so that the event has a move to report: `"moves":1` below.
  Swipe(kUp);
  ASSERT_TRUE(UntilRest());
  const size_t before = LevelEvents().size();
  Tap("TopBar/PauseButton");
  Tap("PausePanel/Card/Buttons/LevelSelectButton");
  EXPECT_TRUE(GameManager::Instance()->returnedFromLevel) << "the selection clears it once it has started";
  ASSERT_TRUE(RunUntil([] { return InScene(GameManager::LevelSelectSceneIndex()); }));
  std::vector<std::string> events = LevelEvents();
  // An ASSERT, because `back()` on an empty list would be undefined. It also shows that leaving
  // sent one event and not two.
  ASSERT_EQ(events.size(), before + 1);
  EXPECT_NE(events.back().find("\"level_quit\""), std::string::npos) << events.back();
  EXPECT_NE(events.back().find("\"moves\":1"), std::string::npos) << events.back();
  EXPECT_EQ(events.back().find("\"stars\""), std::string::npos) << events.back();
}

TEST_F(HudCourseTest, OptionsApplyAtOnceAndAResetRestoresThemButKeepsTheFirstRun) {
  LevelManager* level = Play(LevelJson(kGoalRoom));
  ASSERT_NE(level, nullptr);
  Tap("TopBar/PauseButton");
  Tap("PausePanel/Card/Buttons/OptionsButton");
  ASSERT_NE(Shown("OptionsPanel"), nullptr);
  GameManager* game = GameManager::Instance();
  const int firstRun = PlayerPrefs::GetInt(GameManager::kFirstRunKey);
  // The mark must be nonzero here. Otherwise the comparison after the reset could not tell a mark
  // that was kept from one that was erased.
  ASSERT_NE(firstRun, 0);

  // Each tap flips its toggle, so the expectations below hold only if all four options were on
  // when the screen opened.
  Tap("OptionsPanel/Card/LandingHints");
  Tap("OptionsPanel/Card/LevelOverlay");
  Tap("OptionsPanel/Card/GravityArrows");
  Tap("OptionsPanel/Card/Vibration");
  EXPECT_FALSE(game->LandingHintsEnabled());
  EXPECT_FALSE(game->LevelOverlayEnabled());
  EXPECT_FALSE(game->GravityArrowsEnabled());
  // The fallback of -1 separates a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kLandingHintsKey, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kFourthOptionKey, -1), 1);  // stored inverted
  EXPECT_FALSE(level->overlayObject->activeSelf());

  // The sliders' scene wiring sets the mixer in decibels and stores the value.
  At<engine::ui::Slider>("OptionsPanel/Card/Music/Slider")->SetValue(0.5f);
  At<engine::ui::Slider>("OptionsPanel/Card/Sounds/Slider")->SetValue(0.1f);
  float db = 0;
  ASSERT_TRUE(engine::AudioMixer::Main().GetFloat(engine::AudioMixer::kMusicVolume, db));
  // The mixer value is 20 * log10(slider): 0.5 gives -6.0206 dB and 0.1 gives -20 dB. After the
  // reset the slider stands at 1, which gives 0 dB.
  EXPECT_NEAR(db, -6.0206f, 1e-3f);
  ASSERT_TRUE(engine::AudioMixer::Main().GetFloat(engine::AudioMixer::kEffectsVolume, db));
  EXPECT_NEAR(db, -20, 1e-3f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(GameManager::kMusicVolumeKey), 0.5f);

  Tap("OptionsPanel/Card/Buttons/ResetButton");
  // The reset button only opens a question; nothing is restored until this second tap confirms it,
  // and that also closes the question.
  Tap("OptionsPanel/ResetConfirm/Card/ConfirmButton");
  EXPECT_EQ(Shown("OptionsPanel/ResetConfirm"), nullptr);
  // The first-run mark survives, so the next start keeps the progress.
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kFirstRunKey), firstRun);
  // The reset removes the volume key, whereas the fourth option's key is still there with the
  // value 0. Because that one is stored inverted, 0 means on.
  EXPECT_FALSE(PlayerPrefs::HasKey(GameManager::kMusicVolumeKey));
  EXPECT_TRUE(game->LandingHintsEnabled() && game->LevelOverlayEnabled() && game->GravityArrowsEnabled());
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kFourthOptionKey, -1), 0);
  // The controls and the mixer show what is restored, and so does the running level.
  for (const char* toggle : {"LandingHints", "LevelOverlay", "GravityArrows", "Vibration"})
    EXPECT_TRUE(At<engine::ui::Toggle>(std::string("OptionsPanel/Card/") + toggle)->isOn()) << toggle;
  EXPECT_FLOAT_EQ(At<engine::ui::Slider>("OptionsPanel/Card/Music/Slider")->value(), 1);
  EXPECT_FLOAT_EQ(At<engine::ui::Slider>("OptionsPanel/Card/Sounds/Slider")->value(), 1);
  ASSERT_TRUE(engine::AudioMixer::Main().GetFloat(engine::AudioMixer::kMusicVolume, db));
  EXPECT_NEAR(db, 0, 1e-4f);
  EXPECT_TRUE(level->overlayObject->activeSelf());

  // Back closes the options and leaves the game paused.
  Tap("OptionsPanel/Card/BackButton");
  EXPECT_EQ(Shown("OptionsPanel"), nullptr);
  EXPECT_TRUE(level->IsInState<gameplay::PauseMenuState>());
  Tap("PausePanel/Card/ResumeButton");
  EXPECT_TRUE(level->IsInState<gameplay::PlayingState>());
}

TEST_F(HudCourseTest, TheStarMeterShowsTheRatingOfTheMovesSoFarWithOneStarPicture) {
  LevelManager* level = Play(LevelJson(kGoalRoom));
  ASSERT_NE(level, nullptr);
  gameplay::LevelSession* session = level->CurrentLevelSession();
  // Small limits that put each case on its own step: 0 moves is the perfect rating, 1 still gives
  // three stars, 2 gives two, and 3 is past every limit and keeps one star.
  session->starThresholds = {2, 1, 0};
  struct Case {
    int moves;
    std::vector<engine::Color> tints;
  };
  const engine::Color white = engine::Color::white(), cyan = screens::HudStarMeter::kPerfectColor,
                      grey = screens::HudStarMeter::kMissingColor;
  for (const Case& c : {Case{0, {cyan, cyan, cyan}}, Case{1, {white, white, white}}, Case{2, {white, white, grey}},
                        Case{3, {white, grey, grey}}}) {
    SCOPED_TRACE(c.moves);
    // `AddMoves` takes a difference, so the cases must stay in rising order: they add 0, 1, 1 and
    // 1. No frame runs before the tints are read, so the meter has to follow the session within
    // the call.
    session->AddMoves(c.moves - session->Moves());
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(At<engine::ui::Image>("TopBar/StarMeter/Star" + std::to_string(i + 1))->color(), c.tints[i]) << i;
  }
  // One load of the picture, held by the meter until the scene is left, and again after a restart.
  engine::Sprite* star = At<engine::ui::Image>("TopBar/StarMeter/Star1")->sprite();
  ASSERT_NE(star, nullptr);
  // Three stars show the picture but it is held once, so the stars do not each load their own.
  EXPECT_EQ(foundation::AssetLoader::HeldCount(star), 1);
  // Several restarts in a row, because a load that was not released when the scene was left would
  // make the count grow from round to round.
  for (int i = 0; i < 3; ++i) {
    LevelManager* before = Manager();
    Tap("TopBar/RestartButton");
    ASSERT_TRUE(RunUntil(
        [before] { return Manager() && Manager() != before && Manager()->IsInState<gameplay::PlayingState>(); }));
    EXPECT_EQ(foundation::AssetLoader::HeldCount(At<engine::ui::Image>("TopBar/StarMeter/Star1")->sprite()), 1);
  }
}

TEST_F(HudCourseTest, TheBackKeyPausesOnAndroidOnlyWhileNoPanelIsOpen) {
  LevelManager* level = Play(LevelJson(kGoalRoom));
  ASSERT_NE(level, nullptr);
  // The key goes down in one frame and up in the next, so each call is a complete press and the
  // following call is seen as a new one.
  auto back = [this] {
    engine::InputBackend::KeyDown(engine::KeyCode::Escape);
    Frame();
    engine::InputBackend::KeyUp(engine::KeyCode::Escape);
    Frame();
  };
  back();
  EXPECT_TRUE(level->IsInState<gameplay::PlayingState>()) << "ignored on iOS";
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  back();
  EXPECT_TRUE(level->IsInState<gameplay::PauseMenuState>());
  back();
  EXPECT_TRUE(level->IsInState<gameplay::PauseMenuState>()) << "the pause panel is open";
  // The platform is shared by the whole program, so it is set back before the test ends. Only
  // EXPECTs stand between the two switches, so a failed check cannot skip this line.
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  Tap("PausePanel/Card/ResumeButton");
  EXPECT_TRUE(level->IsInState<gameplay::PlayingState>());
}

TEST_F(HudCourseTest, AfterTheLastWorldTheFinalOverlayLeadsToTheSelectionOnRealTimeOrWhenSkipped) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "waited");
    LevelManager* level = Complete();
    ASSERT_NE(level, nullptr);
    // Set by hand after the level is complete, so that Next opens the final overlay without every
    // world having to be played.
    level->allWorldsFinished = true;
    // With game time stopped, an overlay that counted scaled time would never leave, so only a
    // wait on real time can pass.
    engine::Time::SetTimeScale(0);
    Tap("CompletePanel/Buttons/NextButton");
    ASSERT_NE(Shown("CompletePanel/FinalOverlay"), nullptr);
    // Set to true so that the false expected at the end shows that leaving through the overlay
    // cleared it.
    GameManager::Instance()->levelIntroShown = true;
    if (skip) {
      Tap("CompletePanel/FinalOverlay/SkipButton");
    } else {
      // Just short of the overlay's five seconds, so the level must still be there. The 3 seconds
      // allowed below then reach to 7.5. In the skipped round those 3 seconds end before the
      // overlay's own time is up, so only the skip button can have led on.
      Wait(4.5);
      EXPECT_EQ(Manager(), level) << "five real seconds";
    }
    ASSERT_TRUE(RunUntil([] { return InScene(GameManager::LevelSelectSceneIndex()); }, 3));
    EXPECT_FALSE(GameManager::Instance()->levelIntroShown);
  }
}

TEST_F(HudCourseTest, TheGravityIndicatorShowsTheDirectionOfEachTurn) {
  LevelManager* level = Play(LevelJson(kGoalRoom));
  ASSERT_NE(level, nullptr);
  // Joins the names of all the indicators that are showing. Two lit at once would give "DownUp"
  // and none an empty string, so each comparison also checks that exactly one is on.
  auto shown = [] {
    std::string out;
    for (const char* name : {"Down", "Up", "Left", "Right"})
      if (Shown(std::string("TopBar/Gravity/Indicators/") + name)) out += name;
    return out;
  };
  EXPECT_EQ(shown(), "Down");
  Swipe(kUp);
  ASSERT_TRUE(UntilRest());
  EXPECT_EQ(shown(), "Up");
  Swipe(kLeft);
  ASSERT_TRUE(UntilRest());
  EXPECT_EQ(shown(), "Left");
  // A code outside the four directions shows the last indicator.
  level->gravity = 7;
  // The code was written straight into the field, so the notice is sent by hand to make the HUD
  // read it.
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::PlayStartNotice);
  EXPECT_EQ(shown(), "Right");
  // 3 is left, the direction of the last swipe, so the level does not run on with a code that is
  // no direction.
  level->gravity = 3;
}

TEST_F(HudCourseTest, SwitchingTheHudOffGivesAPausedGameItsTimeBack) {
  LevelManager* level = Play(LevelJson(kGoalRoom));
  ASSERT_NE(level, nullptr);
  Tap("TopBar/PauseButton");
  // The time must really be stopped here, or the 1 after switching the HUD off would prove
  // nothing.
  ASSERT_EQ(engine::Time::timeScale(), 0);
  auto* hud = Hud().GetComponent<screens::GameHud>();
  hud->SetEnabled(false);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Switched off, it hears nothing: the next pause opens no panel.
  Press(foundation::GameEvent::PausePressed);
  Press(foundation::GameEvent::PausePressed);
  EXPECT_NE(Shown("PausePanel"), nullptr) << "left as it was";
  hud->SetEnabled(true);
  // Switched on again, the HUD must hear events as before: this one press closes the panel that
  // stayed open.
  Press(foundation::GameEvent::PausePressed);
  EXPECT_EQ(Shown("PausePanel"), nullptr);
}

TEST_F(HudCourseTest, TheLessonsListShowsTheRowsOfTheUnlockedLevelsInItsOrder) {
  LevelManager* level = Play(LevelJson(kGoalRoom));
  ASSERT_NE(level, nullptr);
  foundation::ProgressMap& progress = GameManager::Instance()->Progress();
  // These flags are forced both on and off, so the rows do not depend on what earlier tests left
  // unlocked in the shared save.
  const std::pair<foundation::LevelKey, bool> unlocked[] = {
      {{0, 2}, true}, {{0, 3}, false}, {{0, 5}, false}, {{0, 6}, false}, {{2, 0}, true}};
  std::vector<std::pair<foundation::LevelKey, bool>> saved;
  for (const auto& [key, on] : unlocked) {
    // The old flag has to be read before the next line overwrites it. `progress[key]` creates an
    // entry for a level that has none, and that entry stays after the test with its flag put back.
    saved.emplace_back(key, progress[key].unlocked);
    progress[key].unlocked = on;
  }
  Tap("TopBar/PauseButton");
  Tap("PausePanel/Card/Buttons/OptionsButton");
  Tap("OptionsPanel/Card/Buttons/ListButton");
  ASSERT_NE(Shown("OptionsPanel/OptionList"), nullptr);
  engine::Transform* content = Hud().transform().Find("OptionsPanel/OptionList/Viewport/Content");
  std::vector<std::string> rows;
  rows.reserve(static_cast<size_t>(content->childCount()));
  // The names are collected in the order of the children, so the comparison checks the rows, their
  // order and that there are no others.
  for (int i = 0; i < content->childCount(); ++i) rows.push_back(content->GetChild(i).gameObject().name());
  EXPECT_EQ(rows, (std::vector<std::string>{"Row1", "Row4", "Row6"}));
  EXPECT_EQ(At<engine::ui::Text>("OptionsPanel/OptionList/Viewport/Content/Row4/Title")->text(), "Ledges");
  // Only the last row lacks the divider that leads on.
  EXPECT_NE(Shown("OptionsPanel/OptionList/Viewport/Content/Row4/Footer/Divider"), nullptr);
  EXPECT_EQ(Shown("OptionsPanel/OptionList/Viewport/Content/Row6/Footer/Divider"), nullptr);
  Tap("OptionsPanel/OptionList/CloseButton");
  EXPECT_EQ(Shown("OptionsPanel/OptionList"), nullptr);
  EXPECT_NE(Shown("OptionsPanel"), nullptr);
  // Puts the saved flags back, since `TearDown` clears only the completed marks of world 1.
  for (const auto& [key, on] : saved) progress[key].unlocked = on;
}

TEST_F(HudCourseTest, TheCompletePanelMarksTheWorldAtItsLastLevelAndBadgesACompletedLevel) {
  LevelManager* level = Complete();
  ASSERT_NE(level, nullptr);
  foundation::CompletionQueries& completion = GameManager::Instance()->CompletionQueries();
  EXPECT_TRUE(completion.IsLevelCompleted(1, 0));
  // Finishing one level does not complete its world as long as it is not the last main level. This
  // is the state the second half of the test changes.
  EXPECT_FALSE(completion.IsLevelCompleted(1, foundation::LevelKey::kWorldEntry));
  // Without the collectible this time, as the world's last main level: the badge stays, the world is marked.
  level = Play(LevelJson(Room("..#P...G.#..")));
  ASSERT_NE(level, nullptr);
  // With a count of 1, level 0 is the last main level. It has to be set after `Play`, which gives
  // a new manager, and before the player reaches the goal, where completion is worked out.
  level->mainLevelCount = 1;
  Walk(kRight, 3);
  ASSERT_TRUE(RunUntil([] { return Shown("CompletePanel/Buttons/NextButton") != nullptr; }, 10));
  Frame();
  // `Complete()` has already finished this level once, so the second run is not a first
  // completion. The badge must show all the same, even without the collectible.
  EXPECT_FALSE(level->firstCompletion);
  EXPECT_NE(Shown("CompletePanel/Card/CompletedBadge"), nullptr);
  EXPECT_TRUE(completion.IsLevelCompleted(1, foundation::LevelKey::kWorldEntry));
}

}  // namespace
