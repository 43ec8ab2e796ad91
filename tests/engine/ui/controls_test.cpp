/*
 * Builds small UI hierarchies in code, drives toggles, a slider, a scroll rect and an animated
 * button through setters and simulated pointers and keys, then compares the resulting state with
 * the events raised. Heard stores event values in order, which lets the tests tell a silent change
 * from an announced one. The slider and scroll fixtures attach their listener after the wiring, so
 * events raised by the earlier set-up calls are not recorded.
 */
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/asset_fixture.h"
#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/engine_types.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_event_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::UIEventTest;

namespace {

/// Records the values an event carried.
template <class T>
struct Heard {
  std::vector<T> values;
  template <class E>
  void Listen(E& event) {
    // The callback captures `this`, so a Heard must keep its address and stay alive for as long as
    // the event can fire.
    event.AddListener(Action<T>(
        nullptr, [this](T v) { values.push_back(v); }, reinterpret_cast<uintptr_t>(this)));
  }
};

class ControlsTest : public UIEventTest {};

TEST_F(ControlsTest, AToggleGroupKeepsOneOnAndRaisesOnlyRealChanges) {
  auto& groupObject = Box("Group", Rect(0, 0, 600, 100)).gameObject();
  auto& group = groupObject.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  // Sized up front: growing the vector after Listen would move the elements and leave the
  // callbacks pointing at freed memory.
  std::vector<Heard<bool>> heard(3);
  for (int i = 0; i < 3; ++i) {
    RawImage& box = Target("Toggle" + std::to_string(i), Rect(200.0f * i, 0, 100, 100), &groupObject);
    // Kept inactive until the group and the listener are in place, so the change made on joining
    // the group is heard.
    box.gameObject().SetActive(false);
    Toggle& t = box.gameObject().AddComponent<Toggle>();
    t.SetGroup(&group);
    heard[i].Listen(t.onValueChanged);
    toggles.push_back(&t);
  }
  // Activated in index order: toggle 0 finds none on and turns on, then 1 and 2 find one on and
  // stay off.
  for (Toggle* t : toggles) t->gameObject().SetActive(true);
  // Joining a group with none on turned the first one on.
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_EQ(heard[0].values, (std::vector<bool>{true}));
  Frames(1);

  // The group turns toggle 0 off in response, and each of the two raises its own event.
  toggles[2]->SetIsOn(true);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_EQ(heard[0].values, (std::vector<bool>{true, false}));
  EXPECT_EQ(heard[2].values, (std::vector<bool>{true}));
  toggles[2]->SetIsOn(true);   // no change, no event
  toggles[2]->SetIsOn(false);  // the group keeps one on
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(heard[2].values, (std::vector<bool>{true}));
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

  // The boxes span x 0-100, 200-300 and 400-500, so x = 250 falls in toggle 1.
  Tap({250, 50});  // a click on the middle one
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());
  EXPECT_EQ(heard[1].values, (std::vector<bool>{true}));

  // The silence covers the whole exchange: toggle 1 is switched off by the group, yet neither
  // toggle's list grows.
  toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_EQ(heard[0].values.size(), 2u);
  EXPECT_EQ(heard[1].values, (std::vector<bool>{true}));

  // With switching off allowed, the last lit toggle can go out. Toggle 0 now shows two falses in a
  // row because the true between them was set without notifying.
  group.allowSwitchOff = true;
  toggles[0]->SetIsOn(false);
  EXPECT_FALSE(group.AnyTogglesOn());
  EXPECT_EQ(heard[0].values, (std::vector<bool>{true, false, false}));
  group.allowSwitchOff = false;
  toggles[1]->SetIsOn(true);
  // Clears the group even though allowSwitchOff is false, and must leave that flag as it found it.
  group.SetAllTogglesOff();
  EXPECT_FALSE(group.AnyTogglesOn());
  EXPECT_FALSE(group.allowSwitchOff);
}

