// The start sequence, the goal and the collectible in a real gameplay scene, driven through the
// level's own start: loading, intro, then play.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "gameplay/level/camera_points.h"
#include "gameplay/level/level_goal.h"
#include "gameplay/level/level_start_sequence.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/frozen_wait_state.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/playing_state.h"
#include "level_scene_fixture.h"
#include "support/log_guard.h"

namespace gameplay::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using foundation::GameEvent;

// An empty subclass gives these tests their own suite name; all the set-up and helpers come from
// the shared level fixture.
class StartSequenceTest : public LevelSceneTest {};

TEST_F(StartSequenceTest, FirstVisitZoomsFromTheSpawnAndBringsThePlayerInAfterTheClip) {
  // The camera points are static, so they outlast a scene. Zeroing this one first means the later
  // check can only pass if opening the level wrote the spawn point into it.
  CameraPoints::introStartPosition = {0, 0, 0};
  LevelManager* manager = OpenLevel(Scene(StartDevice(-2, 4)));
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(engine::Camera::main(), nullptr);
  // The camera waits on the spawn point, zoomed in, for the director's intro zoom.
  EXPECT_EQ(CameraPoints::introStartPosition, Vector3(-2, 4, -10));
  EXPECT_EQ(engine::Camera::main()->transform().position(), Vector3(-2, 4, -10));
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 3);

  auto* sequence = GameObject::Find("Start")->GetComponent<LevelStartSequence>();
  // The length depends on the animator's speed: 0.9 s at speed 1 here, and 0.9 / 3 = 0.3 s in the
  // replay test below.
  EXPECT_FLOAT_EQ(sequence->IntroDuration(), 0.9f);
  EXPECT_FLOAT_EQ(sequence->introAnimator->speed, 1);
  // The player was made from the prefab, at the spawn point, and is hidden until the intro ends.
  GameObject* player = sequence->playerObject.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->name(), "Player(Clone)");
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(manager->introRunning);

  EventRecorder events;
  events.Watch({GameEvent::GameplayStarted});
  Frames(30);  // half a second of the 0.9 s entrance
  EXPECT_EQ(events.Count(GameEvent::GameplayStarted), 0);
  EXPECT_FALSE(player->activeSelf());
  // At 60 frames a second the 0.9 s entrance takes about 54 frames and 30 have run, so some 24 are
  // left and the limit of 60 is roomy.
  ASSERT_TRUE(RunUntil([&] { return events.Count(GameEvent::GameplayStarted) > 0; }, 60));
  EXPECT_TRUE(player->activeSelf());
  EXPECT_FALSE(manager->introRunning);
  EXPECT_TRUE(manager->IsInState<PlayingState>());
  EXPECT_EQ(manager->playerObject.Get(), player);
  EXPECT_EQ(player->GetComponent<engine::Rigidbody2D>()->position(), engine::Vector2(-2, 4));
  // The intro runs once a scene: a second request starts nothing.
  foundation::GameEventBus::TriggerEvent(GameEvent::IntroSequenceStart);
  // One second is longer than the 0.9 s entrance, so a second run would have ended by now and
  // raised the count to 2.
  Frames(60);
  EXPECT_EQ(events.Count(GameEvent::GameplayStarted), 1);
}

