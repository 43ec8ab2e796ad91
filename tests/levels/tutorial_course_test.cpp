// World 0's lessons and the landing hints through the real game: the tutorial prefab, its texts from
// the data file, the hand, the marker trail and the swipe filter's steps; the markers where the player
// would land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "foundation/data/data_file_loader.h"
#include "gameplay/input/swipe_input.h"
#include "gameplay/level/landing_hint_markers.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/tutorial/marker.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "levels/level_fixture.h"

using foundation::GameEvent;
using gameplay::LevelManager;
using gameplay::TutorialController;

namespace {

// Loads world 0's lessons in the running game, drives them with swipes, walks or raw events, and
// compares the tutorial's text, panel, hand and step with the data file. PlayWorldZero comes first
// in a lesson's test, and its result is asserted, because the static helpers below it read through
// Tutorial() without a null check. The landing hint tests use the same fixture but look at the
// LandingHints object, in ordinary levels and in world 0.
class TutorialCourseTest : public levels::testing::LevelTest {
 protected:
  /// Plays world 0's level `level`: its own file, or `levelJson` standing in for it.
  LevelManager* PlayWorldZero(int level, const std::vector<std::string>& rows = {},
                              const std::string& gravity = "down") {
    if (!rows.empty()) {
      levelFile = files.Path() / ("0-" + std::to_string(level) + ".json");
      std::ofstream(levelFile) << LevelJson(rows, gravity);
      StandIn("levels/0-" + std::to_string(level), levelFile);
    }
    if (!RunUntil([] { return foundation::GameManager::Instance() != nullptr; })) return nullptr;
    foundation::GameManager* game = foundation::GameManager::Instance();
    game->SelectWorldAndLevel(0, level);
    game->levelIntroShown = true;
    // The manager of the level played before may still be in PlayingState when the wait begins.
    // Remembering it makes the wait hold out for a different one, which matters when a test plays
    // two levels in a row.
    engine::Ref<LevelManager> before = Manager();
    foundation::SceneLoader::LoadLevel(foundation::GameManager::GameplaySceneIndex());
    if (!RunUntil([&before] {
          return Manager() && engine::Ref<LevelManager>(Manager()) != before &&
                 Manager()->IsInState<gameplay::PlayingState>();
        }))
      return nullptr;
    return Manager();
  }
  static TutorialController* Tutorial() { return engine::FindObjectOfType<TutorialController>(); }
  // Lesson kinds count from 1 and the file's entries from 0, so kind 1 reads entries[0]. A file
  // that does not load fails the test and gives an empty list; a kind past the end throws from
  // at().
  static std::vector<std::string> Steps(int kind) {
    std::optional<gameplay::TutorialFile> file =
        foundation::DataFileLoader::Load<gameplay::TutorialFile>(TutorialController::kDataFile);
    EXPECT_TRUE(file);
    return file ? file->entries.at(static_cast<size_t>(kind - 1)).steps : std::vector<std::string>{};
  }
  static std::string Text() { return Tutorial()->stepText->text(); }
  static float PanelY() { return Tutorial()->textPanel->localPosition().y; }
  // Both objects have to be active, since lessons hide the panel at different levels: the
  // collectible lesson switches off panelRoot, the marker lesson the textPanel inside it.
  static bool PanelShown() {
    return Tutorial()->panelRoot->activeSelf() && Tutorial()->textPanel->gameObject().activeSelf();
  }
  // A lesson without a hand counts as one whose hand is hidden. HandAt and HandAngle make no such
  // check, so they are for lessons that have one.
  static bool HandShown() { return Tutorial()->hand && Tutorial()->hand->activeSelf(); }
  static engine::Vector3 HandAt() { return Tutorial()->hand->transform().localPosition(); }
  static float HandAngle() { return Tutorial()->hand->transform().localEulerAngles().z; }
};

/// Five places down, right, up and left of each other, the trail of the marker lesson; the start rests
/// against the left wall.
const std::vector<std::string> kTrail = {"............", "............", "............", "............", "............",
                                         "..########..", "..#P#G...#..", "..#......#..", "..#......#..", "..#......#..",
                                         "..#...*..#..", "..########..", "............", "............", "............",
                                         "............", "............"};

/// A floor with the collectible and the goal to the right of the start.
const std::vector<std::string> kStroll = {
    "............", "............", "............", "............", "............", "............",
    "............", "............", "..########..", "..#......#..", "..#P.*.G.#..", "..########..",
    "............", "............", "............", "............", "............"};

/// A room with a lone block: the start has a wall left, right and above.
const std::vector<std::string> kRoom = {"............", "............", "............", "............", "..########..",
                                        "..#......#..", "..#......#..", "..#......#..", "..#...#..#..", "..#......#..",
                                        "..#P...*G#..", "..########..", "............", "............", "............",
                                        "............", "............"};

}  // namespace

