// The on-screen controls driven by real fingers through the UI event system, and the virtual axes they leave.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/standalone_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event_fixture.h"
#include "samples/input/axis_controls.h"
#include "samples/input/control_rig.h"
#include "samples/input/on_screen_joystick.h"
#include "samples/input/tilt_axis_input.h"
#include "samples/input/touch_pad_input.h"
#include "samples/input/virtual_input_manager.h"
#include "support/log_guard.h"

namespace samples {
namespace {

using engine::Rect;
using engine::Vector2;
using Manager = VirtualInputManager;

// Drives touch buttons, joysticks, pads and tilt input, and reads back the virtual axes and
// buttons they leave in the input manager. Control builds a control on a screen rectangle, the
// base fixture's Down, Move and Up play the fingers, and the manager's values are then compared
// with worked-out ones. The manager is static state shared by the tests, so it is reset on both
// sides of each. Several tests also check who owns an axis: which control may remove it, and when.
class OnScreenControlsTest : public fallwise::testing::UIEventTest {
 protected:
  void SetUp() override {
    Manager::Reset();
    UIEventTest::SetUp();
  }
  void TearDown() override {
    // The base fixture goes first, so whatever its teardown still changes in the manager is
    // cleared by the reset after it.
    UIEventTest::TearDown();
    Manager::Reset();
  }
  /// A control on an image at `rect`, set up by `setUp` before it is first enabled.
  template <class T>
  T& Control(const std::string& name, Rect rect, const std::function<void(T&)>& setUp = {}) {
    engine::GameObject& object = Box(name, rect).gameObject();
    object.AddComponent<engine::ui::Image>();
    // Inactive while the component is added, so that it is not enabled until setUp has filled in
    // fields such as the axis name, which are needed when it binds its axis.
    object.SetActive(false);
    T& control = object.AddComponent<T>();
    // An empty std::function throws when called, so the default argument has to be tested for.
    if (setUp) setUp(control);
    object.SetActive(true);
    return control;
  }
};

TEST_F(OnScreenControlsTest, AnAxisButtonStepsOnPressAndLeavesZeroOnRelease) {
  auto& right = Control<TouchAxisButton>("Right", Rect(600, 100, 200, 200));
  auto& left =
      Control<TouchAxisButton>("Left", Rect(100, 100, 200, 200), [](TouchAxisButton& b) { b.pressValue = -1; });
  Frames(1);
  ASSERT_EQ(left.boundAxis, right.boundAxis);  // the second shares the first one's axis
  Down({700, 200});
  EXPECT_NEAR(Manager::GetAxis(kHorizontalAxisName), 0.05f, 1e-6f);  // 3 units a second for one 60th
  Up({700, 200});
  EXPECT_EQ(Manager::GetAxis(kHorizontalAxisName), 0);
  Down({200, 200});
  // A button that kept stepping by 0.05 a frame would stand near -0.3 after these frames.
  Frames(5);  // holding does not move it further
  EXPECT_NEAR(Manager::GetAxis(kHorizontalAxisName), -0.05f, 1e-6f);
  Up({200, 200});
  EXPECT_EQ(Manager::GetAxis(kHorizontalAxisName), 0);
  // The shared axis stays until the last of its buttons goes.
  right.SetEnabled(false);
  EXPECT_TRUE(Manager::HasAxis(kHorizontalAxisName));
  left.SetEnabled(false);
  EXPECT_FALSE(Manager::HasAxis(kHorizontalAxisName));
}

TEST_F(OnScreenControlsTest, AnAxisButtonTakesOverAnAxisThatOnlyAQueryMadeAndBorrowsAJoysticks) {
  // The query itself creates the axis, so the button finds one that no control owns; its removal
  // below shows that the button took it over.
  Manager::GetAxis("Throttle");
  auto& button =
      Control<TouchAxisButton>("Gas", Rect(100, 100, 200, 200), [](TouchAxisButton& b) { b.targetAxis = "Throttle"; });
  button.SetEnabled(false);
  EXPECT_FALSE(Manager::HasAxis("Throttle"));

  auto& stick = Control<OnScreenJoystick>("Stick", Rect(500, 500, 100, 100));
  auto& borrower = Control<TouchAxisButton>("Nudge", Rect(100, 100, 200, 200));
  Frames(1);
  EXPECT_EQ(borrower.boundAxis, stick.xAxis);
  borrower.SetEnabled(false);  // the joystick's axis is the joystick's to remove
  // Comparing the pointers shows that the joystick's own axis is still registered, not a new one
  // under the same name.
  EXPECT_EQ(Manager::FindVirtualAxis(kHorizontalAxisName), stick.xAxis);
}

TEST_F(OnScreenControlsTest, TheJoystickFollowsTheFingerWithinItsLimitInWholePixels) {
  auto& stick = Control<OnScreenJoystick>("Stick", Rect(500, 500, 100, 100));
  Frames(1);
  const engine::Vector3 rest = stick.restPosition;
  Down({rest.x, rest.y});
  Move({rest.x + 250.7f, rest.y + 30});
  Move({rest.x + 250.7f, rest.y + 30.9f});
  // 250.7 is held to the limit of 100, and 30.9 loses its fraction; the axis is offset over limit,
  // so 30 / 100 = 0.30.
  EXPECT_EQ(stick.transform().position(), rest + engine::Vector3(100, 30, 0));
  EXPECT_EQ(Manager::GetAxis(kHorizontalAxisName), 1);
  EXPECT_NEAR(Manager::GetAxis(kVerticalAxisName), 0.30f, 1e-6f);
  Move({rest.x - 49.9f, rest.y});
  // The fraction is cut towards zero: -49.9 becomes -49, where rounding down would give -50 and an
  // axis of -0.5.
  EXPECT_NEAR(Manager::GetAxis(kHorizontalAxisName), -0.49f, 1e-6f);
  Up({rest.x - 49.9f, rest.y});
  EXPECT_EQ(stick.transform().position(), rest);
  EXPECT_EQ(Manager::GetAxis(kHorizontalAxisName), 0);
  EXPECT_EQ(Manager::GetAxis(kVerticalAxisName), 0);
}

TEST_F(OnScreenControlsTest, AnXOnlyJoystickWithNoTravelNeitherMovesVerticallyNorDividesByZero) {
  auto& stick = Control<OnScreenJoystick>("Stick", Rect(500, 500, 100, 100), [](OnScreenJoystick& j) {
    j.axisSelection = AxisSelection::XOnly;
    j.travelLimit = 0;
  });
  Frames(1);
  // HasAxis is used because GetAxis would create the axis it asks about.
  EXPECT_FALSE(Manager::HasAxis(kVerticalAxisName));
  const engine::Vector3 rest = stick.restPosition;
  Down({rest.x, rest.y});
  Move({rest.x + 80, rest.y + 80});
  EXPECT_EQ(stick.transform().position(), rest);
  // With no travel, offset over limit would be 0 / 0, a NaN, which would fail this comparison.
  EXPECT_EQ(Manager::FindVirtualAxis(kHorizontalAxisName)->Value(), 0);
  Up({rest.x + 80, rest.y + 80});
  stick.SetEnabled(false);
  EXPECT_FALSE(Manager::HasAxis(kHorizontalAxisName));
}

TEST_F(OnScreenControlsTest, TheRelayPressesItsButtonAndLetsGoWhenDisabledWhileHeld) {
  auto& relay = canvasObject->AddComponent<VirtualButtonHandler>();
  relay.inputName = "Jump";
  // The handler is called directly, with no finger involved. The press, and later the release, is
  // checked one frame after it happens.
  relay.OnButtonDown();
  Frames(1);
  EXPECT_TRUE(Manager::WasButtonPressed("Jump"));
  relay.SetEnabled(false);
  EXPECT_FALSE(Manager::IsButtonHeld("Jump"));
  Frames(1);
  EXPECT_TRUE(Manager::WasButtonReleased("Jump"));
  relay.OnAxisNegative();
  EXPECT_EQ(Manager::GetAxis("Jump"), -1);
  auto& bar = canvasObject->AddComponent<ScrollbarAxis>();
  bar.targetAxis = "Zoom";
  bar.OnValueChanged(0.25f);
  // The bar's 0 to 1 is spread over -1 to 1: 0.25 x 2 - 1 = -0.5.
  EXPECT_EQ(Manager::GetAxis("Zoom"), -0.5f);
}

TEST_F(OnScreenControlsTest, ThePadGivesAUnitDirectionFromItsCentreAndZeroOnRelease) {
  auto& pad = Control<TouchPadInput>("Pad", Rect(100, 100, 400, 400), [](TouchPadInput& p) { p.xWeight = 2; });
  Frames(1);
  const engine::Vector3 centre = pad.referencePoint;
  Down({300, 300});
  Move({centre.x + 30, centre.y + 30});
  Frames(1);
  // The weights change the direction's proportions; it stays a unit.
  const Vector2 read(Manager::GetAxis(kHorizontalAxisName), Manager::GetAxis(kVerticalAxisName));
  EXPECT_NEAR(read.magnitude(), 1, 1e-5f);
  // The offset (30, 30) weighted by (2, 1) is (60, 30), which as a unit is about (0.894, 0.447):
  // still twice as much x as y.
  EXPECT_NEAR(read.x / read.y, 2, 1e-4f);
  Up({centre.x + 30, centre.y + 30});
  EXPECT_EQ(Manager::GetAxis(kHorizontalAxisName), 0);
  EXPECT_EQ(Manager::GetAxis(kVerticalAxisName), 0);
}

TEST_F(OnScreenControlsTest, AFollowingPadMeasuresEachDragFromItsOwnStartAndFollowsItsFinger) {
  Control<TouchPadInput>("Pad", Rect(100, 100, 400, 400), [](TouchPadInput& p) { p.padMode = PadMode::CentreFollows; });
  Frames(1);
  // Another finger elsewhere came first and lifts: the pad's finger is then the first touch, not the second.
  Down({900, 1800}, 2);
  Down({300, 300});
  // A zero offset has no direction to normalise, so the axis must read 0 here.
  EXPECT_EQ(Manager::GetAxis(kHorizontalAxisName), 0);  // no motion yet: no direction
  Up({900, 1800}, 2);
  Move({300, 340});
  EXPECT_NEAR(Manager::GetAxis(kVerticalAxisName), 1, 1e-6f);
  EXPECT_NEAR(Manager::GetAxis(kHorizontalAxisName), 0, 1e-6f);
  Move({260, 340});
  // Measured from the finger's last place, (300, 340), the motion is (-40, 0) and gives -1. From
  // the start of the drag it would be (-40, 40), about -0.71.
  EXPECT_NEAR(Manager::GetAxis(kHorizontalAxisName), -1, 1e-6f);
  Up({260, 340});
  // A second drag starts where it goes down, not where the first one ended.
  Down({450, 150});
  Move({460, 150});
  // From the new start the motion is (10, 0), so 1; from the first drag's end at (260, 340) it
  // would be about 0.72.
  EXPECT_NEAR(Manager::GetAxis(kHorizontalAxisName), 1, 1e-6f);
  Up({460, 150});
}

TEST_F(OnScreenControlsTest, APadRemovesOnlyItsOwnAxes) {
  auto& pad = Control<TouchPadInput>("Pad", Rect(100, 100, 400, 400),
                                     [](TouchPadInput& p) { p.axisSelection = AxisSelection::XOnly; });
  Frames(1);
  auto other = std::make_shared<AxisRecord>(kVerticalAxisName);
  // The pad drives x only, so the vertical name is free for this record, and disabling the pad
  // must leave it registered.
  Manager::RegisterAxis(other);
  pad.SetEnabled(false);
  EXPECT_FALSE(Manager::HasAxis(kHorizontalAxisName));
  EXPECT_EQ(Manager::FindVirtualAxis(kVerticalAxisName), other);
}

TEST_F(OnScreenControlsTest, TiltMapsTheAngleOverItsRange) {
  auto& tilt = canvasObject->AddComponent<TiltAxisInput>();
  struct Case {
    engine::Vector3 acceleration;
    float range, offset, value;
  };
  // Gravity turned 12.5 degrees from straight down; 57.29578 is the number of degrees in a radian.
  const float s = std::sin(12.5f / 57.29578f), c = std::cos(12.5f / 57.29578f);
  // The angle plus the offset is clamped to the range either side and mapped to -1 to 1: 12.5 of
  // 25 gives 0.5, 90 stops at 1, and 12.5 - 12.5 gives 0. A zero reading gives 0 whatever the
  // offset, and a range of 0 gives -1.
  for (Case k : {Case{{0, -1, 0}, 25, 0, 0}, Case{{s, -c, 0}, 25, 0, 0.5f}, Case{{1, 0, 0}, 25, 0, 1},
                 Case{{0, 0, 0}, 25, 30, 0}, Case{{s, -c, 0}, 25, -12.5f, 0}, Case{{0.3f, -1, 0}, 0, 0, -1}}) {
    engine::Input::SetAcceleration(k.acceleration);
    tilt.tiltRange = k.range;
    tilt.neutralAngle = k.offset;
    EXPECT_NEAR(tilt.TiltValue(), k.value, 1e-5f) << k.acceleration.ToString() << " " << k.range;
  }
  engine::Input::SetAcceleration({0, 0, 0});
}

TEST_F(OnScreenControlsTest, TiltCanDriveAPointerCoordinateScaledByTheScreenWidth) {
  engine::GameObject& holder = engine::GameObject::Create("Tilt");
  holder.SetActive(false);
  auto& tilt = holder.AddComponent<TiltAxisInput>();
  tilt.output.kind = TiltTarget::PointerY;
  holder.SetActive(true);
  EXPECT_FALSE(tilt.tiltAxis);  // a pointer output makes no axis
  engine::Input::SetAcceleration({1, 0, 0});
  Frames(1);
  // A full tilt of 1 is scaled by the screen's width even though it drives y.
  EXPECT_EQ(Manager::MousePosition(), engine::Vector3(0, static_cast<float>(engine::Screen::width()), 0));
  engine::Input::SetAcceleration({0, 0, 0});
}

TEST_F(OnScreenControlsTest, TheGuardMakesAnEventSystemOnlyWhereThereIsNone) {
  canvasObject->AddComponent<EventSystemGuard>();
  EXPECT_EQ(engine::FindObjectsOfType<engine::ui::EventSystem>().size(), 1u);
  // Destroyed at once, so that the second guard finds no event system when it is added just below.
  engine::DestroyImmediate(&system->gameObject());
  auto& other = engine::GameObject::Create("Rig");
  other.AddComponent<EventSystemGuard>();
  auto modules = engine::FindObjectsOfType<engine::ui::StandaloneInputModule>();
  ASSERT_EQ(modules.size(), 1u);
  EXPECT_TRUE(modules[0]->forceModuleActive);
  EXPECT_EQ(modules[0]->gameObject().name(), kEventSystemObjectName);
}

}  // namespace
}  // namespace samples
