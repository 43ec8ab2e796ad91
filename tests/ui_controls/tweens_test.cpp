// UI tweens run by a host behaviour, the curve scale tween, the assign-if-changed setters and the point arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "support/log_guard.h"
#include "ui_controls/tweens/curve_scale_tween.h"
#include "ui_controls/tweens/tween_runner.h"
#include "ui_controls/tweens/value_change_helper.h"
#include "ui_controls/tweens/vector3_array_wrapper.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::WorldTest;

namespace {

// Receives the callbacks of the tweens under test and records them: the values in order of arrival
// and the number of finishes. The runner is tied to this behaviour and steps a tween once per
// frame, so a test starts a tween, runs frames and reads the record. The curve tween runs on its
// own object instead, and the setters and point arrays are called directly, without frames.
class Host : public Behaviour {
 public:
  void Changed(float v) { values.push_back(v); }
  void Finished() { ++finished; }
  std::vector<float> values;
  int finished = 0;
};

class TweenTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    host = &GameObject::Create("Host").AddComponent<Host>();
    // Has to come before StartTween: a runner without a host logs a warning and runs nothing.
    runner.Init(host);
    // One frame passes first, so a tween's immediate first step already has a frame time of 1/60 s
    // to advance by.
    Frames(1);
  }
  // Both callbacks go to the host. Returning and passing the tween by value loses neither, since
  // copies share their events.
  FloatTweenValue Tween(float from, float to, float seconds, bool unscaled = false) {
    FloatTweenValue t;
    t.StartValue = from;
    t.TargetValue = to;
    t.Duration = seconds;
    t.IgnoreTimeScale = unscaled;
    t.AddOnChangedCallback({host, &Host::Changed});
    t.AddOnFinishCallback({host, &Host::Finished});
    return t;
  }
  Host* host = nullptr;
  TweenRunner<FloatTweenValue> runner;
};

TEST_F(TweenTest, ATweenStepsEachFrameAndFinishesOnTheFrameAfterItsTimeRanOut) {
  runner.StartTween(Tween(10, 20, 0.05f));  // three frames of 1/60 s
  ASSERT_EQ(host->values.size(), 1u);       // the first step runs at once
  // One third of the way: 10 + 10 * 0.01667 / 0.05 = 13.33. The next two frames give 16.67 and 20.
  EXPECT_NEAR(host->values[0], 10 + 10 * (1.0f / 60) / 0.05f, 1e-4f);
  Frames(2);
  EXPECT_EQ(host->values.size(), 3u);
  EXPECT_FLOAT_EQ(host->values.back(), 20);  // the last step already reached the end
  EXPECT_EQ(host->finished, 0);
  Frames(1);
  // The frame after the end reports the target a second time and raises the finish; later frames
  // add nothing.
  EXPECT_EQ(host->values.size(), 4u);
  EXPECT_FLOAT_EQ(host->values.back(), 20);
  EXPECT_EQ(host->finished, 1);
  Frames(3);
  EXPECT_EQ(host->finished, 1);
}

TEST_F(TweenTest, ANewTweenReplacesTheRunningOneWithoutFinishingIt) {
  runner.StartTween(Tween(0, 1, 1));
  Frames(3);
  runner.StartTween(Tween(5, 6, 0.0f));  // no time: the target at once
  EXPECT_FLOAT_EQ(host->values.back(), 6);
  // This finish belongs to the second tween, raised inside StartTween because its duration is
  // zero.
  EXPECT_EQ(host->finished, 1);
  const size_t count = host->values.size();
  // Sixty frames are a full second, enough for the first tween to have run out had it still been
  // alive.
  Frames(60);
  EXPECT_EQ(host->values.size(), count);  // the first one is gone
  EXPECT_EQ(host->finished, 1);
}

TEST_F(TweenTest, WhatTheTimeScaleDoesDependsOnTheTweensClock) {
  Time::SetTimeScale(0);
  runner.StartTween(Tween(0, 1, 0.3f, true));
  // The 0.3 s take 18 frames, so 20 are enough for the unscaled tween to finish although time
  // stands still.
  Frames(20);
  EXPECT_FLOAT_EQ(host->values.back(), 1);
  EXPECT_EQ(host->finished, 1);
  runner.StartTween(Tween(0, 1, 0.3f, false));
  Frames(20);
  // On scaled time the tween gets no time at all and stays at its start value; the finish counted
  // below is still the earlier one.
  EXPECT_FLOAT_EQ(host->values.back(), 0);
  EXPECT_EQ(host->finished, 1);
  // The time scale is global, so it is put back at the end.
  Time::SetTimeScale(1);
}