// Plays the level's own file, so the four swipes must also solve the real room. Steps 0 to 3 are
// read below, hence the demand for at least four texts.
TEST_F(TutorialCourseTest, TheSwipeLessonTakesTheFourSwipesInTurnAndLeavesAtTheGoal) {
  ASSERT_NE(PlayWorldZero(0), nullptr);
  ASSERT_NE(Tutorial(), nullptr);
  const std::vector<std::string> steps = Steps(TutorialController::kSwipes);
  ASSERT_GE(steps.size(), 4u);
  EXPECT_EQ(Text(), steps[0]);
  EXPECT_FLOAT_EQ(PanelY(), TutorialController::kPanelLow);

  // The lesson waits for a right swipe first, so this one must be swallowed: gravity stays 0,
  // where an accepted up swipe would make it 2, and the text does not move on.
  Swipe(kUp);  // not yet
  ASSERT_TRUE(UntilRest());
  EXPECT_EQ(Manager()->gravity, 0);
  EXPECT_EQ(Text(), steps[0]);

  // Each row holds the swipe and the panel height expected after its landing. Row 0 swipes right
  // and ends on steps[1], row 2 swipes left and ends on steps[3], which leaves the down swipe for
  // the goal.
  const struct {
    engine::Vector2 swipe;
    float panelY;
  } turns[] = {{kRight, TutorialController::kPanelLow},
               {kUp, TutorialController::kPanelHigh},
               {kLeft, TutorialController::kPanelHigh}};
  for (size_t i = 0; i < std::size(turns); ++i) {
    SCOPED_TRACE(i);
    Swipe(turns[i].swipe);
    // This has to be looked at before UntilRest, because the landing brings the panel back.
    EXPECT_FALSE(PanelShown()) << "hidden while the turn runs";
    ASSERT_TRUE(UntilRest());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Text(), steps[i + 1]);
    EXPECT_FLOAT_EQ(PanelY(), turns[i].panelY);
  }
  // The fourth swipe ends on the goal, so the wait is for the level's completion and not for the
  // player to come to rest.
  Swipe(kDown);
  ASSERT_TRUE(RunUntil([] { return Manager()->IsInState<gameplay::LevelCompleteState>(); }));
  Frame();
  EXPECT_EQ(Tutorial(), nullptr);
}

