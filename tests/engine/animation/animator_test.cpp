// Animators: parameters, transitions with conditions and exit times, crossfades, events, time modes.
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animation_fixture.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas_group.h"

using namespace engine;
using fallwise::testing::AnimationTest;
using fallwise::testing::ExpectLog;

namespace {

using P = AnimatorParameterType;

/// Receives animation events and notes them.
class EventReceiver final : public Behaviour {
 public:
  // Events find their method by name, so a method has to be listed here before a clip can call it.
  // The three cover events with no argument, an int and a string.
  static void Describe(TypeInfo<EventReceiver>& type) {
    type.Method("Begin", &EventReceiver::Begin)
        .Method("Step", &EventReceiver::Step)
        .Method("Note", &EventReceiver::Note);
  }
  void Begin() { heard.push_back("Begin"); }
  void Step(int count) { heard.push_back("Step " + std::to_string(count)); }
  void Note(std::string text) { heard.push_back("Note " + text); }
  // Counts notices, not changes: a step that writes the value already there still adds one.
  void OnDidApplyAnimationProperties() override { ++applied; }
  std::vector<std::string> heard;
  int applied = 0;
};

/// A second kind of receiver of the same event, on the same object.
class OtherReceiver final : public Behaviour {
 public:
  static void Describe(TypeInfo<OtherReceiver>& type) { type.Method("Step", &OtherReceiver::Step); }
  void Step(int count) { total += count; }
  int total = 0;
};

// The clips and controllers these animators point to belong to the base fixture's vectors. Its
// TearDown resets the world before those vectors are destroyed, so the animators go before the
// data they play.
class AnimatorTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    RegisterTypes<EventReceiver, OtherReceiver>();
  }
  /// A clip that holds the object's local x at `x`.
  AnimationClip& Pose(const std::string& name, float x, float length = 1, bool loop = true) {
    AnimationClip& clip = NewClip(name, length, loop);
    // The empty path means the animator's own object; a child is addressed by its name. With a
    // different x for each state, the position alone shows which pose was written.
    clip.SetCurve("", "Transform", "localPosition.x", AnimationCurve::Constant(0, length, x));
    return clip;
  }
  Animator& Make(AnimatorController& controller, const char* name = "Hero") {
    GameObject& object = GameObject::Create(name);
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(&controller);
    return animator;
  }
  // `from` and `to` are indexes into the layer's states, in the order given to NewController. Exit
  // time and whatever else is not set here stay at the type's defaults.
  static AnimatorTransition Transition(int from, int to, std::vector<AnimatorCondition> conditions) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    return t;
  }
  // During a crossfade this is still the state being left; the one being entered has to be asked
  // for with GetNextAnimatorStateInfo.
  static std::string State(const Animator& a) {
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    return info.name;
  }
};

TEST_F(AnimatorTest, ParametersReadBackAsSoonAsTheyAreSet) {
  AnimatorController& controller = NewController({{"Idle", nullptr}});
  controller.parameters = {Parameter("grounded", P::Bool), Parameter("speed", P::Float), Parameter("lives", P::Int),
                           Parameter("jump", P::Trigger)};
  controller.parameters[1].defaultFloat = 1.5f;
  // Before the object ever woke: the values are there at once.
  GameObject& object = GameObject::Create("Sleeper");
  // Deactivated before the animator is added, so the checks can't lean on the object having woken
  // or on a frame having run.
  object.SetActive(false);
  Animator& animator = object.AddComponent<Animator>();
  animator.SetController(&controller);
  EXPECT_EQ(animator.GetFloat("speed"), 1.5f);
  animator.SetBool("grounded", true);
  animator.SetFloat("speed", 3);
  animator.SetInteger(StringToHash("lives"), 4);
  EXPECT_TRUE(animator.GetBool("grounded"));
  EXPECT_EQ(animator.GetFloat(StringToHash("speed")), 3);
  EXPECT_EQ(animator.GetInteger("lives"), 4);
  {
    // The braces close both expectations right after the calls that cause them. A read of the
    // wrong type gives false, although speed holds 3 here.
    ExpectLog unknown("there is no parameter 'falling'");
    ExpectLog wrongType("'speed' is a float parameter, not a bool");
    animator.SetBool("falling", true);
    EXPECT_FALSE(animator.GetBool("speed"));
  }
}