TEST_F(TweenTest, WithoutAHostACallbackOrAnActiveObjectTheTweenDoesNotRun) {
  TweenRunner<FloatTweenValue> lonely;
  {
    // The inner block limits the expected warning to this one call.
    ExpectLog warning(TweenRunner<FloatTweenValue>::kNoHostWarning);
    lonely.StartTween(Tween(0, 1, 1));
  }
  EXPECT_TRUE(host->values.empty());

  // No change callback: nothing to drive, and no finish either.
  FloatTweenValue silent;
  silent.Duration = 0.1f;
  silent.AddOnFinishCallback({host, &Host::Finished});
  EXPECT_FALSE(silent.ValidTarget());
  // Twenty frames are far more than the 0.1 s need, so a finish would have shown by now.
  runner.StartTween(silent);
  Frames(20);
  EXPECT_EQ(host->finished, 0);

  // An inactive host gets the target at once and no finish.
  host->gameObject().SetActive(false);
  runner.StartTween(Tween(3, 4, 1));
  // Comparing the whole list also proves that the two attempts above reported no value.
  EXPECT_EQ(host->values, std::vector<float>{4});
  EXPECT_EQ(host->finished, 0);

  // Copies share their events.
  FloatTweenValue a = Tween(0, 1, 1);
  FloatTweenValue b = a;  // NOLINT(performance-unnecessary-copy-initialization): the copy is what is tested
  // The callbacks were added through Tween() and not to b, yet b reaches the host: halfway from 0
  // to 1 is 0.5.
  b.TweenValue(0.5f);
  EXPECT_FLOAT_EQ(host->values.back(), 0.5f);
}

// Holds the builder for an object whose scale is driven by curves; frames then advance the curve
// time.
class CurveScaleTweenTest : public WorldTest {
 protected:
  // The object is returned inactive, so a test can set PlayOnAwake or Loop before activating it.
  // Its scale of 2 is what ResetTween goes back to, and it differs from every key value. Over 0.5
  // s CurveX rises from 1 to 3 and CurveY falls from 1 to 0.5.
  CurveScaleTween& Make(bool uniform) {
    GameObject& o = GameObject::Create("Badge");
    o.SetActive(false);
    o.transform().SetLocalScale({2, 2, 2});
    auto& tween = o.AddComponent<CurveScaleTween>();
    tween.Uniform = uniform;
    tween.CurveX = AnimationCurve::Linear(0, 1, 0.5f, 3);
    tween.CurveY = AnimationCurve::Linear(0, 1, 0.5f, 0.5f);
    return tween;
  }
};