// The frozen wait holds the level with time stopped until Continue, which starts the level's entrance; the
// entrance's end hands over to play, finding the player when the manager has none.
TEST_F(StartSequenceTest, AFrozenWaitStopsTimeUntilContinueAndHandsOverToPlay) {
  LevelManager* manager = OpenLevel(Scene(StartDevice(-2, 4)));
  ASSERT_NE(manager, nullptr);
  // The level has to get through its own start first, so that the wait is entered from real play
  // with a player in the scene.
  ASSERT_TRUE(RunUntil([&] { return manager->IsInState<PlayingState>(); }, 120));
  GameObject* player = manager->playerObject.Get();
  ASSERT_NE(player, nullptr);

  EventRecorder events;
  // Watching begins only now, which keeps the level's own opening IntroSequenceStart out of the
  // recorded list.
  events.Watch({GameEvent::FrozenWaitEntered, GameEvent::FrozenWaitExited, GameEvent::IntroSequenceStart});
  manager->ChangeState<FrozenWaitState>();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(events.seen, std::vector<GameEvent>{GameEvent::FrozenWaitEntered});
  // Frames still step at time scale 0; they show that the wait does not run out by itself.
  Frames(5);
  EXPECT_TRUE(manager->IsInState<FrozenWaitState>());

  // No frame runs between this event and the checks after it, so time, the follow-up events and
  // their order must all be settled inside the call.
  foundation::GameEventBus::TriggerEvent(GameEvent::ContinuePressed);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // The entrance is requested before the wait reports its exit. Comparing the whole list also
  // rules out repeats of the watched events.
  EXPECT_EQ(events.seen, (std::vector<GameEvent>{GameEvent::FrozenWaitEntered, GameEvent::IntroSequenceStart,
                                                 GameEvent::FrozenWaitExited}));
  EXPECT_TRUE(manager->IsInState<FrozenWaitState>());  // until the entrance has played

  // The entrance's end: the player is looked up by its tag, and a turn under way is left as it is.
  manager->playerObject = nullptr;
  // Both references are cleared because a leftover one would let the checks below pass without any
  // lookup. The local pointer still names the object that must be found.
  manager->character = nullptr;
  manager->gravityChangePending = true;
  // The event is raised by hand instead of waiting for the entrance, because the scene has already
  // played its intro once and a new request starts nothing.
  foundation::GameEventBus::TriggerEvent(GameEvent::GameplayStarted);
  EXPECT_TRUE(manager->IsInState<PlayingState>());
  EXPECT_EQ(manager->playerObject.Get(), player);
  EXPECT_EQ(manager->character.Get(), player->GetComponent<PlayerController>());
  EXPECT_TRUE(manager->gravityChangePending);
}

TEST_F(StartSequenceTest, ReplayLeavesTheCameraAndPlaysTheEntranceThreeTimesAsFast) {
  zoomSeen = true;
  // A marker value that differs from the spawn's (-2, 4, -10), so finding it unchanged proves that
  // a replay does not write the intro's starting point.
  CameraPoints::introStartPosition = {7, 7, -10};
  LevelManager* manager = OpenLevel(Scene(StartDevice(-2, 4)));
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(CameraPoints::introStartPosition, Vector3(7, 7, -10));
  // This is the resting view, where a first visit would have put the camera at (-2, 4, -10) with
  // size 3.
  EXPECT_EQ(engine::Camera::main()->transform().position(), Vector3(0, 3, -10));
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 11);
  auto* sequence = GameObject::Find("Start")->GetComponent<LevelStartSequence>();
  EXPECT_FLOAT_EQ(sequence->introAnimator->speed, 3);
  EXPECT_FLOAT_EQ(sequence->IntroDuration(), 0.3f);
  // The 0.3 s entrance needs about 18 frames. An entrance at normal speed would need about 54 and
  // miss this limit.
  EXPECT_TRUE(RunUntil([&] { return manager->IsInState<PlayingState>(); }, 30));
}

TEST_F(StartSequenceTest, APlayerAlreadyInTheSceneIsReusedNotCopied) {
  // The hero is given no position of its own, so ending up at (1, 2) below shows that the start
  // sequence moved it to the spawn point.
  LevelManager* manager = OpenLevel(Scene(StartDevice(1, 2) + R"(, {"name": "Hero", "prefab": "test/player"})"));
  ASSERT_NE(manager, nullptr);
  auto* sequence = GameObject::Find("Start")->GetComponent<LevelStartSequence>();
  // The name tells which object was taken, since a copy made from the prefab would be called
  // "Player(Clone)".
  EXPECT_EQ(sequence->playerObject->name(), "Hero");
  EXPECT_EQ(GameObject::Find("Player(Clone)"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return manager->IsInState<PlayingState>(); }, 120));
  EXPECT_EQ(GameObject::Find("Hero")->transform().position(), Vector3(1, 2, 0));
}

