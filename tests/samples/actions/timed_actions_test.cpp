// The timed and triggered actions on the engine's clock.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "samples/actions/timed_destroy.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Ref;

class TimedActionsTest : public fallwise::testing::WorldTest {
protected:
  /// Steps the world until `seconds` of game time have passed since the reset.
  void RunTo(double seconds) {
    while (engine::Time::time() < seconds - 1e-4)
      engine::World::Get().Step(0.01);
  }
};

TEST_F(TimedActionsTest,
       ATimedDestroyRemovesItsObjectAfterItsTimeOutKeepingDetachedChildren) {
  for (bool detach : {false, true}) {
    engine::World::Get().Reset();
    GameObject &doomed = GameObject::Create("Doomed");
    GameObject &child = GameObject::Create("Child");
    child.transform().SetParent(&doomed.transform());
    TimedDestroy &timer = doomed.AddComponent<TimedDestroy>();
    timer.timeOut = 0.5f;
    timer.detachChildren = detach;
    Ref<GameObject> object = &doomed, kept = &child;
    RunTo(0.45);
    EXPECT_TRUE(object) << detach;
    RunTo(0.6);
    EXPECT_FALSE(object) << detach;
    EXPECT_EQ(static_cast<bool>(kept), detach);
    if (detach) {
      EXPECT_EQ(kept->transform().parent(), nullptr);
    }
  }
}

TEST_F(TimedActionsTest, TimeStoppedHoldsTheTimers) {
  GameObject &doomed = GameObject::Create("Doomed");
  doomed.AddComponent<TimedDestroy>().timeOut = 0.1f;
  Ref<GameObject> object = &doomed;
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 50; ++i)
    engine::World::Get().Step(0.01);
  EXPECT_TRUE(object);
  engine::Time::SetTimeScale(1);
  for (int i = 0; i < 20; ++i)
    engine::World::Get().Step(0.01);
  EXPECT_FALSE(object);
}

} // namespace
} // namespace samples
