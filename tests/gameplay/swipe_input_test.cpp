// Touches through the real input path into a playing level, and what the swipe input makes of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input_backend.h"
#include "gameplay/input/swipe_input.h"
#include "gameplay/states/playing_state.h"
#include "level_scene_fixture.h"

namespace gameplay::testing {
namespace {

using engine::InputBackend;
using engine::Vector2;
using foundation::GameEvent;
using E = foundation::GameEvent;

// On the 1080 x 1920 screen with the camera at (0, 3) and size 11, the play field's middle.
constexpr Vector2 kMiddle{540, 900};

class SwipeInputTest : public LevelSceneTest {
 protected:
  /// A level of `world` and `level` in play, with the player standing still at (-2, 4).
  LevelManager* Play(int world = 1, int level = 0) {
    InputBackend::Reset();
    events.seen.clear();
    zoomSeen = true;  // the camera stays at its rest position, as the director leaves it after the intro
    LevelManager* manager =
        OpenLevel(Scene(StartDevice(-2, 4) + R"(, {"name": "Input", "components": {"SwipeInput": {}}})"), world, level);
    if (!manager || !RunUntil([&] { return manager->IsInState<PlayingState>(); }, 120)) return nullptr;
    manager->character->useGravity = false;
    manager->character->velocity = {0, 0};
    Frames(2);
    manager->ChangeState<PlayingState>();
    events.Watch({E::WalkNegativeRequested, E::WalkPositiveRequested, E::WalkStopRequested, E::GravityLeftRequested,
                  E::GravityRightRequested, E::GravityUpRequested, E::GravityDownRequested, E::TouchBegan, E::FirstDrag,
                  E::TouchOutsideField});
    return manager;
  }
  /// A finger down at `from`, moved in even steps to `to` over `frames` frames of `dt`, then lifted there.
  void Gesture(Vector2 from, Vector2 to, int frames, double dt = 1.0 / 60) {
    InputBackend::FingerDown(1, from);
    Frames(1, dt);
    for (int i = 1; i < frames; ++i) {
      InputBackend::FingerMove(1, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames - 1)));
      Frames(1, dt);
    }
    InputBackend::FingerUp(1, to);
    Frames(1, dt);
  }
  void Frames(int count, double dt = 1.0 / 60) {
    for (int i = 0; i < count; ++i) engine::World::Get().Step(dt);
  }
  std::vector<GameEvent> Gravity() const {
    std::vector<GameEvent> out;
    for (GameEvent e : events.seen)
      if (e >= E::GravityLeftRequested && e <= E::GravityDownRequested) out.push_back(e);
    return out;
  }
  EventRecorder events;
};

