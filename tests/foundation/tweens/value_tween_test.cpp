// The value tween in the real frame loop: passes, loops, ping-pong, both directions, pause and
// time sources.
#include "foundation/tweens/value_tween.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"

using namespace engine;
using namespace foundation;
using fallwise::testing::Journal;
using fallwise::testing::WorldTest;

namespace {

constexpr double kFrame = 0.025;  // four frames make one pass of 0.1 s

/// Notes the tween's events.
class Recorder : public Behaviour {
 public:
  // Must run before the tween is played, since events raised earlier are not noted.
  void Watch(ValueTween& tween) {
    tween.StateChanged.AddListener({this, &Recorder::OnState});
    tween.Completed.AddListener({this, &Recorder::OnCompleted});
    tween.Looped.AddListener({this, &Recorder::OnLooped});
  }
  // The tests below match these numbers as text: 0 is stopped, 1 paused, 2 playing forward and 3
  // playing backward.
  void OnState(ValueTween& t) { Journal().push_back("state " + std::to_string(static_cast<int>(t.state()))); }
  // std::to_string writes six decimals, so the end of a forward pass reads "completed at 1.000000"
  // and that of a backward one "completed at 0.000000".
  void OnCompleted(ValueTween& t) { Journal().push_back("completed at " + std::to_string(t.normalizedTime())); }
  void OnLooped(ValueTween&) { Journal().push_back("looped"); }
};

class ValueTweenTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The journal is shared between tests, so entries of an earlier test would otherwise show up
    // in the exact comparisons.
    Journal().clear();
    GameObject& o = GameObject::Create("Tween");
    tween = &o.AddComponent<ValueTween>();
    tween->duration = 0.1f;
    o.AddComponent<Recorder>().Watch(*tween);
  }
  void Run(int frames) { Frames(frames, kFrame); }
  ValueTween* tween = nullptr;
};

// Matches whole entries, so a completion at another time is not counted.
int Count(const std::string& entry) { return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry)); }

}  // namespace

TEST_F(ValueTweenTest, APassFollowsTheEaseAtTheEndOfEachFrameAndCompletesOnce) {
  tween->ease = &Easing::EaseInQuad;
  tween->PlayForward();
  EXPECT_FLOAT_EQ(tween->value(), 0);  // the first step comes at the end of the frame
  for (int frame = 1; frame <= 3; ++frame) {
    Run(1);
    // After frame 2 the time is 0.5 and the squared ease gives 0.25.
    float t = 0.25f * static_cast<float>(frame);
    EXPECT_NEAR(tween->normalizedTime(), t, 1e-5f);
    EXPECT_NEAR(tween->value(), t * t, 1e-5f);
  }
  Run(1);
  // Completion is reported before the change to stopped, so a Completed listener runs ahead of the
  // "state 0" entry.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"state 2", "completed at 1.000000", "state 0"}));
  EXPECT_EQ(tween->state(), TweenState::Stopped);
  EXPECT_EQ(tween->loopsDone(), 0);
  EXPECT_FLOAT_EQ(tween->normalizedTime(), 1);
  EXPECT_FLOAT_EQ(tween->value(), 1);
  Run(4);
  EXPECT_EQ(Count("completed at 1.000000"), 1);
}

TEST_F(ValueTweenTest, LoopsCountFurtherPassesAndNegativeLoopsNeverComplete) {
  tween->loops = 2;
  tween->PlayForward();
  // Two loops come on top of the first pass: three passes of four frames.
  Run(12);
  EXPECT_EQ(Count("looped"), 2);
  EXPECT_EQ(Count("completed at 1.000000"), 1);
  EXPECT_EQ(tween->state(), TweenState::Stopped);

  Journal().clear();
  tween->loops = -1;
  // The finished run left the time at 1, so it has to go back to 0 for a full first pass.
  tween->Rewind();
  tween->PlayForward();
  Run(20);
  // Twenty frames are five passes, and each ends in a loop. The count of 5 below also shows that
  // the two loops of the earlier run are not carried over.
  EXPECT_EQ(Count("looped"), 5);
  EXPECT_TRUE(tween->IsPlaying());
  EXPECT_EQ(tween->loopsDone(), 5);
}