// The text moves on at every landing while the swipe filter lags behind it. Counting from one,
// landings 1, 3, 4 and 6 raise tutorialStep and send TutorialAdvance; landings 2 and 5 change the
// text alone.
TEST_F(TutorialCourseTest, TheWalkingLessonAdvancesTheFilterOnAllLandingsButTheSecondAndFifth) {
  ASSERT_NE(PlayWorldZero(2, kStroll), nullptr);
  ASSERT_NE(Tutorial(), nullptr);
  const std::vector<std::string> steps = Steps(TutorialController::kWalking);
  gameplay::SwipeInput* input = engine::FindObjectOfType<gameplay::SwipeInput>();
  ASSERT_EQ(input->tutorialStep, 0);
  int advances = 0;
  // The listener writes to a local variable, so it must be gone before the test returns. The
  // checks up to its removal are EXPECTs, which do not leave the function when they fail.
  foundation::GameEventBus::StartListening(GameEvent::TutorialAdvance, engine::Action<>(
                                                                           nullptr, [&advances] { ++advances; }, 1));
  const int filterAfter[] = {1, 1, 2, 3, 3, 4};
  for (int landing = 0; landing < 6; ++landing) {
    SCOPED_TRACE(landing);
    // The request and the landing are raised as events, one right after the other, so six landings
    // need no room to turn in. The request hides the panel and the landing shows it.
    Press(GameEvent::GravityRightRequested);
    EXPECT_FALSE(PanelShown());
    Press(GameEvent::PlayerLanded);
    EXPECT_EQ(input->tutorialStep, filterAfter[landing]);
    EXPECT_EQ(advances, filterAfter[landing]);
    EXPECT_TRUE(PanelShown());
    // Text runs one ahead of the landing index and stays on the last step once they run out: with
    // four steps, landings 2 to 5 would all read steps[3].
    EXPECT_EQ(Text(), steps[std::min<size_t>(static_cast<size_t>(landing) + 1, steps.size() - 1)]);
  }
  foundation::GameEventBus::StopListening(GameEvent::TutorialAdvance, engine::Action<>(
                                                                          nullptr, [] {}, 1));
}

// Gravity starts to the left, so the player rests on its start cell against the left wall. From
// there down, right, up and left lead round the room to the goal, where the block beside it stops
// the player.
TEST_F(TutorialCourseTest, TheMarkerTrailShowsEachStepWithItsHandAsThePlayerReachesIt) {
  ASSERT_NE(PlayWorldZero(1, kTrail, "left"), nullptr);
  ASSERT_NE(Tutorial(), nullptr);
  const std::vector<std::string> steps = Steps(TutorialController::kMarkers);
  std::vector<engine::Vector3> placed;
  for (gameplay::Marker* marker : engine::FindObjectsOfType<gameplay::Marker>())
    placed.push_back(marker->transform().position());
  ASSERT_EQ(placed.size(), 5u);
  EXPECT_FALSE(Tutorial()->hiddenObjectA->activeSelf());
  // The player starts on the first marker.
  ASSERT_TRUE(UntilRest());
  // Reaching the first marker sets step 0, so the lesson is already showing its first text and
  // hand before any swipe.
  EXPECT_EQ(Tutorial()->step, 0);
  EXPECT_EQ(Text(), steps[0]);
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(HandAt(), engine::Vector3(0, 670, 0));
  EXPECT_FLOAT_EQ(PanelY(), TutorialController::kMarkerPanelHigh);

  // What is expected once each swipe has landed. The third leg shows no hand, so its handAt is
  // left empty and never compared.
  const struct {
    engine::Vector2 swipe;
    float panelY;
    bool hand;
    engine::Vector3 handAt;
  } legs[] = {{kDown, TutorialController::kMarkerPanelLow, true, {-330, -740, 0}},
              {kRight, TutorialController::kMarkerPanelLow, true, {335, -740, 0}},
              {kUp, TutorialController::kMarkerPanelHigh, false, {}}};
  for (size_t i = 0; i < std::size(legs); ++i) {
    SCOPED_TRACE(i);
    Swipe(legs[i].swipe);
    ASSERT_TRUE(UntilRest());
    EXPECT_EQ(Tutorial()->step, static_cast<int>(i) + 1);
    EXPECT_EQ(Text(), steps[i + 1]);
    EXPECT_TRUE(PanelShown()) << "swipes do not hide this lesson's panel";
    EXPECT_FLOAT_EQ(PanelY(), legs[i].panelY);
    EXPECT_EQ(HandShown(), legs[i].hand);
    if (legs[i].hand) {
      EXPECT_EQ(HandAt(), legs[i].handAt);
      // The angle is compared with a tolerance, since Euler angles worked out from a rotation
      // carry rounding errors.
      EXPECT_NEAR(HandAngle(), 180, 1e-3f);
    }
  }
  Swipe(kLeft);  // the last marker, on the goal
  ASSERT_TRUE(RunUntil([] { return Manager()->IsInState<gameplay::LevelCompleteState>(); }));
  ASSERT_NE(Tutorial(), nullptr) << "this lesson stays to the end of the scene";
  // Five markers give steps 0 to 4, so the goal's marker is the last. It shows no text or hand,
  // but the tutorial object itself remains, unlike in the swipe lesson.
  EXPECT_EQ(Tutorial()->step, 4);
  EXPECT_FALSE(Tutorial()->textPanel->gameObject().activeSelf());
  EXPECT_FALSE(HandShown());
}

