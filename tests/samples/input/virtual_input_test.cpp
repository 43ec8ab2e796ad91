// The virtual input: names created on first use, button edges counted in frames, duplicate registrations, and the
// two back ends behind the one façade.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/core/world_fixture.h"
#include "samples/input/virtual_input_manager.h"
#include "support/log_guard.h"

namespace samples {
namespace {

using Manager = VirtualInputManager;

// Drives the static virtual input manager directly and reads the result back through its own
// queries, stepping frames in between where a button edge has to show up. The manager's registry
// and its selected back end are shared by the whole process, so they are reset around each test:
// after the world is set up, and again before it is torn down. Without that, a name registered by
// one test would already exist in the next and upset the checks on first use and on duplicates.
class VirtualInputTest : public fallwise::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Manager::Reset();
  }
  void TearDown() override {
    Manager::Reset();
    WorldTest::TearDown();
  }
};

TEST_F(VirtualInputTest, AQueryOfAnUnknownNameRegistersItNeutral) {
  EXPECT_FALSE(Manager::HasAxis("Throttle"));
  EXPECT_EQ(Manager::GetAxis("Throttle"), 0);
  EXPECT_TRUE(Manager::HasAxis("Throttle"));
  // Each button query gets a name of its own, so every HasButton check below shows that this
  // particular query did the registering.
  EXPECT_FALSE(Manager::IsButtonHeld("Fire"));
  EXPECT_TRUE(Manager::HasButton("Fire"));
  EXPECT_FALSE(Manager::WasButtonPressed("Jump"));
  EXPECT_FALSE(Manager::WasButtonReleased("Duck"));
  EXPECT_TRUE(Manager::HasButton("Jump"));
  EXPECT_TRUE(Manager::HasButton("Duck"));
  // A query made the axis: a control that registers the name later takes its place without complaint.
  auto mine = std::make_shared<AxisRecord>("Throttle");
  Manager::RegisterAxis(mine);
  EXPECT_EQ(Manager::FindVirtualAxis("Throttle"), mine);
}

TEST_F(VirtualInputTest, APressAndAReleaseAreEachReportedInTheFollowingFrameOnly) {
  Frames(3);
  Manager::PressButton("Fire");
  // The held state changes at once, but the edge does not show in the frame of the call: a press
  // in frame n is reported in n + 1 and gone in n + 2.
  EXPECT_FALSE(Manager::WasButtonPressed("Fire"));
  EXPECT_TRUE(Manager::IsButtonHeld("Fire"));
  Frames(1);
  EXPECT_TRUE(Manager::WasButtonPressed("Fire"));
  Frames(1);
  EXPECT_FALSE(Manager::WasButtonPressed("Fire"));
  // Pressing again while held makes no second edge.
  Manager::PressButton("Fire");
  // An edge would show only one frame later, so checking without this step would prove nothing.
  Frames(1);
  EXPECT_FALSE(Manager::WasButtonPressed("Fire"));
  EXPECT_TRUE(Manager::IsButtonHeld("Fire"));
  Manager::ReleaseButton("Fire");
  EXPECT_FALSE(Manager::IsButtonHeld("Fire"));
  Frames(1);
  EXPECT_TRUE(Manager::WasButtonReleased("Fire"));
  Frames(1);
  EXPECT_FALSE(Manager::WasButtonReleased("Fire"));
  // A release is recorded even for a button that was never pressed.
  Manager::ReleaseButton("Idle");
  Frames(1);
  EXPECT_TRUE(Manager::WasButtonReleased("Idle"));
}

TEST_F(VirtualInputTest, SettersStoreValuesUnclampedAndRawReadsTheSame) {
  struct Case {
    void (*set)(const std::string&);
    float value;
  };
  // Centre comes last on purpose of the check: the axis then holds -1, so reading 0 shows a real
  // write and not the neutral value of a new axis.
  for (Case c : {Case{Manager::SetAxisMax, 1}, Case{Manager::SetAxisMin, -1}, Case{Manager::SetAxisCentre, 0}}) {
    c.set("Steer");
    EXPECT_EQ(Manager::GetAxis("Steer"), c.value);
  }
  Manager::SetAxisValue("Steer", 5);
  EXPECT_EQ(Manager::GetAxis("Steer"), 5);
  EXPECT_EQ(Manager::GetAxisRaw("Steer"), 5);
}

TEST_F(VirtualInputTest, ASecondAxisOfARegisteredNameIsRefusedWithAnError) {
  auto first = std::make_shared<AxisRecord>("Steer");
  Manager::RegisterAxis(first);
  {
    fallwise::testing::ExpectLog expect("already a virtual axis called 'Steer'");
    Manager::RegisterAxis(std::make_shared<AxisRecord>("Steer"));
  }
  EXPECT_EQ(Manager::FindVirtualAxis("Steer"), first);
  {
    // Registered before the expectation is set up, so the message must come from the second
    // registration.
    Manager::RegisterButton(std::make_shared<ButtonRecord>("Fire"));
    fallwise::testing::ExpectLog expect("already a virtual button called 'Fire'");
    Manager::RegisterButton(std::make_shared<ButtonRecord>("Fire"));
  }
  first->Remove();
  EXPECT_FALSE(Manager::HasAxis("Steer"));
  Manager::UnregisterAxis("Never there");  // ignored
  // Unlike GetAxis, this lookup does not create the name it fails to find.
  EXPECT_EQ(Manager::FindVirtualAxis("Never there"), nullptr);
  EXPECT_FALSE(Manager::HasAxis("Never there"));
}

TEST_F(VirtualInputTest, TheHardwareBackEndReadsTheEngineAndRefusesSetters) {
  // Written before the switch, because the hardware back end throws on setters. The last check
  // finds 0.5 again, so switching back and forth keeps the virtual values.
  Manager::SetAxisValue("Horizontal", 0.5f);
  Manager::SelectBackEnd(InputBackEndKind::Hardware);
  EXPECT_EQ(Manager::GetAxis("Horizontal"), 0);  // the keys, not the virtual axis
  EXPECT_THROW(Manager::PressButton("Fire"), std::runtime_error);
  EXPECT_THROW(Manager::SetAxisValue("Horizontal", 1), std::runtime_error);
  Manager::SelectBackEnd(static_cast<InputBackEndKind>(2));  // changes nothing
  // Still throwing means the hardware back end is still selected.
  EXPECT_THROW(Manager::SetAxisMax("Horizontal"), std::runtime_error);
  Manager::SelectBackEnd(InputBackEndKind::Touch);
  EXPECT_EQ(Manager::GetAxis("Horizontal"), 0.5f);
}

TEST_F(VirtualInputTest, TheVirtualPointerChangesOneCoordinateAtATime) {
  Manager::SetVirtualMouseX(3);
  Manager::SetVirtualMouseY(4);
  Manager::SetVirtualMouseZ(5);
  // The second write to x must leave the others alone: (3, 4, 5) becomes (6, 4, 5).
  Manager::SetVirtualMouseX(6);
  EXPECT_EQ(Manager::MousePosition(), engine::Vector3(6, 4, 5));
}

}  // namespace
}  // namespace samples
