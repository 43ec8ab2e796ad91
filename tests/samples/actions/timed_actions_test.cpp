// The timed and triggered actions on the engine's clock: trigger counts, targets and actions, scheduled steps,
// the timed destroy, the particle stop and the pose reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "samples/actions/particle_auto_destroy.h"
#include "samples/actions/pose_restorer.h"
#include "samples/actions/timed_activator.h"
#include "samples/actions/timed_destroy.h"
#include "samples/actions/trigger_action.h"
#include "support/log_guard.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Ref;

/// Counts the messages that the actions send by name.
class MessageCounter final : public engine::Behaviour {
 public:
  // Three message names lead to one method, so the same component can receive from any of the
  // three actions. The count does not tell which message came; a test has to send one kind to
  // know.
  static void Describe(engine::TypeInfo<MessageCounter>& type) {
    type.Method(TriggerAction::kBroadcastMessage, &MessageCounter::Count)
        .Method(ParticleAutoDestroy::kStoppingMessage, &MessageCounter::Count)
        .Method(PoseRestorer::kResetMessage, &MessageCounter::Count);
  }
  void Count() { ++count; }
  int count = 0;
};

// RunTo takes a point on the game clock, not a duration: RunTo(0.45) followed by RunTo(0.55) steps
// a tenth of a second, and a time already passed steps nothing. The small margin keeps rounding in
// the summed steps from adding one more. It needs a running clock, as it would never return at
// time scale 0.
class TimedActionsTest : public fallwise::testing::WorldTest {
 protected:
  /// Steps the world until `seconds` of game time have passed since the reset.
  void RunTo(double seconds) {
    while (engine::Time::time() < seconds - 1e-4) engine::World::Get().Step(0.01);
  }
};

// Without repeat the action happens on the trigger whose number equals the count, so 3 gives
// "nnyn" and 0 never acts. With repeat the count no longer matters: 3 gives "yyyy".
TEST_F(TimedActionsTest, ATriggerActsOnTheCountedTriggerOrOnEveryOneWhenRepeating) {
  struct Case {
    int count;
    bool repeat;
    std::string acted;  // one letter a trigger: y when it acted
  };
  for (const Case& c :
       {Case{1, false, "ynnn"}, Case{3, false, "nnyn"}, Case{3, true, "yyyy"}, Case{0, false, "nnnn"}}) {
    GameObject& lamp = GameObject::Create("Lamp");
    auto& action = lamp.AddComponent<TriggerAction>();
    action.action = TriggerActionKind::Deactivate;
    GameObject& target = GameObject::Create("Target");
    action.target = &target;
    action.triggerCount = c.count;
    action.repeatTrigger = c.repeat;
    std::string acted;
    for (int i = 0; i < 4; ++i) {
      // The target is switched on again before each trigger, so a 'y' can only come from this
      // trigger and not from an earlier one.
      target.SetActive(true);
      action.PerformAction();
      acted += target.activeSelf() ? 'n' : 'y';
    }
    EXPECT_EQ(acted, c.acted) << c.count << " " << c.repeat;
  }
}