// In this room the collectible lies two cells right of the start and the goal four. The walk is
// split in two so that step 1 can be checked between them, before the goal ends the level.
TEST_F(TutorialCourseTest, TheCollectibleLessonPointsAtTheCompletePanelOnceTheLevelIsCleared) {
  ASSERT_NE(PlayWorldZero(4, kStroll), nullptr);
  ASSERT_NE(Tutorial(), nullptr);
  const std::vector<std::string> steps = Steps(TutorialController::kCollectible);
  EXPECT_EQ(Text(), steps[0]);
  EXPECT_FALSE(HandShown());
  Walk(kRight, 0.9);
  ASSERT_TRUE(RunUntil([] { return Tutorial()->step == 1; }, 5));
  EXPECT_EQ(Text(), steps[1]);
  EXPECT_TRUE(PanelShown());
  Walk(kRight, 1.5);
  ASSERT_TRUE(RunUntil([] { return Tutorial()->step == 2; }, 10));
  // The words go while the hand stays, now moved to its place for the complete panel.
  EXPECT_FALSE(Tutorial()->panelRoot->activeSelf());
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(HandAt(), engine::Vector3(320, 490, 0));
  // The hand's canvas must have been raised to this order, because canvases with a higher sorting
  // order are drawn over lower ones.
  engine::Transform* canvas = Tutorial()->transform().Find(TutorialController::kCanvasPath);
  EXPECT_EQ(canvas->GetComponent<engine::ui::Canvas>()->sortingOrder, TutorialController::kAboveHudOrder);
}

// In kRoom a cell's x is its column less 6 and its y is 10 less its row. The start in column 3 of
// row 10 is therefore (-3, 0), and the ceiling in row 4 is at y 6.
TEST_F(TutorialCourseTest, LandingHintsMarkTheObstaclesOfTheOtherThreeDirectionsAfterTwoSeconds) {
  ASSERT_NE(Play(LevelJson(kRoom)), nullptr);
  ASSERT_TRUE(UntilRest());
  auto* hints = engine::GameObject::Find("LandingHints")->GetComponent<gameplay::LandingHintMarkers>();
  auto shown = [hints] {
    std::vector<engine::Vector3> at;
    for (auto& marker : hints->markers)
      if (marker->activeSelf()) at.push_back(marker->transform().position());
    return at;
  };
  EXPECT_TRUE(shown().empty());
  Wait(1.5);
  EXPECT_TRUE(shown().empty()) << "not before the delay";
  // Together with the 1.5 before it this makes 2.2 seconds, just past the delay of two.
  Wait(0.7);
  // Right, up and left of the player's cell (-3, 0): the wall at x 3, the ceiling at y 6, the wall at x -4.
  EXPECT_EQ(shown(), (std::vector<engine::Vector3>{{3, 0, 1}, {-3, 6, 1}, {-4, 0, 1}}));

  // They follow the player while it walks and hide while it moves.
  const float before = PlayerPosition().x;
  Walk(kRight, 0.3);
  EXPECT_GT(PlayerPosition().x, before);
  EXPECT_TRUE(shown().empty()) << "showing " << int(hints->showing) << " visible " << int(hints->visible) << " x "
                               << PlayerPosition().x;
  ASSERT_TRUE(UntilRest());
  Wait(2.2);
  // The walk may end between cells, so the expected column is the player's x rounded down. The
  // ceiling stays the obstacle above as long as the player is left of the lone block at x 0.
  const float column = std::floor(PlayerPosition().x);
  ASSERT_EQ(shown().size(), 3u);
  EXPECT_EQ(shown()[1], engine::Vector3(column, 6, 1));

  // A hide while the delay runs cancels it.
  hints->Hide();
  hints->Show(0);
  Wait(1);
  hints->Hide();
  // Read straight after the hide. After the next wait a routine that had not been cancelled could
  // have ended by itself and would look the same.
  const bool stillRunning = static_cast<bool>(hints->showRoutine);
  // This brings the time since Show to 2.5 seconds, so a delay that had survived the hide would
  // have put the markers up by now.
  Wait(1.5);
  EXPECT_FALSE(stillRunning);
  EXPECT_TRUE(shown().empty()) << "showing " << int(hints->showing) << " visible " << int(hints->visible);

  // With the option off nothing new shows.
  foundation::GameManager::Instance()->SetLandingHintsEnabled(0);
  hints->Show(0);
  Wait(2.2);
  EXPECT_TRUE(shown().empty());
  // The option lives in the game's shared manager, so it is put back for the tests that follow.
  foundation::GameManager::Instance()->SetLandingHintsEnabled(1);
}

