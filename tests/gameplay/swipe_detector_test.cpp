// The swipe detector with its real indicator prefab: a held finger draws the indicator from the
// player, and the release asks for gravity towards the finger; walks fade the indicator out once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input_backend.h"
#include "gameplay/input/swipe_detector.h"
#include "level_scene_fixture.h"

namespace gameplay::testing {
namespace {

using engine::InputBackend;
using engine::Vector2;
using engine::Vector3;
using E = foundation::GameEvent;

// The camera sits at the origin with 120 pixels to a unit: screen (540, 960) is world (0, 0), and
// (810, 1230) is exactly (2.25, 2.25).
constexpr Vector2 kPlayerOnScreen{540, 960};

class SwipeDetectorTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    for (const char* file : {"resources/gameplay/swipe_indicator.json", "resources/art/devices/swipe_indicator.svg",
                             "resources/art/devices/swipe_indicator.sprite.json"}) {
      std::ifstream in(std::filesystem::path(FALLWISE_SOURCE_DIR) / "content" / file);
      content.Write(file, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    content.Write("scenes/title.json", R"({"objects": [
      {"name": "Bus", "components": {"GameEventBus": {}}},
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": {"Camera": {"orthographic": true, "orthographicSize": 8}}},
      {"name": "Player", "tag": "Player"},
      {"name": "Detector", "components": {"TouchTracker": {}, "SwipeDetector": {}}}]})");
    engine::SceneManager::LoadScene(1);
    Frames(2);
    detector = engine::GameObject::Find("Detector")->GetComponent<SwipeDetector>();
    events.Watch({E::GravityLeftRequested, E::GravityRightRequested, E::GravityUpRequested, E::GravityDownRequested});
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::Get().Step(1.0 / 60);
  }
  /// A finger put down at `at`, held there for `frames` frames and lifted.
  void Hold(Vector2 at, int frames) {
    InputBackend::FingerDown(1, at);
    Frames(1);
    for (int i = 1; i < frames; ++i) {
      InputBackend::FingerMove(1, at);
      Frames(1);
    }
    InputBackend::FingerUp(1, at);
    Frames(1);
  }
  Vector3 IndicatorAt() const { return detector->Indicator()->transform().position(); }
  engine::SpriteRenderer& Look() const { return *detector->Indicator()->GetComponent<engine::SpriteRenderer>(); }

  engine::Ref<SwipeDetector> detector;
  EventRecorder events;
};

TEST_F(SwipeDetectorTest, AReleaseFarFromTheIndicatorAsksForGravityTowardsTheFinger) {
  ASSERT_TRUE(detector && detector->Indicator());
  EXPECT_EQ(IndicatorAt(), Vector3(0, 0, 0));
  struct Case {
    const char* name;
    Vector2 finger;  // screen offset from the player
    int frames;
    std::vector<E> expected;
  };
  const Case cases[] = {
      // Lifted a frame after the hold, with the indicator a quarter of the way to the finger.
      {"right", {300, 40}, 12, {E::GravityRightRequested}},
      {"left", {-300, 0}, 12, {E::GravityLeftRequested}},
      {"up", {-50, 400}, 12, {E::GravityUpRequested}},
      {"down", {0, -400}, 12, {E::GravityDownRequested}},
      {"exactly diagonal", {270, 270}, 12, {}},
      {"held ten frames or less", {300, 0}, 11, {}},
      {"released within a unit", {130, 0}, 12, {}},
      {"the indicator caught up", {300, 0}, 40, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.seen.clear();
    Hold(kPlayerOnScreen + c.finger, c.frames);
    EXPECT_EQ(events.seen, c.expected);
    EXPECT_FALSE(detector->Pressed());
    // Back on the player once the finger is gone.
    EXPECT_EQ(IndicatorAt(), Vector3(0, 0, 0));
  }
}

TEST_F(SwipeDetectorTest, TheIndicatorTrailsTheFingerOnlyAfterTheHold) {
  const Vector2 finger = kPlayerOnScreen + Vector2(300, 0);
  InputBackend::FingerDown(1, finger);
  Frames(1);
  for (int i = 0; i < 10; ++i) {
    InputBackend::FingerMove(1, finger);
    Frames(1);
  }
  EXPECT_EQ(IndicatorAt(), Vector3(0, 0, 0));
  EXPECT_FALSE(detector->Pressed());
  InputBackend::FingerMove(1, finger);
  Frames(1);
  EXPECT_TRUE(detector->Pressed());
  EXPECT_NEAR(IndicatorAt().x, 2.5f * detector->followFactor, 1e-4f);
  for (int i = 0; i < 30; ++i) {
    InputBackend::FingerMove(1, finger);
    Frames(1);
  }
  EXPECT_GT(IndicatorAt().x, 2.45f);
  EXPECT_NEAR(detector->Indicator()->transform().localScale().x, detector->pressedScale.x, 1e-3f);
  InputBackend::FingerUp(1, finger);
  Frames(1);
  EXPECT_TRUE(events.seen.empty()) << "it caught up with the finger";
}

TEST_F(SwipeDetectorTest, AWalkFadesTheIndicatorOutOnceAndTheStopBringsItBack) {
  Frames(20);
  EXPECT_TRUE(Look().enabled());
  EXPECT_NEAR(Look().color.a, detector->shownColour.a, 1e-4f);
  for (int i = 0; i < 20; ++i) {
    foundation::GameEventBus::TriggerEvent(i % 2 ? E::WalkPositiveRequested : E::WalkNegativeRequested);
    Frames(1);
  }
  EXPECT_TRUE(detector->hiddenByWalk);
  EXPECT_FALSE(Look().enabled());
  // Faded all the way: a fade restarted by every request would still be near the shown look.
  EXPECT_NEAR(detector->Indicator()->transform().localScale().x, detector->hiddenScale.x, 1e-3f);
  EXPECT_NEAR(Look().color.a, 0, 1e-4f);
  foundation::GameEventBus::TriggerEvent(E::WalkStopRequested);
  foundation::GameEventBus::TriggerEvent(E::WalkStopRequested);
  Frames(20);
  EXPECT_FALSE(detector->hiddenByWalk);
  EXPECT_TRUE(Look().enabled());
  EXPECT_NEAR(detector->Indicator()->transform().localScale().x, detector->restScale.x, 1e-3f);
  EXPECT_NEAR(Look().color.a, detector->shownColour.a, 1e-4f);
}

}  // namespace
}  // namespace gameplay::testing
