/*
 * Tests how coroutines and tasks advance with the world's frames. A test adds a behaviour to an
 * object, starts a routine on it, steps time with Frames(), and then reads a step counter, a
 * handle or the lines pushed to the shared Journal(). Tests that compare the journal clear it
 * first, so that earlier lines do not count. Coroutines stop when their behaviour is disabled;
 * tasks go on while the object is inactive, but not once it is destroyed.
 */
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/world_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::ExpectLog;
using fallwise::testing::Journal;
using fallwise::testing::WorldTest;

namespace {

class Runner : public Behaviour {
 public:
  // Registers the name that StartCoroutine("Named") looks up.
  static void Describe(TypeInfo<Runner>& type) { type.Method("Named", &Runner::Named); }

  int steps = 0;
  // Takes frames + 1 steps: Counting(3) counts one as it starts, one in each of the next two
  // frames, and the last after the loop in the third.
  Coroutine Counting(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++steps;
      co_await NextFrame();
    }
    ++steps;
  }
  Coroutine Seconds(float s) {
    co_await WaitForSeconds(s);
    Journal().push_back("seconds done at frame " + std::to_string(Time::frameCount()));
  }
  Coroutine Realtime(float s) {
    co_await WaitForSecondsRealtime(s);
    Journal().push_back("realtime done");
  }
  Coroutine Child() {
    Journal().push_back("child start");
    co_await NextFrame();
    Journal().push_back("child end");
  }
  Coroutine Parent() {
    Journal().push_back("parent start");
    co_await Child();
    Journal().push_back("parent end");
  }
  // The body runs on after its object is gone, up to the next co_await, and is not resumed from
  // there. Past DestroyImmediate() it must not touch members; Journal() does not belong to the
  // component.
  Coroutine SelfDestroy() {
    co_await NextFrame();
    DestroyImmediate(&gameObject());
    Journal().push_back("after destroy");
    co_await NextFrame();
    Journal().push_back("never");
  }
  Coroutine Throws() {
    co_await NextFrame();
    throw std::runtime_error("coroutine failed");
  }
  Coroutine Named() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  Coroutine Until() {
    // Named(), running on the same component, raises steps until this condition holds.
    auto ready = WaitUntil([this] { return steps >= 3; });
    co_await ready;
    Journal().push_back("until done");
  }
  Coroutine Fixed() {
    co_await WaitForFixedUpdate();
    Journal().push_back(Time::inFixedTimeStep() ? "in fixed" : "not fixed");
  }

  Task<int> LoadValue(int v) {
    co_await Yield();
    co_await Yield();
    co_return v * 2;
  }
  Task<> UseValue() {
    int v = co_await LoadValue(21);
    Journal().push_back("task got " + std::to_string(v));
  }
  Task<> DieInTask() {
    co_await Yield();
    DestroyImmediate(&gameObject());
    Journal().push_back("task after destroy");
    co_await Yield();
    Journal().push_back("task never");
  }
};

}  // namespace

TEST_F(WorldTest, CoroutineRunsFirstStepInsideStartAndOnePerFrame) {
  auto& r = GameObject::Create("A").AddComponent<Runner>();
  r.StartCoroutine(r.Counting(3));
  EXPECT_EQ(r.steps, 1);
  Frames(1);
  EXPECT_EQ(r.steps, 2);
  Frames(5);
  EXPECT_EQ(r.steps, 4);
}

TEST_F(WorldTest, TimedWaitsTakeAtLeastAFrameAndRealtimeGoesOnWhilePaused) {
  Journal().clear();
  auto& r = GameObject::Create("A").AddComponent<Runner>();
  r.StartCoroutine(r.Seconds(0));
  // Even a wait of zero seconds suspends, so nothing is written before the next frame.
  EXPECT_TRUE(Journal().empty());
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"seconds done at frame 1"}));
  Journal().clear();
  Time::SetTimeScale(0);
  r.StartCoroutine(r.Seconds(0.1f));
  r.StartCoroutine(r.Realtime(0.1f));
  Frames(12);
  // At a time scale of 0 the scaled wait stands still; its entry comes only after the scale is
  // back at 1.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"realtime done"}));
  Time::SetTimeScale(1);
  Frames(12);
  EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(WorldTest, AWaitBegunInAFixedStepLastsItsTimeHoweverOftenTimeStoodStill) {
  // Each pause drops the part of a step owed; a wait begun in a step then still measures its time from the step.
  struct StartsInStep : Runner {
    bool started = false;
    void FixedUpdate() override {
      // Armed only after the pauses, and started once, though FixedUpdate() goes on being called.
      if (!armed || started) return;
      started = true;
      StartCoroutine(Seconds(0.2f));
    }
    bool armed = false;
  };
  Journal().clear();
  auto& r = GameObject::Create("A").AddComponent<StartsInStep>();
  for (int i = 0; i < 20; ++i) {
    Frames(1, 0.035);  // a step run, 0.015 carried
    Time::SetTimeScale(0);
    Frames(1, 0.035);
    Time::SetTimeScale(1);
  }
  r.armed = true;
  int frames = 0;
  while (Journal().empty() && frames < 100) {
    Frames(1, 0.01);
    ++frames;
  }
  EXPECT_GE(frames, 20);  // 0.2 s of 0.01 s frames, not the 0.3 s that the pauses dropped taken off
}