// Markers are held in the order right, up, left. A direction without an obstacle leaves its own
// marker off, while the hints as a whole still count as visible.
TEST_F(TutorialCourseTest, LandingHintsLeaveOpenDirectionsAndWorldZerosLessonsUnmarked) {
  // No ceiling: the ray up meets nothing.
  std::vector<std::string> open = kRoom;
  open[4] = "............";
  open[5] = "............";
  ASSERT_NE(Play(LevelJson(open)), nullptr);
  ASSERT_TRUE(UntilRest());
  auto* hints = engine::GameObject::Find("LandingHints")->GetComponent<gameplay::LandingHintMarkers>();
  Wait(2.2);
  EXPECT_TRUE(hints->IsVisible());
  EXPECT_TRUE(hints->markers[0]->activeSelf());
  EXPECT_FALSE(hints->markers[1]->activeSelf());
  EXPECT_TRUE(hints->markers[2]->activeSelf());

  // Both levels use the same room, so the level number alone makes the difference: level 5 still
  // belongs to the lessons and shows no hints, level 6 does.
  for (int level : {5, 6}) {
    SCOPED_TRACE(level);
    ASSERT_NE(PlayWorldZero(level, kRoom), nullptr);
    ASSERT_TRUE(UntilRest());
    Wait(2.2);
    // Loading the level replaced the scene, so the pointer from the level before must not be used
    // again.
    hints = engine::GameObject::Find("LandingHints")->GetComponent<gameplay::LandingHintMarkers>();
    const bool any = std::any_of(hints->markers.begin(), hints->markers.end(),
                                 [](const auto& marker) { return marker->activeSelf(); });
    EXPECT_EQ(any, level == 6);
  }
}

// The same up swipe that the first lesson refuses is accepted here: gravity turns to 2 and the
// session counts one move, with the lesson's text on show from the start.
TEST_F(TutorialCourseTest, TheLastLessonShowsItsWordsWhilePlayGoesOn) {
  ASSERT_NE(PlayWorldZero(5, kRoom), nullptr);
  ASSERT_NE(Tutorial(), nullptr);
  EXPECT_EQ(Manager()->tutorialIndex, TutorialController::kLastWords);
  const std::vector<std::string> steps = Steps(TutorialController::kLastWords);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(Text(), steps[0]);
  // Swipes and taps work as in any level here.
  Swipe(kUp);
  ASSERT_TRUE(UntilRest());
  EXPECT_EQ(Manager()->gravity, 2);
  EXPECT_EQ(Manager()->CurrentLevelSession()->Moves(), 1);
}