// The goal sits away from the spawn; the test carries the player onto it once play has begun.
class GoalTest : public LevelSceneTest {
 protected:
  // Opens the level, waits for play and fills in `player`; returns null if either step fails, so
  // callers must check before going on. The goal's trigger is centred at (2.5, 6.5) and is 0.6
  // wide, covering x 2.2 to 2.8 and y 6.2 to 6.8, while its target lies on the goal's own
  // position, (2, 6).
  LevelManager* Play() {
    LevelManager* manager = OpenLevel(Scene(StartDevice(-3, 6) + R"(,
      {"name": "Goal", "position": [2, 6], "components": {"GoalTrigger": {"target": "Target"},
        "BoxCollider2D": {"isTrigger": true, "size": [0.6, 0.6], "offset": [0.5, 0.5]}},
       "children": [{"name": "Target", "position": [0, 0]}]},
      {"name": "Crate", "position": [-4, -4], "components": {"Rigidbody2D": {"bodyType": 1},
        "BoxCollider2D": {"size": [0.8, 0.8]}}})"));
    // The null test must come first, because the condition dereferences the manager.
    if (!manager || !RunUntil([&] { return manager->IsInState<PlayingState>(); }, 120)) return nullptr;
    player = manager->character.Get();
    return manager;
  }
  // Moves the named object through its rigidbody and then runs two frames, so that physics can
  // notice the new overlap and report it. The object must exist and have a Rigidbody2D, as neither
  // lookup is checked.
  void Carry(const char* name, engine::Vector2 to) {
    GameObject::Find(name)->GetComponent<engine::Rigidbody2D>()->SetPosition(to);
    Frames(2);
  }
  // Borrowed from the scene that the last successful Play opened, so it has to be fetched again
  // through Play after each new level.
  PlayerController* player = nullptr;
};

TEST_F(GoalTest, ThePlayerIsDrawnOntoTheTargetAndThenTheGoalIsReached) {
  LevelManager* manager = Play();
  ASSERT_NE(manager, nullptr);
  EventRecorder events;
  events.Watch({GameEvent::GoalReached});
  // Nothing supports the player beside the goal; with gravity on it would fall away from the spot
  // where it is put.
  player->useGravity = false;
  // The point is 0.2 and 0.1 off the target, so standing exactly on (2, 6) later proves the pull.
  // It also lies just below the trigger's lower edge at y 6.2, so contact depends on the extent of
  // the player's collider.
  Carry("Player(Clone)", {2.2f, 6.1f});
  EXPECT_TRUE(manager->goalReached);
  EXPECT_TRUE(player->reachedGoal);
  EXPECT_EQ(CameraPoints::goalCameraTarget, Vector3(2, 6, -10));
  ASSERT_TRUE(RunUntil([&] { return events.Count(GameEvent::GoalReached) > 0; }, 30));
  EXPECT_EQ(player->transform().position(), Vector3(2, 6, 0));
  // The extra frames let the level change state and would expose a second GoalReached.
  Frames(2);
  EXPECT_TRUE(manager->IsInState<LevelCompleteState>());
  EXPECT_EQ(events.Count(GameEvent::GoalReached), 1);
}

TEST_F(GoalTest, AnotherObjectOnlyMovesTheCameraFocus) {
  LevelManager* manager = Play();
  ASSERT_NE(manager, nullptr);
  // Cleared because the value is static and the player's test leaves the same (2, 6, -10) in it,
  // which would make the check below meaningless.
  CameraPoints::goalCameraTarget = {0, 0, 0};
  // This is the middle of the trigger: the goal's (2, 6) plus the collider's offset of (0.5, 0.5).
  Carry("Crate", {2.5f, 6.5f});
  EXPECT_EQ(CameraPoints::goalCameraTarget, Vector3(2, 6, -10));
  EXPECT_FALSE(manager->goalReached);
  EXPECT_FALSE(manager->IsInState<LevelCompleteState>());
}

TEST_F(GoalTest, APlayerThatIsTurningOrDyingIsNotTaken) {
  // Each pass opens a fresh level and sets just one of the two flags, so either one alone must be
  // enough to keep the goal from taking the player.
  for (bool turning : {true, false}) {
    SCOPED_TRACE(turning ? "turning" : "dying");
    LevelManager* manager = Play();
    ASSERT_NE(manager, nullptr);
    player->useGravity = false;
    (turning ? player->isTurning : player->deathMarked) = true;
    Carry("Player(Clone)", {2.2f, 6.1f});
    // With the two frames in Carry this makes twelve, enough for a goal that reacts late to show
    // itself.
    Frames(10);
    EXPECT_FALSE(manager->goalReached);
    EXPECT_FALSE(player->reachedGoal);
    Quit();
  }
}

// The collectible: its picture comes by key, its pick-up raises the reward events.
class CollectibleTest : public LevelSceneTest {
 protected:
  // Writes the picture before opening the level, because it is found by a key made of world and
  // level, such as rewards/0-4. The pickup's circle ends up at (2.5, 6.5), from its parent's (2,
  // 6) plus its own (0.5, 0.5). Returns null if the level does not open or never reaches play.
  LevelManager* PlayWithCollectible(int world, int level) {
    content.Write(
        "resources/rewards/" + std::to_string(world) + "-" + std::to_string(level) + ".svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="4" fill="#fc0"/></svg>)");
    LevelManager* manager = OpenLevel(Scene(StartDevice(-3, 6) + R"(,
      {"name": "Collectible", "position": [2, 6], "children": [{"name": "Pickup", "position": [0.5, 0.5],
        "components": {"LevelGoal": {"collectedMarker": "Marker"}, "SpriteRenderer": {},
                       "CircleCollider2D": {"isTrigger": true, "radius": 0.3}},
        "children": [{"name": "Marker", "active": false}]}]})"),
                                      world, level);
    if (!manager || !RunUntil([&] { return manager->IsInState<PlayingState>(); }, 120)) return nullptr;
    return manager;
  }
};

TEST_F(CollectibleTest, PickUpRaisesTheRewardEventsAndGoes) {
  struct Case {
    int world, level;
    std::vector<GameEvent> expected;
  };
  // RewardPicked is expected twice per pick-up, and in 0-4 the tutorial event falls between the
  // two. The other cases change one number each, showing that both world 0 and level 4 are needed
  // for it.
  const Case cases[] = {
      {0, 4, {GameEvent::RewardPicked, GameEvent::TutorialRewardPicked, GameEvent::RewardPicked}},
      {0, 5, {GameEvent::RewardPicked, GameEvent::RewardPicked}},
      {1, 4, {GameEvent::RewardPicked, GameEvent::RewardPicked}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.world) + "-" + std::to_string(c.level));
    LevelManager* manager = PlayWithCollectible(c.world, c.level);
    ASSERT_NE(manager, nullptr);
    auto* goal = GameObject::Find("Pickup")->GetComponent<LevelGoal>();
    // The picture arrived by key and is the level's goal sprite as well.
    ASSERT_NE(manager->GoalSprite(), nullptr);
    EXPECT_EQ(goal->GetComponent<engine::SpriteRenderer>()->sprite.Get(), manager->GoalSprite());
    EventRecorder events;
    events.Watch({GameEvent::RewardPicked, GameEvent::TutorialRewardPicked});
    manager->character->useGravity = false;
    // From here the circle's centre is about 0.71 away and its radius is 0.3, so the player's
    // collider has to bridge the remaining 0.41.
    manager->character->body->SetPosition({2, 6});
    Frames(2);
    EXPECT_EQ(events.seen, c.expected);
    EXPECT_TRUE(manager->firstCompletion);
    EXPECT_EQ(GameObject::Find("Pickup"), nullptr);
    Quit();
  }
}

TEST_F(CollectibleTest, AMissingPictureIsLoggedAndThePickupStillWorks) {
  // Declared outside the block because the log guard ends with the block while the manager is
  // still needed after it.
  LevelManager* manager = nullptr;
  {
    // The guard is set up before the level opens and lasts until play begins, so it covers the
    // whole time in which the picture is looked for. No picture is written for 1-3.
    fallwise::testing::ExpectLog missing("rewards/1-3");
    manager = OpenLevel(Scene(StartDevice(-3, 6) + R"(,
      {"name": "Pickup", "position": [2.5, 6.5], "components": {"LevelGoal": {}, "SpriteRenderer": {},
        "CircleCollider2D": {"isTrigger": true, "radius": 0.3}}})"),
                        1, 3);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return manager->IsInState<PlayingState>(); }, 120));
  }
  EXPECT_EQ(manager->GoalSprite(), nullptr);
  EventRecorder events;
  events.Watch({GameEvent::RewardPicked});
  manager->character->useGravity = false;
  manager->character->body->SetPosition({2, 6});
  Frames(2);
  // Two events, the same as for an ordinary pick-up with its picture present.
  EXPECT_EQ(events.Count(GameEvent::RewardPicked), 2);
}

// The start device is left out: it names the player prefab, whose layers the project settings do not list yet.
TEST(LevelPrefabs, TheGoalAndCollectibleLoadFromTheGameContent) {
  // This test has no fixture, so it registers the component types itself; the prefabs name their
  // components as text and need them known before loading.
  engine::RegisterEngineTypes();
  RegisterGameplayTypes();
  engine::World::Get().Reset();
  engine::Content::SetRoot(std::filesystem::path(FALLWISE_SOURCE_DIR) / "content");
  for (const char* path : {"gameplay/devices/Goal", "gameplay/tiles/Collectible"}) {
    SCOPED_TRACE(path);
    engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>(path);
    ASSERT_NE(prefab, nullptr);
  }
  engine::World::Get().Reset();
  // The content root is shared by the whole process, so it is pointed back at the test content for
  // whatever runs next.
  engine::Content::SetRoot(fallwise::testing::FixtureContent());
}

}  // namespace
}  // namespace gameplay::testing