TEST_F(AnimatorTest, ConditionsTriggersAndExitTimesMoveBetweenStates) {
  AnimatorController& controller =
      NewController({{"Idle", &Pose("idle", 0)}, {"Walk", &Pose("walk", 1)}, {"Jump", &Pose("jump", 2, 0.5f, false)}});
  controller.parameters = {Parameter("walking", P::Bool), Parameter("jump", P::Trigger)};
  AnimatorLayer& layer = controller.layers[0];
  // The second value is an index into `controller.parameters`: 0 is walking, 1 is jump. Reordering
  // that list would silently rewire these conditions.
  const AnimatorCondition walking{AnimatorConditionMode::If, 0}, standing{AnimatorConditionMode::IfNot, 0},
      jump{AnimatorConditionMode::If, 1};
  layer.transitions.push_back(Transition(0, 1, {walking}));
  AnimatorTransition back = Transition(1, 0, {standing});
  back.hasExitTime = true;  // a walk cycle is finished before standing
  // Counted in lengths of the clip, not in seconds: 1 is the end of the first cycle. With a
  // one-second clip the two look alike.
  back.exitTime = 1;
  layer.transitions.push_back(back);
  layer.transitions.push_back(Transition(AnimatorTransition::kAnyState, 2, {jump}));
  AnimatorTransition land = Transition(2, 0, {});
  land.hasExitTime = true;
  layer.transitions.push_back(land);
  Animator& animator = Make(controller);
  Transform& t = animator.transform();

  Frames(1);
  EXPECT_EQ(State(animator), "Idle");
  animator.SetBool("walking", true);
  Frames(1);
  EXPECT_EQ(State(animator), "Walk");
  EXPECT_EQ(t.localPosition().x, 1);  // the new state's pose is written in the step that enters it

  animator.SetBool("walking", false);
  // The step that entered Walk left it at time 0, so these seven frames bring it to 7/8. The
  // condition for standing has held since the first of them and waits for the exit time.
  Frames(7);  // the walk's first cycle ends at frame 8
  EXPECT_EQ(State(animator), "Walk");
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 7 / 8.0f);
  Frames(1);
  EXPECT_EQ(State(animator), "Idle");
  EXPECT_EQ(t.localPosition().x, 0);

  // A trigger fires the transition once and is spent: the jump plays out and lands in Idle for good.
  animator.SetTrigger("jump");
  Frames(1);
  EXPECT_EQ(State(animator), "Jump");
  EXPECT_EQ(t.localPosition().x, 2);
  Frames(4);  // half a second: the jump's exit time
  EXPECT_EQ(State(animator), "Idle");
  // The jump may start from any state, so a trigger still set would start it again within these
  // eight frames.
  Frames(8);
  EXPECT_EQ(State(animator), "Idle");
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base.Idle"));
}

TEST_F(AnimatorTest, CrossfadesBlendFloatPropertiesOverTheDuration) {
  AnimatorController& controller = NewController({{"Left", &Pose("left", 0)}, {"Right", &Pose("right", 8)}});
  Animator& animator = Make(controller);
  Frames(1);
  // The duration is in seconds: 0.5 is four frames. The transition is reported at once, before
  // another frame has run.
  animator.CrossFadeInFixedTime("Right", 0.5f);
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).name, "Right");
  Frames(2);  // a quarter of a second: halfway
  // A weight of 0.25 / 0.5 = 0.5 gives 0 x 0.5 + 8 x 0.5 = 4.
  EXPECT_FLOAT_EQ(animator.transform().localPosition().x, 4);
  EXPECT_EQ(State(animator), "Left");
  Frames(2);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_EQ(State(animator), "Right");
  EXPECT_EQ(animator.transform().localPosition().x, 8);
  animator.Play("Left", 0, 0);
  EXPECT_EQ(State(animator), "Left");
}

TEST_F(AnimatorTest, EventsCallMethodsByNameWithTheirArguments) {
  AnimationClip& clip = Pose("steps", 0);
  clip.AddEvent({0, "Begin", {}});
  clip.AddEvent({0.25f, "Step", 3});
  clip.AddEvent({0.5f, "Note", std::string("half")});
  Animator& animator = Make(NewController({{"Walk", &clip}}));
  auto& receiver = animator.gameObject().AddComponent<EventReceiver>();
  auto& other = animator.gameObject().AddComponent<OtherReceiver>();

  // Four frames play from 0 to 0.5 s. The event at 0 is heard as the clip starts and the one at
  // 0.5 in the frame that lands on it; the next frame does not repeat it, as the count of 4 below
  // proves.
  Frames(4);
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"Begin", "Step 3", "Note half"}));
  Frames(4);  // the loop comes round: Begin again at its start
  EXPECT_EQ(receiver.heard.size(), 4u);
  EXPECT_EQ(receiver.heard.back(), "Begin");
  Frames(2);
  EXPECT_EQ(receiver.heard.back(), "Step 3");
  EXPECT_EQ(other.total, 6) << "every component that has the method hears it";
  EXPECT_EQ(receiver.applied, 10) << "told once a step that animation wrote its object";

  AnimationClip& broken = Pose("broken", 0);
  broken.AddEvent({0.1f, "Vanish", {}});
  Animator& lonely = Make(NewController({{"Idle", &broken}}), "Lonely");
  ExpectLog error("The event 'Vanish' of the clip 'broken' at 0.1 s has no receiver");
  Frames(1);
  EXPECT_TRUE(lonely.isActiveAndEnabled());
}