class SliderTest : public UIEventTest {
 protected:
  void SetUp() override {
    UIEventTest::SetUp();
    // A 400 x 40 slider at (100, 100) with a stretched fill and a 20-wide handle.
    RawImage& body = Target("Slider", Rect(100, 100, 400, 40));
    RectTransform& fillArea = Box("Fill Area", Rect(), &body.gameObject());
    // Anchors on opposite corners with no extra size make the area cover the whole 400 x 40 body,
    // so a fraction of the area is the same fraction of the slider.
    fillArea.SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    fill = &Box("Fill", Rect(), &fillArea.gameObject());
    RectTransform& slideArea = Box("Handle Slide Area", Rect(), &body.gameObject());
    slideArea.SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    handle = &Target("Handle", Rect(), &slideArea.gameObject()).rectTransform();
    handle->SetSizeDelta({20, 0});
    slider = &body.gameObject().AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    heard.Listen(slider->onValueChanged);
    Frames(1);
  }
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  Slider* slider = nullptr;
  Heard<float> heard;
};

TEST_F(SliderTest, SetFromCodeRaisesAtOnceAndOnlyOnARealChange) {
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(7);  // held to the maximum
  slider->SetValueWithoutNotify(0.2f);
  // Of four calls two are heard: the repeated 0.5 changes nothing, 7 is cut to 1, and 0.2 is set
  // silently.
  EXPECT_EQ(heard.values, (std::vector<float>{0.5f, 1}));
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);
  // The silent set still moves the visuals at once, with no frame in between: 0.2 of the range
  // puts both anchors at 0.2.
  EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.2f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.2f);

  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  // Emptied after the range and rounding changes, so that anything they raise is not counted
  // below.
  heard.values.clear();
  slider->SetValue(3.4f);
  slider->SetValue(3.2f);  // rounds to the same
  EXPECT_EQ(heard.values, (std::vector<float>{3}));
  // The value 3 in the range 0 to 10 gives 0.3.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
  slider->SetMinValue(5);  // the value moves with the range, and says so
  EXPECT_EQ(heard.values, (std::vector<float>{3, 5}));
}

TEST_F(SliderTest, PressingTheTrackJumpsAndDraggingTheHandleMovesByThePointer) {
  Tap({400, 120});  // three quarters along
  // The track runs from x = 100 to 500, so (400 - 100) / 400 = 0.75.
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_EQ(heard.values.size(), 1u);
  // The handle sits at 400; pressing it changes nothing, dragging 40 to the right adds a tenth.
  Down({405, 120});
  // The handle covers x 390 to 410, so 405 grabs it 5 off centre. That offset is kept: at 445 the
  // centre is at 440, and 340 / 400 = 0.85.
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  Move({425, 120});
  Move({445, 120});
  Up({445, 120});
  EXPECT_FLOAT_EQ(slider->value(), 0.85f);
  // Dragging past the end holds it at the maximum.
  Down({445, 120});
  // The pointer also leaves the slider vertically, and the drag must still follow it.
  Move({900, 500});
  Up({900, 500});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // Keys move it by a tenth once it is selected.
  Key(KeyCode::LeftArrow);
  EXPECT_FLOAT_EQ(slider->value(), 0.9f);
}

class ScrollRectTest : public UIEventTest {
 protected:
  void SetUp() override {
    UIEventTest::SetUp();
    // A 300 x 300 view at (100, 100) over content 300 x 1200 hanging from its top.
    RawImage& view = Target("View", Rect(100, 100, 300, 300));
    view.gameObject().AddComponent<RectMask2D>();
    content = &Box("Content", Rect(), &view.gameObject());
    // Pinned to the view's top edge, so an anchored y of 0 shows the top of the content and 1200 -
    // 300 = 900 shows its bottom.
    content->SetLayout({0, 1}, {1, 1}, {0, 0}, {0, 1200}, {0, 1});
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->horizontal = false;
    heard.Listen(scroll->onValueChanged);
  }
  /// Drags from `from` by `step` each frame for `frames` frames, then lets go.
  void Fling(Vector2 from, Vector2 step, int frames) {
    Down(from);
    for (int i = 1; i <= frames; ++i) {
      Move(from + step * static_cast<float>(i));
      // The first move is exempt from the check; from the second on, the drag must report a
      // velocity.
      if (i > 1) {
        EXPECT_GT(scroll->velocity().magnitude(), 0) << "during the drag";
      }
    }
    // Lets go exactly where the last move ended, so the release adds no travel of its own.
    Up(from + step * static_cast<float>(frames));
  }

  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  Heard<Vector2> heard;
};