TEST_F(ValueTweenTest, PingPongTurnsAroundAndCompletesAtTimeZero) {
  tween->pingPong = true;
  tween->loops = 1;
  tween->PlayForward();
  Run(4);
  EXPECT_EQ(tween->state(), TweenState::PlayingBackward);
  Run(2);
  EXPECT_NEAR(tween->normalizedTime(), 0.5f, 1e-5f);
  Run(2);
  // The way back is the one further pass that loops = 1 allows, so the run takes eight frames. The
  // turn changes the state first and then reports the loop.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"state 2", "state 3", "looped", "completed at 0.000000", "state 0"}));
}

TEST_F(ValueTweenTest, ABackwardPassWithoutPingPongStartsAgainFromTheEnd) {
  tween->loops = 1;
  // A backward pass runs from time 1 to 0, so the tween is put at the end first.
  tween->SkipToEnd();
  tween->PlayBackward();
  Run(4);
  EXPECT_EQ(Count("looped"), 1);
  EXPECT_FLOAT_EQ(tween->normalizedTime(), 1);  // restarted at its own beginning
  Run(1);
  EXPECT_NEAR(tween->normalizedTime(), 0.75f, 1e-5f);
  EXPECT_TRUE(tween->IsPlaying());
  Run(3);
  EXPECT_EQ(Count("completed at 0.000000"), 1);
}

TEST_F(ValueTweenTest, PauseResumeStopAndTheSameStateAgain) {
  tween->PlayForward();
  tween->PlayForward();  // the current state again: no event
  Run(1);
  tween->Pause();
  // Four frames would be a whole pass if the pause let time through.
  Run(4);
  EXPECT_NEAR(tween->normalizedTime(), 0.25f, 1e-5f);
  tween->Resume();
  EXPECT_EQ(tween->state(), TweenState::PlayingForward);
  tween->Resume();  // twice: back to the state it left
  EXPECT_EQ(tween->state(), TweenState::Paused);
  tween->Resume();
  Run(1);
  EXPECT_NEAR(tween->normalizedTime(), 0.5f, 1e-5f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"state 2", "state 1", "state 2", "state 1", "state 2"}));

  tween->Stop();  // keeps the time
  EXPECT_NEAR(tween->normalizedTime(), 0.5f, 1e-5f);
  // The mode is looked at when Stop is called: the same call that kept 0.5 above now returns to 0.
  tween->stopMode = TweenStopMode::Rewind;
  tween->PlayForward();
  tween->Stop();
  EXPECT_FLOAT_EQ(tween->normalizedTime(), 0);
  EXPECT_FLOAT_EQ(tween->value(), 0);
}

TEST_F(ValueTweenTest, OnlyTheUnscaledModeRunsWhileTimeIsStopped) {
  GameObject& other = GameObject::Create("Unscaled");
  ValueTween& unscaled = other.AddComponent<ValueTween>();
  unscaled.duration = 0.1f;
  unscaled.updateMode = TweenUpdateMode::UnscaledEndOfFrame;
  Time::SetTimeScale(0);
  tween->PlayForward();
  unscaled.PlayForward();
  Run(2);
  // The scale is global, so it is put back before anything else runs.
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(tween->normalizedTime(), 0);
  EXPECT_NEAR(unscaled.normalizedTime(), 0.5f, 1e-5f);
}

TEST_F(ValueTweenTest, FixedModeStepsOncePerFixedUpdate) {
  tween->updateMode = TweenUpdateMode::FixedUpdate;
  tween->duration = 0.2f;
  tween->PlayForward();
  Frames(1, 0.04);  // two fixed steps of 0.02
  EXPECT_NEAR(tween->normalizedTime(), 0.2f, 1e-5f);
}

TEST_F(ValueTweenTest, SetTimeMovesTheValueLinearlyEvenWithAnOvershootingEase) {
  tween->ease = &Easing::EaseInBack;
  tween->from = 10;
  tween->to = 20;
  // 0.025 s is a quarter of the pass, and 10 + 0.25 * 10 = 12.5. Through EaseInBack the value
  // would dip below 10 here.
  tween->SetTime(0.025f);
  EXPECT_FLOAT_EQ(tween->value(), 12.5f);
  // The change is measured from the value before the call, 0, and not from the 10 in from.
  EXPECT_FLOAT_EQ(tween->delta(), 12.5f);
  tween->SetTime(1);  // clamped to the pass
  EXPECT_FLOAT_EQ(tween->normalizedTime(), 1);
  EXPECT_FLOAT_EQ(tween->value(), 20);
}