TEST_F(TimedActionsTest, ATriggerResolvesItsTargetAndDoesEachActionOnlyWithWhatItNeeds) {
  GameObject& self = GameObject::Create("Self");
  self.SetActive(false);
  auto& activate = GameObject::Create("Switch").AddComponent<TriggerAction>();
  activate.target = &self;
  // Neither the action nor the count was set, so this also checks the defaults: Activate, on the
  // first trigger.
  activate.PerformAction();
  EXPECT_TRUE(self.activeSelf());

  // Own object by default.
  GameObject& own = GameObject::Create("Own");
  auto& deactivate = own.AddComponent<TriggerAction>();
  deactivate.action = TriggerActionKind::Deactivate;
  deactivate.PerformAction();
  EXPECT_FALSE(own.activeSelf());

  // A behaviour target is enabled; a transform target gives nothing to act on.
  auto& counter = self.AddComponent<MessageCounter>();
  counter.SetEnabled(false);
  auto& enable = GameObject::Create("Enabler").AddComponent<TriggerAction>();
  enable.action = TriggerActionKind::Enable;
  enable.target = &counter;
  enable.PerformAction();
  EXPECT_TRUE(counter.enabled());
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  // Left at the default Activate, which would switch the object on if a transform led to it.
  auto& byTransform = GameObject::Create("By transform").AddComponent<TriggerAction>();
  byTransform.target = &hidden.transform();
  byTransform.PerformAction();
  EXPECT_FALSE(hidden.activeSelf());

  // Replace without a source leaves the target; with one, the clone takes its place.
  GameObject& crate = GameObject::Create("Crate");
  crate.transform().SetPosition({2, 3, 0});
  auto& replace = GameObject::Create("Replacer").AddComponent<TriggerAction>();
  replace.action = TriggerActionKind::Replace;
  replace.target = &crate;
  // The same component is triggered twice, first without a source and then with one. Without
  // repeat a count of one would act on the first trigger alone.
  replace.repeatTrigger = true;
  replace.PerformAction();
  // A destroy takes effect at the end of a frame, so the crate can be said to have been left alone
  // only after one has run.
  Frames(1);
  Ref<GameObject> kept = &crate;
  EXPECT_TRUE(kept);
  GameObject& broken = GameObject::Create("Broken");
  replace.source = &broken;
  replace.PerformAction();
  Frames(1);
  EXPECT_FALSE(kept);
  // The copy carries the "(Clone)" suffix, which tells it from its source. The source was never
  // moved, so the position (2, 3, 0) must come from the crate.
  GameObject* clone = GameObject::Find("Broken(Clone)");
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->transform().position(), engine::Vector3(2, 3, 0));
}

// The counter sits on a child of the object that broadcasts, so a count of 1 shows that the
// message travels down the hierarchy.
TEST_F(TimedActionsTest, ABroadcastNeedsAReceiverAndAnimateNeedsAnAnimation) {
  GameObject& bell = GameObject::Create("Bell");
  GameObject& clapper = GameObject::Create("Clapper");
  clapper.transform().SetParent(&bell.transform());
  auto& counter = clapper.AddComponent<MessageCounter>();
  auto& action = bell.AddComponent<TriggerAction>();
  action.action = TriggerActionKind::Broadcast;
  action.repeatTrigger = true;
  action.PerformAction();
  EXPECT_EQ(counter.count, 1);
  // Removed at once and not at the end of the frame, because the next trigger follows in the same
  // frame and must find no receiver.
  engine::DestroyImmediate(&counter);
  {
    fallwise::testing::ExpectLog expect("has no receiver");
    action.PerformAction();
  }
  action.action = TriggerActionKind::Animate;
  EXPECT_THROW(action.PerformAction(), engine::NullReferenceError);
}

TEST_F(TimedActionsTest, TimedStepsActAfterTheirDelaysAndStopWithTheActivator) {
  GameObject& door = GameObject::Create("Door");
  GameObject& lamp = GameObject::Create("Lamp");
  GameObject& rubble = GameObject::Create("Rubble");
  lamp.SetActive(false);
  Ref<GameObject> rubbleRef = &rubble;
  GameObject& host = GameObject::Create("Timer");
  // The host stays inactive until its steps are filled in, so that the activator starts up with
  // the complete list.
  host.SetActive(false);
  auto& timer = host.AddComponent<TimedActivator>();
  // The steps are listed out of time order, 0, 0.5 and 0.3, since each delay counts from start-up
  // and not from the step before.
  timer.stepList.steps = {{&lamp, TimedActivator::StepAction::Activate, 0},
                          {&door, TimedActivator::StepAction::Deactivate, 0.5f},
                          {&rubble, TimedActivator::StepAction::Destroy, 0.3f}};
  host.SetActive(true);
  Frames(2);
  EXPECT_TRUE(lamp.activeSelf());  // a zero delay acts within a frame of start-up
  // At 0.45 the destroy due at 0.3 is done and the door's step at 0.5 is still to come; 0.55 lies
  // just past it.
  RunTo(0.45);
  EXPECT_TRUE(door.activeSelf());
  EXPECT_FALSE(rubbleRef);
  RunTo(0.55);
  EXPECT_FALSE(door.activeSelf());

  // A pending activation stops with the activator; a pending destroy does not.
  GameObject& late = GameObject::Create("Late");
  late.SetActive(false);
  GameObject& doomed = GameObject::Create("Doomed");
  Ref<GameObject> doomedRef = &doomed;
  GameObject& second = GameObject::Create("Second timer");
  second.SetActive(false);
  auto& other = second.AddComponent<TimedActivator>();
  other.stepList.steps = {{&late, TimedActivator::StepAction::Activate, 0.2f},
                          {&doomed, TimedActivator::StepAction::Destroy, 0.2f}};
  second.SetActive(true);
  // One frame lets the activator start and schedule both steps. Disabled any earlier, it would
  // have nothing pending to stop.
  Frames(1);
  other.SetEnabled(false);
  // The second timer starts at about 0.55, so its steps fall due near 0.75 and a second on the
  // clock is past both.
  RunTo(1);
  EXPECT_FALSE(late.activeSelf());
  EXPECT_FALSE(doomedRef);
}