TEST_F(CurveScaleTweenTest, PlayOnAwakeScalesAlongTheCurveAndStopsAtItsLastKey) {
  CurveScaleTween& tween = Make(true);
  tween.PlayOnAwake = true;
  tween.gameObject().SetActive(true);
  // No frame has passed yet: the curve's first value, which is the scale itself and not a factor of 2.
  EXPECT_FLOAT_EQ(tween.transform().localScale().x, 1);
  Frames(1);
  // One frame along CurveX: 1 + 2 * 0.01667 / 0.5 = 1.067.
  EXPECT_NEAR(tween.transform().localScale().x, 1 + 2 * (1.0f / 60) / 0.5f, 1e-4f);
  Frames(60);
  // Sixty frames are twice the curve's length, so the scale rests at the last key. The y axis is 3
  // too, since uniform mode takes CurveX for all axes.
  EXPECT_EQ(tween.transform().localScale(), Vector3(3, 3, 3));
  tween.ResetTween();
  EXPECT_EQ(tween.transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(CurveScaleTweenTest, NonUniformModeLeavesDepthAtOneAndResetStopsTheRoutine) {
  CurveScaleTween& tween = Make(false);
  tween.gameObject().SetActive(true);
  tween.Loop = true;
  tween.Play();
  Frames(10);
  const Vector3 scale = tween.transform().localScale();
  // Ten frames are a third of the curve, so x is near 1.67 and y near 0.83, while z is 1 rather
  // than the original 2.
  EXPECT_GT(scale.x, 1);
  EXPECT_LT(scale.y, 1);
  EXPECT_FLOAT_EQ(scale.z, 1);
  tween.ResetTween();
  // Fifteen frames in total are still inside the 0.5 s, so a routine left running would overwrite
  // the restored scale here.
  Frames(5);
  EXPECT_EQ(tween.transform().localScale(), Vector3(2, 2, 2));

  // A curve without keys puts the first scale back and ends.
  tween.CurveX = AnimationCurve();
  tween.Loop = false;
  tween.Uniform = true;
  // A scale unlike the first one, to show that Play goes back to the remembered 2 and not to the
  // scale it finds.
  tween.transform().SetLocalScale({5, 5, 5});
  tween.Play();
  EXPECT_EQ(tween.transform().localScale(), Vector3(2, 2, 2));
  Frames(3);
  EXPECT_EQ(tween.transform().localScale(), Vector3(2, 2, 2));
}

TEST(ValueChangeHelperTest, ColoursAndValuesAreStoredOnlyWhenTheyChange) {
  Color c(1, 0.5f, 0, 1);
  EXPECT_FALSE(ValueChangeHelper::SetColor(c, Color(1, 0.5f, 0, 1)));
  // A difference in alpha alone counts as a change.
  EXPECT_TRUE(ValueChangeHelper::SetColor(c, Color(1, 0.5f, 0, 0.9f)));
  EXPECT_FLOAT_EQ(c.a, 0.9f);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct FloatCase {
    float old, value;
    bool stored;
  };
  // For plain floats NaN over NaN and -0 over 0 count as unchanged, while a number replaced by NaN
  // is stored.
  for (FloatCase fc :
       {FloatCase{nan, nan, false}, FloatCase{0.0f, -0.0f, false}, FloatCase{1, 2, true}, FloatCase{1, nan, true}}) {
    float field = fc.old;
    EXPECT_EQ(ValueChangeHelper::SetStruct(field, fc.value), fc.stored) << fc.old << " -> " << fc.value;
  }
  Vector2 v(nan, 1);
  EXPECT_TRUE(ValueChangeHelper::SetStruct(v, Vector2(nan, 1)));  // vectors compare exactly: NaN never equals
  Vector2 w(1, 2);
  EXPECT_FALSE(ValueChangeHelper::SetStruct(w, Vector2(1, 2)));
  bool flag = true;
  EXPECT_FALSE(ValueChangeHelper::SetStruct(flag, true));
}

// Uses the world fixture directly, because game objects need a world to be created and destroyed
// in.
TEST_F(WorldTest, SetClassTreatsADestroyedObjectAsNone) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  Ref<GameObject> field;
  EXPECT_FALSE(ValueChangeHelper::SetClass(field, Ref<GameObject>()));
  EXPECT_TRUE(ValueChangeHelper::SetClass(field, Ref<GameObject>(&a)));
  EXPECT_FALSE(ValueChangeHelper::SetClass(field, Ref<GameObject>(&a)));
  EXPECT_TRUE(ValueChangeHelper::SetClass(field, Ref<GameObject>(&b)));
  DestroyImmediate(&b);
  // The field still refers to the destroyed B, which already reads as none, so storing none
  // changes nothing.
  EXPECT_FALSE(ValueChangeHelper::SetClass(field, Ref<GameObject>()));
  EXPECT_TRUE(ValueChangeHelper::SetClass(field, Ref<GameObject>(&a)));
  // Clearing a reference to a living object is a change.
  EXPECT_TRUE(ValueChangeHelper::SetClass(field, Ref<GameObject>()));
  EXPECT_EQ(field.Get(), nullptr);

  std::shared_ptr<int> shared;
  EXPECT_FALSE(ValueChangeHelper::SetClass(shared, std::shared_ptr<int>()));
  auto one = std::make_shared<int>(1);
  EXPECT_TRUE(ValueChangeHelper::SetClass(shared, one));
  EXPECT_FALSE(ValueChangeHelper::SetClass(shared, one));
  std::string text = "a";
  // Two separately built strings with equal text are the same value here, so the comparison goes
  // by content.
  EXPECT_FALSE(ValueChangeHelper::SetClass(text, std::string("a")));
  EXPECT_TRUE(ValueChangeHelper::SetClass(text, std::string("b")));
}

TEST(Vector3ArrayWrapperTest, ItemsAreCheckedAndSharedBetweenCopies) {
  Vector3ArrayWrapper empty;
  // A new wrapper has no list, and reading and writing both throw rather than creating one.
  EXPECT_THROW(empty.GetItem(0), NullReferenceError);
  EXPECT_THROW(empty.SetItem(0, Vector3::one()), NullReferenceError);
  Vector3ArrayWrapper points;
  points.Points = std::make_shared<List<Vector3>>(List<Vector3>{{1, 2, 3}, {4, 5, 6}});
  // The copy takes the shared pointer and not the items, so a write through it shows in the
  // original.
  Vector3ArrayWrapper copy = points;
  copy.SetItem(1, {7, 8, 9});
  EXPECT_EQ(points.GetItem(1), Vector3(7, 8, 9));
  // With two items the valid indices are 0 and 1, so both 2 and -1 are refused, and the failed
  // write below leaves the items as they were.
  EXPECT_THROW(points.GetItem(2), IndexOutOfRangeError);
  EXPECT_THROW(points.GetItem(-1), IndexOutOfRangeError);
  EXPECT_THROW(points.SetItem(2, Vector3::zero()), IndexOutOfRangeError);
  EXPECT_EQ(points.GetItem(0), Vector3(1, 2, 3));
}

}  // namespace
