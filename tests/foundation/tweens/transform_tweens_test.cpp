// Transform tweens added by the helpers: they reach their targets on scaled time and then remove
// themselves and their drivers.
#include "foundation/tweens/transform_tweens.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/core/world_fixture.h"

using namespace engine;
using namespace foundation;
using fallwise::testing::WorldTest;

namespace {
// A quarter is exact in binary, so four frames add up to exactly 1 with no rounding left over at
// the end.
constexpr double kFrame = 0.25;  // four frames make the default second
}

TEST_F(WorldTest, MoveToReachesItsTargetAndRemovesItselfAndItsDriver) {
  GameObject& o = GameObject::Create("Mover");
  TweenExtensions::MoveTo(o.transform(), 1, 2, 0);
  TweenExtensions::MoveTo(o.transform(), 1, 2, 0);  // two side by side
  EXPECT_EQ(o.GetComponents<TweenPosition>().size(), 2u);
  EXPECT_EQ(o.GetComponents<ValueTween>().size(), 2u);
  Frames(2, kFrame);
  // From the origin y runs 0 to 2, so half the time gives 1 only because the default ease is
  // symmetric about its middle.
  EXPECT_NEAR(o.transform().position().y, 1, 1e-5f);  // halfway along the default ease
  Frames(2, kFrame);
  EXPECT_TRUE(o.transform().position().Equals(Vector3(1, 2, 0)));
  EXPECT_TRUE(o.GetComponents<TweenPosition>().empty());
  EXPECT_TRUE(o.GetComponents<ValueTween>().empty());
}

TEST_F(WorldTest, ATargetChangedInTheFrameOfTheCallTakesFullEffect) {
  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetPosition(Vector3(10, 0, 0));
  GameObject& child = GameObject::Create("Child");
  child.transform().SetParent(&parent.transform(), false);
  TweenLocalPosition& tween = TweenExtensions::LocalMoveTo(child.transform(), &Easing::Linear, 5, 0, 0, 0.5f);
  // The target is replaced after the call but before a frame runs. Half of the 0.5 s then gives
  // (0, 2, 0), with no trace of the 5 on x.
  tween.toValue = Vector3(0, 4, 0);
  Frames(1, kFrame);
  EXPECT_TRUE(child.transform().localPosition().Equals(Vector3(0, 2, 0)));
  Frames(1, kFrame);
  EXPECT_TRUE(child.transform().position().Equals(Vector3(10, 4, 0)));
}

TEST_F(WorldTest, RotationGoesComponentByComponentAndKeptTweensStayAtTheEnd) {
  GameObject& o = GameObject::Create("Turner");
  o.transform().SetLocalEulerAngles(Vector3(0, 0, 350));
  TweenRotation& turn = TweenExtensions::RotateTo(o.transform(), &Easing::Linear, 0, 0, 10, 1);
  Frames(2, kFrame);
  // The plain midpoint of 350 and 10 is 180; the short way round would pass through 0 instead.
  EXPECT_NEAR(o.transform().localEulerAngles().z, 180, 1e-3f);  // the long way round, without wrapping
  Frames(2, kFrame);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 10, 1e-3f);
  EXPECT_EQ(o.GetComponent<TweenRotation>(), nullptr);
  (void)turn;

  TweenLocalScale& grow = TweenExtensions::ScaleTo(o.transform(), &Easing::EaseOutBack, 2, 2, 2, 0.5f);
  grow.destroyWhenDone = false;
  Frames(1, kFrame);
  // The linear midpoint between scale 1 and 2 is 1.5; this ease is already past it at half time.
  EXPECT_GT(o.transform().localScale().x, 1.5f);
  // One of these frames finishes the 0.5 s and two run beyond it, so the kept pair must hold its
  // end value.
  Frames(3, kFrame);
  EXPECT_EQ(o.GetComponent<TweenLocalScale>(), &grow);
  EXPECT_NE(o.GetComponent<ValueTween>(), nullptr);
  EXPECT_NEAR(o.transform().localScale().x, Easing::EaseOutBack(1, 2, 1), 1e-5f);
}