TEST_F(TimedActionsTest, ATimedDestroyRemovesItsObjectAfterItsTimeOutKeepingDetachedChildren) {
  for (bool detach : {false, true}) {
    // RunTo works with absolute times, so the clock has to go back to zero for the second pass. At
    // 0.6 from the first, RunTo(0.45) would not step at all.
    engine::World::Get().Reset();
    GameObject& doomed = GameObject::Create("Doomed");
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&doomed.transform());
    TimedDestroy& timer = doomed.AddComponent<TimedDestroy>();
    timer.timeOut = 0.5f;
    timer.detachChildren = detach;
    Ref<GameObject> object = &doomed, kept = &child;
    RunTo(0.45);
    EXPECT_TRUE(object) << detach;
    RunTo(0.6);
    EXPECT_FALSE(object) << detach;
    // The child shares its parent's end unless it was detached first, so its survival equals the
    // flag.
    EXPECT_EQ(static_cast<bool>(kept), detach);
    if (detach) {
      EXPECT_EQ(kept->transform().parent(), nullptr);
    }
  }
}

// Fifty steps would be half a second, five times the time-out, but at scale 0 the game clock
// stands still. The steps are counted by hand because RunTo waits for that clock. Back at scale 1,
// twenty steps make 0.2 seconds and the timer runs out.
TEST_F(TimedActionsTest, TimeStoppedHoldsTheTimers) {
  GameObject& doomed = GameObject::Create("Doomed");
  doomed.AddComponent<TimedDestroy>().timeOut = 0.1f;
  Ref<GameObject> object = &doomed;
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 50; ++i) engine::World::Get().Step(0.01);
  EXPECT_TRUE(object);
  engine::Time::SetTimeScale(1);
  for (int i = 0; i < 20; ++i) engine::World::Get().Step(0.01);
  EXPECT_FALSE(object);
}

TEST_F(TimedActionsTest, AParticleEffectStopsEmittingAfterItsWaitAndGoesOnceItsParticlesHaveDied) {
  GameObject& effect = GameObject::Create("Sparks");
  auto& system = effect.AddComponent<engine::ParticleSystem>();
  system.main.startLifetime = 1.5f;
  auto& counter = effect.AddComponent<MessageCounter>();
  auto& stopper = effect.AddComponent<ParticleAutoDestroy>();
  // Equal bounds leave nothing to chance: emission stops at 2 seconds. The object then stays for
  // the longest particle lifetime, 1.5, and goes at about 3.5, between the checks at 3.4 and 3.7.
  stopper.minDuration = stopper.maxDuration = 2;
  Ref<GameObject> alive = &effect;
  Frames(1);
  EXPECT_EQ(stopper.maxLifetime, 1.5f);
  RunTo(1.9);
  EXPECT_TRUE(system.emission.enabled);
  RunTo(2.1);
  EXPECT_FALSE(system.emission.enabled);
  EXPECT_EQ(counter.count, 1);
  RunTo(3.4);
  EXPECT_TRUE(alive);
  RunTo(3.7);
  EXPECT_FALSE(alive);
}