TEST_F(WorldTest, NestedCoroutineResumesParentWhenItEnds) {
  Journal().clear();
  auto& r = GameObject::Create("A").AddComponent<Runner>();
  r.StartCoroutine(r.Parent());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"parent start", "child start"}));
  // One frame is enough for both: the child's end resumes the parent without another frame
  // between.
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(WorldTest, CoroutinesStopOnDisableDeactivateAndByName) {
  auto& r = GameObject::Create("A").AddComponent<Runner>();
  r.StartCoroutine(r.Counting(100));
  r.SetEnabled(false);
  int before = r.steps;
  Frames(3);
  EXPECT_EQ(r.steps, before);
  r.SetEnabled(true);
  r.StartCoroutine("Named");
  Frames(2);
  int named = r.steps;
  r.StopCoroutine("Named");
  Frames(2);
  // Counting(100) had steps left when it was stopped, so an unchanged count also shows that
  // enabling the behaviour again did not revive it.
  EXPECT_EQ(r.steps, named);
  // A start by name hands back the handle of that run, which stops it alone.
  auto first = r.StartCoroutine("Named");
  auto second = r.StartCoroutine("Named");
  EXPECT_TRUE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
  r.StopCoroutine(first);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
  r.StopCoroutine("Named");
  auto handle = r.StartCoroutine(r.Counting(100));
  EXPECT_TRUE(handle.IsRunning());
  // The handle reports the stop at once, before another frame runs.
  r.gameObject().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
}

namespace {
/// Starts a counting routine from its Awake.
class AwakeRunner : public Runner {
 public:
  void Awake() override { StartCoroutine(Counting(5)); }
};
}  // namespace

TEST_F(WorldTest, ACoroutineStartedInAwakeRunsUnlessTheBehaviourIsDisabled) {
  auto& r = GameObject::Create("A").AddComponent<AwakeRunner>();
  // The object is active, so Awake and the routine's first step have both run inside
  // AddComponent().
  EXPECT_EQ(r.steps, 1);
  Frames(2);
  EXPECT_EQ(r.steps, 3);

  // An inactive object's behaviours wake only when it is activated; a disabled one cannot start a routine.
  GameObject& b = GameObject::Create("B");
  b.SetActive(false);
  auto& waiting = b.AddComponent<AwakeRunner>();
  EXPECT_EQ(waiting.steps, 0);
  b.SetActive(true);
  EXPECT_EQ(waiting.steps, 1);
  auto& plain = b.AddComponent<Runner>();
  plain.SetEnabled(false);
  ExpectLog refused("a coroutine cannot start on an inactive or disabled behaviour");
  plain.StartCoroutine(plain.Counting(5));
  EXPECT_EQ(plain.steps, 0);
}

TEST_F(WorldTest, ObjectDestroyedInsideItsOwnCoroutine) {
  Journal().clear();
  auto& r = GameObject::Create("A").AddComponent<Runner>();
  r.StartCoroutine(r.SelfDestroy());
  Frames(4);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"after destroy"}));
  EXPECT_EQ(detail::Scheduler::Instance().Count(), 0u);
}

TEST_F(WorldTest, ExceptionEndsTheCoroutineAndIsLogged) {
  auto& r = GameObject::Create("A").AddComponent<Runner>();
  r.StartCoroutine(r.Throws());
  // Throws() passes one wait before it fails, so the exception arises inside Frames() and must be
  // caught there.
  ExpectLog expect("coroutine failed");
  Frames(3);
}

TEST_F(WorldTest, WaitUntilAndFixedWaits) {
  Journal().clear();
  auto& r = GameObject::Create("A").AddComponent<Runner>();
  r.StartCoroutine(r.Until());
  r.StartCoroutine(r.Named());
  // steps is 1 after the start, 2 after one frame and 3 after two, so four frames are enough
  // whichever routine runs first in a frame.
  Frames(4);
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "until done"), Journal().end());
  r.StartCoroutine(r.Fixed());
  Frames(2, 0.02);
  EXPECT_EQ(Journal().back(), "in fixed");
}

TEST_F(WorldTest, TaskChainsAndGoesOnWhileInactive) {
  Journal().clear();
  auto& r = GameObject::Create("A").AddComponent<Runner>();
  r.gameObject().SetActive(false);
  (void)r.UseValue();
  Frames(4);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"task got 42"}));
}

TEST_F(WorldTest, TaskOfADestroyedOwnerIsNeverResumed) {
  Journal().clear();
  auto& r = GameObject::Create("A").AddComponent<Runner>();
  auto& other = GameObject::Create("B").AddComponent<Runner>();
  (void)r.DieInTask();
  // Left at its first Yield() when its owner dies; five frames would otherwise have finished both
  // waits.
  Task<int> pending = other.LoadValue(1);
  DestroyImmediate(&other.gameObject());
  Frames(5);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"task after destroy"}));
  EXPECT_FALSE(pending.IsCompleted());
  EXPECT_EQ(detail::Scheduler::Instance().Count(), 0u);
}

namespace {
// Stops its own loop through the stored handle. The first step runs inside StartCoroutine(),
// before the handle has been assigned, so the stop has to come in a later step; by the third the
// handle is set.
class SelfStopper : public Behaviour {
 public:
  CoroutineHandle handle;
  int steps = 0;
  Coroutine Loop() {
    for (;;) {
      ++steps;
      if (steps == 3) StopCoroutine(handle);
      co_await NextFrame();
    }
  }
};
}  // namespace

TEST_F(WorldTest, ACoroutineMayStopItself) {
  auto& s = GameObject::Create("A").AddComponent<SelfStopper>();
  s.handle = s.StartCoroutine(s.Loop());
  Frames(10);
  // Step 1 ran in the start, 2 and 3 in the first two frames; the other eight added nothing.
  EXPECT_EQ(s.steps, 3);
  EXPECT_FALSE(s.handle.IsRunning());
  EXPECT_EQ(detail::Scheduler::Instance().Count(), 0u);
}
