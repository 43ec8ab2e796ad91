// Short delays: never inside the starting call, dropped with their component, and on the time base
// they name.
#include "foundation/flow/coroutine_delays.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"

using namespace engine;
using namespace foundation;
using fallwise::testing::WorldTest;

namespace {

/// Starts a delay from its Update and counts how often the action ran.
class Delayer : public Behaviour {
 public:
  using Helper = Coroutine (*)(Action<>);
  void Update() override {
    if (helper) StartCoroutine(helper(Action<>(this, &Delayer::Act)));
    helper = nullptr;
    ++updates;
  }
  void Act() { actedAfterUpdates = updates; }
  Helper helper = nullptr;
  int updates = 0;
  int actedAfterUpdates = -1;
};

}  // namespace

TEST_F(WorldTest, DelaysRunTheirActionLaterOnTheirOwnTimeBase) {
  struct Case {
    const char* name;
    Delayer::Helper helper;
    float timeScale;  // from the frame after the start
    int when;         // -1: not within the frames run; 1: at the end of the starting frame; 2: a later frame
  };
  const Case cases[] = {
      {"game time", &CoroutineDelays::AfterShortWait, 1, 2},
      {"game time, paused", &CoroutineDelays::AfterShortWait, 0, -1},
      {"real time, paused", &CoroutineDelays::AfterShortRealtimeWait, 0, 2},
      {"end of frame", &CoroutineDelays::AtEndOfFrame, 1, 1},
  };
  for (const Case& c : cases) {
    Delayer& d = GameObject::Create(c.name).AddComponent<Delayer>();
    Frames(1);
    d.helper = c.helper;
    Frames(1);  // started with one frame's delta time to wait, then paused or not
    Time::SetTimeScale(c.timeScale);
    EXPECT_NE(d.actedAfterUpdates, 0) << c.name;
    Frames(3);
    Time::SetTimeScale(1);
    // Counted from the Update that started it.
    int when = d.actedAfterUpdates < 0 ? -1 : std::min(d.actedAfterUpdates - 1, 2);
    EXPECT_EQ(when, c.when) << c.name;
    DestroyImmediate(&d.gameObject());
  }
}

TEST_F(WorldTest, DisablingTheComponentDropsTheDelayedAction) {
  Delayer& d = GameObject::Create("Delayer").AddComponent<Delayer>();
  int ran = 0;
  d.StartCoroutine(CoroutineDelays::AfterShortRealtimeWait(Action<>(
      &d, [&ran] { ++ran; }, 1)));
  d.StartCoroutine(CoroutineDelays::AtEndOfFrame(Action<>(
      &d, [&ran] { ++ran; }, 2)));
  EXPECT_EQ(ran, 0);
  d.SetEnabled(false);
  Frames(3);
  EXPECT_EQ(ran, 0);
}