// The hold comes at 0.2, before the wait of 0.5 is over, and 20 seconds leave ample time for a
// stop that was not held.
TEST_F(TimedActionsTest, AHeldParticleEffectNeverStops) {
  GameObject& effect = GameObject::Create("Glow");
  auto& stopper = effect.AddComponent<ParticleAutoDestroy>();
  stopper.minDuration = stopper.maxDuration = 0.5f;
  RunTo(0.2);
  stopper.HoldStop();
  RunTo(20);
  EXPECT_FALSE(effect.IsDestroyed());
}

TEST_F(TimedActionsTest, APoseResetLetsEveryNewcomerGoInPlace) {
  GameObject& cart = GameObject::Create("Cart");
  GameObject& wheel = GameObject::Create("Wheel");
  wheel.transform().SetParent(&cart.transform());
  GameObject& spare = GameObject::Create("Spare");
  spare.transform().SetParent(&cart.transform());
  cart.transform().SetPosition({1, 2, 0});
  auto& counter = cart.AddComponent<MessageCounter>();
  auto& restorer = cart.AddComponent<PoseRestorer>();
  // The frame lets the restorer start and take in the pose and children, wheel and spare among
  // them, before anything is moved.
  Frames(1);

  cart.transform().SetPosition({9, 9, 0});
  cart.transform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
  GameObject& rider = GameObject::Create("Rider");
  GameObject& hat = GameObject::Create("Hat");
  hat.transform().SetParent(&rider.transform());
  rider.transform().SetParent(&cart.transform());
  // The hat sits at the rider's origin and moves along with it, which is why both are expected at
  // (5, 5, 0) afterwards.
  rider.transform().SetPosition({5, 5, 0});
  // One of the children known to the restorer no longer exists when the reset runs, and the reset
  // has to get past it.
  engine::DestroyImmediate(&spare);
  restorer.DelayedReset(0.2f);
  RunTo(0.1);
  EXPECT_EQ(rider.transform().parent(), &cart.transform());
  RunTo(0.3);
  EXPECT_EQ(cart.transform().position(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(cart.transform().rotation(), engine::Quaternion::identity());
  EXPECT_EQ(wheel.transform().parent(), &cart.transform());
  // Newcomers are let go one by one and keep their world positions: the rider leaves the cart, and
  // the hat leaves the rider too. The wheel, there from the start, stays attached.
  EXPECT_EQ(rider.transform().parent(), nullptr);
  EXPECT_EQ(rider.transform().position(), engine::Vector3(5, 5, 0));
  EXPECT_EQ(hat.transform().parent(), nullptr);
  EXPECT_EQ(hat.transform().position(), engine::Vector3(5, 5, 0));
  EXPECT_EQ(counter.count, 1);
}

TEST_F(TimedActionsTest, APoseResetStopsTheObjectsBody) {
  // Gravity would give the body new speed in the steps after the reset, and the velocity could not
  // be compared with zero.
  engine::Physics::SetGravity({0, 0, 0});
  GameObject& ball = GameObject::Create("Ball");
  ball.AddComponent<engine::SphereCollider>();
  auto& body = ball.AddComponent<engine::Rigidbody>();
  // Gives the reset message a receiver; its count is not read here.
  ball.AddComponent<MessageCounter>();
  auto& restorer = ball.AddComponent<PoseRestorer>();
  Frames(1);
  body.SetVelocity({3, 0, 0});
  body.SetAngularVelocity({0, 2, 0});
  restorer.DelayedReset(0.2f);
  // At speed 3 the ball has drifted about 0.6 along x when the reset comes. To be found at exactly
  // zero it must be put back and also stay there for the steps that follow.
  RunTo(0.3);
  EXPECT_EQ(body.velocity(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(body.angularVelocity(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(ball.transform().position(), engine::Vector3(0, 0, 0));
  // Gravity is a global physics setting, so it is restored for later tests.
  engine::Physics::ResetSettings();
}

}  // namespace
}  // namespace samples