TEST_F(ScrollRectTest, NormalizedPositionWorksBeforeTheFirstFrameAndWithSmallContent) {
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  // Position 1 is the top and 0 the bottom, so 0.25 lies (1 - 0.25) * 900 = 675 down.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.75f * 900);
  scroll->SetNormalizedPosition({0.5f, 1});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
  EXPECT_TRUE(heard.values.empty());
  Frames(3);
  EXPECT_TRUE(heard.values.empty());  // nothing moved since the first layout

  content->SetSizeDelta({0, 100});  // smaller than the view: nothing to scroll
  scroll->SetVerticalNormalizedPosition(0.5f);
  const float read = scroll->verticalNormalizedPosition();
  // With no range to divide by, either end is an acceptable reading, but nothing between them.
  EXPECT_TRUE(read == 0 || read == 1) << read;
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  Frames(30);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, AFlingCoastsAndItsVelocityDecaysToExactlyZero) {
  Frames(1);
  Fling({250, 150}, {0, 30}, 5);
  const float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0);
  int frames = 0;
  // The frame limit turns a velocity that never settles into a failed check instead of an endless
  // loop.
  while (!scroll->velocity().Equals(Vector2::zero()) && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_LT(frames, 600);
  EXPECT_TRUE(scroll->velocity().Equals(Vector2::zero()));
  EXPECT_GT(content->anchoredPosition().y, released);  // it coasted on
  EXPECT_FALSE(heard.values.empty());

  // Writing the content directly makes no velocity.
  content->SetAnchoredPosition({0, 300});
  Frames(5);
  EXPECT_TRUE(scroll->velocity().Equals(Vector2::zero()));
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
}

TEST_F(ScrollRectTest, ElasticContentReturnsAndClampedContentStops) {
  Frames(1);
  // The pointer travels 160 down from y = 350, and the content follows past its top end, which
  // makes y negative.
  Fling({250, 350}, {0, -40}, 4);  // pull the top of the content down into the view
  EXPECT_LT(content->anchoredPosition().y, 0);
  Frames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
  EXPECT_TRUE(scroll->velocity().Equals(Vector2::zero()));

  scroll->movementType = ScrollRect::MovementType::Clamped;
  Fling({250, 350}, {0, -40}, 4);
  // Checked with no Frames call after the fling, so a later spring back cannot hide an overshoot.
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.001f);  // where the elastic pull left it
  // Six steps of 200 make 1200, more than the 900 the content can scroll.
  Fling({250, 150}, {0, 200}, 6);                         // far past the bottom
  Frames(60);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 900);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

}  // namespace

TEST_F(ControlsTest, TheAnimationTransitionSetsTheStatesTriggerOnTheObjectsAnimator) {
  RegisterEngineTypes();
  fallwise::testing::TempContent content;
  // Only Pressed has a transition, so the other triggers cannot move the layer out of Idle. Load
  // then names this file without the resources folder and the extension.
  content.Write("resources/anim/button.controller", R"({
    "parameters": [ {"name": "Normal", "type": "trigger"}, {"name": "Highlighted", "type": "trigger"},
                    {"name": "Pressed", "type": "trigger"}, {"name": "Selected", "type": "trigger"},
                    {"name": "Disabled", "type": "trigger"} ],
    "layers": [ {"name": "Base", "defaultState": "Idle", "states": [ {"name": "Idle"}, {"name": "Down"} ],
                 "transitions": [ {"from": "Idle", "to": "Down", "conditions": ["Pressed"]} ]} ] })");
  // The root is shared by the whole program, so it is set before Load and put back at the end,
  // while the temporary folder still exists.
  Content::SetRoot(content.root());
  RawImage& image = Target("Button", {100, 100, 200, 100});
  auto& animator = image.gameObject().AddComponent<Animator>();
  animator.SetController(Resources::Load<AnimatorController>("anim/button"));
  auto& button = image.gameObject().AddComponent<Button>();
  button.SetTransition(Selectable::Transition::Animation);
  Frames(1);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Held without a release, so the button is still pressed when the animator state is read.
  Down({200, 150});
  Frames(2);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Down"));
  Content::SetRoot(fallwise::testing::FixtureContent());
}