TEST_F(AnimatorTest, ObjectCurvesSwapAChildsSprite) {
  auto picture = std::make_shared<Texture2D>(Image(4, 4, Color32(255, 255, 255, 255)));
  auto open = Sprite::Create(picture, Rect(0, 0, 2, 4));
  auto shut = Sprite::Create(picture, Rect(2, 0, 2, 4));
  AnimationClip& blink = NewClip("blink", 0.5f, true);
  blink.SetObjectCurve("Face", "SpriteRenderer", "sprite", {{0, open.get()}, {0.375f, shut.get()}});
  Animator& animator = Make(NewController({{"Blink", &blink}}));
  GameObject& face = GameObject::Create("Face");
  face.transform().SetParent(&animator.transform());
  auto& renderer = face.AddComponent<SpriteRenderer>();
  auto& heard = face.AddComponent<EventReceiver>();
  // An eighth of a second a frame through a half-second loop that shuts at 0.375 s.
  const Sprite* expected[] = {open.get(), open.get(), shut.get(), open.get(), open.get(), open.get(), shut.get()};
  // The frames land on 0.125, 0.25, 0.375 and then 0.5, which wraps to 0 and shows the open sprite
  // again. Sprites don't blend: one holds until the time of the next key.
  for (const Sprite* sprite : expected) {
    Frames(1);
    EXPECT_EQ(renderer.sprite.Get(), sprite) << "at " << animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
  }
  EXPECT_EQ(heard.applied, 7) << "the child it wrote hears of it too";
}

TEST_F(AnimatorTest, FieldsWithSettersAreWrittenThroughThem) {
  AnimationClip& fade = NewClip("fade", 1, false);
  fade.SetCurve("", "CanvasGroup", "alpha", AnimationCurve::Linear(0, 0, 1, 1));
  Animator& animator = Make(NewController({{"Fade", &fade}}), "Panel");
  auto& group = animator.gameObject().AddComponent<ui::CanvasGroup>();
  Frames(4);
  EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
  // Twelve frames in all make 1.5 s. The clip does not loop, so alpha stays at its last value
  // instead of starting again from 0.
  Frames(8);
  EXPECT_EQ(group.alpha(), 1);
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileTimeStands) {
  AnimatorController& controller = NewController({{"Spin", &Pose("spin", 0)}});
  // Both animators share one controller and still keep their own playing time, so playback state
  // belongs to the animator and not to the asset.
  Animator& game = Make(controller, "Game");
  Animator& panel = Make(controller, "Panel");
  panel.updateMode = AnimatorUpdateMode::UnscaledTime;
  Time::SetTimeScale(0);
  Frames(4);
  EXPECT_EQ(game.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  EXPECT_EQ(panel.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  // Stepping by hand works on a disabled animator too.
  game.keepAnimatorStateOnDisable = true;
  game.SetEnabled(false);
  // The time scale is still 0, so the seconds passed here are taken as they are.
  game.Update(0.25f);
  EXPECT_EQ(game.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, DisablingStartsOverUnlessTheStateIsKept) {
  AnimatorController& controller = NewController({{"A", &Pose("a", 0)}, {"B", &Pose("b", 1)}});
  controller.parameters = {Parameter("flag", P::Bool)};
  Animator& forgetful = Make(controller, "Forgetful");
  Animator& keeper = Make(controller, "Keeper");
  keeper.keepAnimatorStateOnDisable = true;
  for (Animator* a : {&forgetful, &keeper}) {
    a->SetBool("flag", true);
    a->Play("B");
    a->SetEnabled(false);
    a->SetEnabled(true);
  }
  // No frame has run since the switch off and on, so starting over can't depend on one. It goes
  // back to the layer's first state and to the flag's default of false.
  EXPECT_EQ(State(forgetful), "A");
  EXPECT_FALSE(forgetful.GetBool("flag"));
  EXPECT_EQ(State(keeper), "B");
  EXPECT_TRUE(keeper.GetBool("flag"));
}

TEST_F(AnimatorTest, TheSimplePlayerPlaysClipsByNameOnceOrRoundAndRound) {
  AnimationClip& slide = NewClip("slide", 0.5f, false);
  slide.SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 0.5f, 1));
  // Sits exactly on the end of the clip, the spot where a player that stops there could miss it or
  // send it twice.
  slide.AddEvent({0.5f, "Step", 1});
  GameObject& object = GameObject::Create("Door");
  auto& receiver = object.AddComponent<EventReceiver>();
  auto& player = object.AddComponent<Animation>();
  player.clips = {&slide};
  EXPECT_FALSE(player.isPlaying()) << "no default clip to play by itself";
  ASSERT_TRUE(player.Play("slide"));
  Frames(2);
  EXPECT_FLOAT_EQ(object.transform().localPosition().x, 0.5f);
  Frames(2);
  EXPECT_FALSE(player.isPlaying()) << "once through, then it stops at the end";
  EXPECT_EQ(object.transform().localPosition().x, 1);
  EXPECT_EQ(receiver.heard, std::vector<std::string>{"Step 1"});
  player.wrapMode = AnimationWrapMode::PingPong;
  player.Play("slide");
  // Six frames are 0.75 s: 0.5 s out to x = 1, then 0.25 s back, half of the way down to 0.
  Frames(6);  // out, and half of the way back
  EXPECT_FLOAT_EQ(object.transform().localPosition().x, 0.5f);
  EXPECT_TRUE(player.IsPlaying("slide"));
  ExpectLog missing("there is no clip 'open'");
  EXPECT_FALSE(player.Play("open"));
}

}  // namespace