TEST_F(SwipeInputTest, QuickSwipesAskForGravityByTheirLongerSide) {
  struct Case {
    const char* name;
    Vector2 move;
    std::vector<GameEvent> expected;
  };
  const Case cases[] = {
      {"right", {300, 0}, {E::GravityRightRequested}},
      {"left", {-300, 20}, {E::GravityLeftRequested}},
      {"up", {0, 400}, {E::GravityUpRequested}},
      {"down", {-30, -400}, {E::GravityDownRequested}},
      {"a diagonal is vertical", {400, 400}, {E::GravityUpRequested}},
      {"a diagonal down is vertical", {-400, -400}, {E::GravityDownRequested}},
      {"too short", {200, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Play(), nullptr);
    Gesture(kMiddle, kMiddle + c.move, 4);
    EXPECT_EQ(Gravity(), c.expected);
    EXPECT_EQ(events.Count(E::TouchBegan), 1);
    Quit();
  }
}

TEST_F(SwipeInputTest, ASwipeHeldTooLongIsNoSwipe) {
  ASSERT_NE(Play(), nullptr);
  Gesture(kMiddle, kMiddle + Vector2(300, 0), 4, 1.0 / 16);  // lifted after 0.25 s
  EXPECT_EQ(Gravity(), std::vector<GameEvent>{E::GravityRightRequested});
  Quit();
  ASSERT_NE(Play(), nullptr);
  Gesture(kMiddle, kMiddle + Vector2(300, 0), 5, 1.0 / 16);  // after 0.3125 s
  EXPECT_EQ(Gravity(), std::vector<GameEvent>{});
}

TEST_F(SwipeInputTest, TouchesThatCannotDriveAnythingAreIgnored) {
  {
    SCOPED_TRACE("two fingers");
    ASSERT_NE(Play(), nullptr);
    InputBackend::FingerDown(2, {200, 600});
    InputBackend::FingerDown(1, kMiddle);
    Frames(1);
    for (float x : {100.0f, 200.0f, 300.0f}) {
      InputBackend::FingerMove(1, kMiddle + Vector2(x, 0));
      Frames(1);
    }
    InputBackend::FingerUp(1, kMiddle + Vector2(300, 0));
    InputBackend::FingerUp(2, {200, 600});
    Frames(1);
    EXPECT_TRUE(events.seen.empty());
    Quit();
  }
  {
    SCOPED_TRACE("resuming from the pause menu");
    LevelManager* manager = Play();
    ASSERT_NE(manager, nullptr);
    manager->resumingFromPause = true;
    // The player here floats with nothing under it: with time still, no fixed step sends it falling,
    // which would use up the flag before the touch is read.
    engine::Time::SetTimeScale(0);
    InputBackend::FingerDown(1, kMiddle);
    Frames(1);
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(manager->resumingFromPause);
    EXPECT_TRUE(events.seen.empty());
    Quit();
  }
  {
    SCOPED_TRACE("begun over the HUD");
    ASSERT_NE(Play(), nullptr);
    Gesture({540, 1800}, {540, 900}, 4);
    EXPECT_EQ(Gravity(), std::vector<GameEvent>{});
    EXPECT_EQ(events.Count(E::TouchBegan), 1);
    // Every frame of the touch, the release's too.
    EXPECT_EQ(events.Count(E::TouchOutsideField), 5);
    EXPECT_EQ(events.Count(E::WalkStopRequested), 5);
    Quit();
  }
  {
    SCOPED_TRACE("no swipes in world 0 level 3");
    ASSERT_NE(Play(0, 3), nullptr);
    Gesture(kMiddle, kMiddle + Vector2(300, 0), 4);
    EXPECT_EQ(Gravity(), std::vector<GameEvent>{});
  }
}

TEST_F(SwipeInputTest, ATapBesideThePlayerWalksItATenthOfASecond) {
  ASSERT_NE(Play(), nullptr);
  Gesture({900, 900}, {900, 900}, 1);  // right of the player at x -2
  ASSERT_EQ(events.Count(E::WalkPositiveRequested), 1);
  EXPECT_EQ(events.Count(E::WalkNegativeRequested), 0);
  const int stops = events.Count(E::WalkStopRequested);
  Frames(4);
  EXPECT_EQ(events.Count(E::WalkStopRequested), stops);
  Frames(4);
  EXPECT_EQ(events.Count(E::WalkStopRequested), stops + 1);
  Quit();
  // World 0's first five levels take no taps.
  ASSERT_NE(Play(0, 4), nullptr);
  Gesture({900, 900}, {900, 900}, 1);
  EXPECT_EQ(events.Count(E::WalkPositiveRequested), 0);
}

TEST_F(SwipeInputTest, ASlowDragWalksAndReportsTheDrag) {
  ASSERT_NE(Play(), nullptr);
  // 20 frames of 5 pixels each: slow, and past the drag threshold after a while.
  Gesture(kMiddle, kMiddle + Vector2(-200, 0), 40);
  EXPECT_GT(events.Count(E::WalkNegativeRequested), 0);
  EXPECT_EQ(events.Count(E::WalkPositiveRequested), 0);
  EXPECT_GT(events.Count(E::FirstDrag), 0);
  EXPECT_EQ(Gravity(), std::vector<GameEvent>{});
}

TEST_F(SwipeInputTest, AQuickStrokeLongerThanTheDragDelayIsOnlyASwipe) {
  // Over 0.2 s: past the drag delay and the drag threshold while the finger is still down.
  for (const Vector2 move : {Vector2(-300, 0), Vector2(300, 0), Vector2(-15, 400)}) {
    SCOPED_TRACE(move.ToString());
    ASSERT_NE(Play(), nullptr);
    Gesture(kMiddle, kMiddle + move, 13);
    EXPECT_EQ(Gravity().size(), 1u);
    EXPECT_EQ(events.Count(E::WalkNegativeRequested) + events.Count(E::WalkPositiveRequested), 0);
    Quit();
  }
  // The same stroke held still past the swipe time is a drag, and walks.
  ASSERT_NE(Play(), nullptr);
  InputBackend::FingerDown(1, kMiddle);
  Frames(1);
  for (int i = 1; i <= 30; ++i) {
    InputBackend::FingerMove(1, kMiddle + Vector2(-300, 0) * std::min(i / 12.0f, 1.0f));
    Frames(1);
  }
  EXPECT_GT(events.Count(E::WalkNegativeRequested), 0);
  InputBackend::FingerUp(1, kMiddle + Vector2(-300, 0));
  Frames(1);
  EXPECT_EQ(Gravity(), std::vector<GameEvent>{});
}

TEST_F(SwipeInputTest, TheFirstLessonLetsOnlyItsSwipeThroughInTurn) {
  LevelManager* manager = Play(0, 0);
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->tutorialIndex, 1);
  foundation::GameEventBus::TriggerEvent(E::TutorialStarted);
  Gesture(kMiddle, kMiddle + Vector2(0, 400), 4);  // up first: not yet
  EXPECT_EQ(Gravity(), std::vector<GameEvent>{});
  const Vector2 moves[] = {{300, 0}, {0, 400}, {-300, 0}, {0, -400}};
  for (Vector2 move : moves) {
    Gesture(kMiddle, kMiddle + move, 4);
    foundation::GameEventBus::TriggerEvent(E::TutorialAdvance);
  }
  EXPECT_EQ(Gravity(), (std::vector<GameEvent>{E::GravityRightRequested, E::GravityUpRequested, E::GravityLeftRequested,
                                               E::GravityDownRequested}));
  // The lesson is over: the filter listens no more, and a further swipe passes nothing.
  EXPECT_EQ(engine::GameObject::Find("Input")->GetComponent<SwipeInput>()->tutorialStep, -1);
  Gesture(kMiddle, kMiddle + Vector2(300, 0), 4);
  EXPECT_EQ(Gravity().size(), 4u);
}

TEST_F(SwipeInputTest, TheWalkingLessonWalksByDragThenTakesOnlyASwipeRight) {
  LevelManager* manager = Play(0, 2);
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->tutorialIndex, 3);
  foundation::GameEventBus::TriggerEvent(E::TutorialStarted);
  Gesture(kMiddle, kMiddle + Vector2(300, 0), 4);  // step 0: a swipe is no turn
  EXPECT_EQ(Gravity(), std::vector<GameEvent>{});
  Gesture(kMiddle, kMiddle + Vector2(200, 0), 40);
  EXPECT_GT(events.Count(E::WalkPositiveRequested), 0);
  foundation::GameEventBus::TriggerEvent(E::TutorialAdvance);
  foundation::GameEventBus::TriggerEvent(E::TutorialAdvance);
  Gesture(kMiddle, kMiddle + Vector2(0, 400), 4);  // step 2: up is refused
  Gesture(kMiddle, kMiddle + Vector2(300, 0), 4);
  EXPECT_EQ(Gravity(), std::vector<GameEvent>{E::GravityRightRequested});
}

}  // namespace
}  // namespace gameplay::testing
