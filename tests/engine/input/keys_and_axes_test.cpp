/*
 * Feeds simulated key, mouse and text events to InputBackend, steps time with Frame(), and reads
 * the result through Input. Events sent before a Frame() become the state of that frame, and a
 * press and release of one key are spread over two frames so that neither is lost. Axes move by an
 * amount that depends on the frame's length, so the expected values assume the fixture's 0.1
 * seconds. The input state is static, which is why the fixture resets it around each test.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_backend.h"
#include "engine/input/input_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::InputTest;

TEST_F(InputTest, DownAndUpLastExactlyOneFrame) {
  InputBackend::KeyDown(KeyCode::Space);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::anyKeyDown());
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::anyKey());
  InputBackend::KeyDown(KeyCode::Space);  // Already held: not a second press.
  InputBackend::KeyUp(KeyCode::Space);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  // With no new events, the release is forgotten after its one frame.
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, KeyPressedAndReleasedInOneFrameIsHeldForThatFrame) {
  InputBackend::KeyDown(KeyCode::Escape);
  // This release waits for the next frame, since its key went down in the current one; otherwise a
  // quick tap could never be read as held.
  InputBackend::KeyUp(KeyCode::Escape);
  InputBackend::KeyDown(KeyCode::A);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));  // Other keys are not held back.
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, NamedButtonsFollowTheirKeys) {
  struct Case {
    const char* button;
    // Plain function pointers, so the lambdas in the table must stay without captures.
    void (*press)();
    void (*release)();
  };
  const Case cases[] = {
      {"Submit", [] { InputBackend::KeyDown(KeyCode::Return); }, [] { InputBackend::KeyUp(KeyCode::Return); }},
      {"Submit", [] { InputBackend::KeyDown(KeyCode::Space); }, [] { InputBackend::KeyUp(KeyCode::Space); }},
      {"Cancel", [] { InputBackend::KeyDown(KeyCode::Escape); }, [] { InputBackend::KeyUp(KeyCode::Escape); }},
      {"Fire1", [] { InputBackend::MouseButtonDown(0); }, [] { InputBackend::MouseButtonUp(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Cases share the static state, and Submit appears twice with different keys; a fresh start
    // keeps one case from holding the button for the next.
    InputBackend::Reset();
    c.press();
    Frame();
    EXPECT_TRUE(Input::GetButtonDown(c.button));
    EXPECT_TRUE(Input::GetButton(c.button));
    Frame();
    EXPECT_FALSE(Input::GetButtonDown(c.button));
    EXPECT_TRUE(Input::GetButton(c.button));
    // Jump may be held during the Submit cases, but the keys of Cancel and Fire1 must not press
    // it.
    EXPECT_FALSE(Input::GetButton("Jump") && std::string_view(c.button) != "Submit");
    c.release();
    Frame();
    EXPECT_TRUE(Input::GetButtonUp(c.button));
    EXPECT_FALSE(Input::GetButton(c.button));
  }
}

TEST_F(InputTest, AxisRampsToOneAndFallsBackToZero) {
  InputBackend::KeyDown(KeyCode::D);
  // Each 0.1 second frame adds 0.3, a rate of 3 a second. The fourth step would reach 1.2 and is
  // held at 1, where it stays. The raw axis skips the ramp and is 1 from the first frame.
  const float rising[] = {0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
  for (float expected : rising) {
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), expected, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  }
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  InputBackend::KeyUp(KeyCode::D);
  // Letting go falls at the same rate; the last step stops at zero instead of carrying 0.1 on to
  // -0.2.
  const float falling[] = {0.7f, 0.4f, 0.1f, 0.0f};
  for (float expected : falling) {
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), expected, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  }
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, AxisSnapsThroughZeroWhenTurnedAround) {
  InputBackend::KeyDown(KeyCode::UpArrow);
  // Four frames are what the ramp needs to reach a full 1.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
  InputBackend::KeyUp(KeyCode::UpArrow);
  InputBackend::KeyDown(KeyCode::S);
  Frame();
  // The turn drops the old value before stepping: 0 - 0.3 gives -0.3, where a plain ramp down from
  // 1 would still read 0.7.
  EXPECT_NEAR(Input::GetAxis("Vertical"), -0.3f, 1e-5f);
  // Both directions held cancel out.
  InputBackend::KeyDown(KeyCode::W);
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, MouseAxesAndWheelCoverOneFrame) {
  InputBackend::MouseMove({100, 100});
  // Takes in the starting position, so that the movement below is measured from (100, 100).
  Frame();
  InputBackend::MouseMove({120, 140});
  InputBackend::MouseMove({150, 90});
  InputBackend::MouseWheel({0, 1});
  InputBackend::MouseWheel({0, 2});
  Frame();
  // The frame's movement runs from start to end, whatever lies between: 150 - 100 is 50, scaled by
  // 0.1 to 5. Vertically 90 - 100 is -10, which gives -1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -1.0f);
  // Both wheel events add up to 3, and the axis scales that by 0.1, while mouseScrollDelta keeps
  // the unscaled sum.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
  EXPECT_TRUE(Input::mouseScrollDelta().Equals({0, 3}));
  EXPECT_TRUE(Input::mousePosition().Equals({150, 90, 0}));
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_TRUE(Input::mouseScrollDelta().Equals(Vector2::zero()));
}

TEST_F(InputTest, ResetInputAxesSilencesEverythingUntilTheNextFrame) {
  InputBackend::KeyDown(KeyCode::RightArrow);
  InputBackend::MouseButtonDown(0);
  Frame();
  // The second frame brings the axis to 0.6, enough for the precondition below.
  Frame();
  ASSERT_GT(Input::GetAxis("Horizontal"), 0.5f);
  Input::ResetInputAxes();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_FALSE(Input::anyKey());
  Frame();
  // The key was never released, so it reads as held again, but without a second press.
  EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::RightArrow));
  // The ramp starts over from zero: one step gives 0.3, not the 0.9 that a third step would have
  // reached.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
}

TEST_F(InputTest, UnknownAxisIsNamedOnceAndReadsZero) {
  int before = Debug::ErrorCount();
  {
    fallwise::testing::ExpectLog expected("Input axis 'Horizonal' is not set up");
    // The name must match no configured axis. Both lookups use it, yet the error count may rise by
    // only one.
    EXPECT_EQ(Input::GetAxis("Horizonal"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Horizonal"));
  }
  EXPECT_EQ(Debug::ErrorCount(), before + 1);
}

TEST_F(InputTest, TypedTextKeepsItsOrderWithEditingKeys) {
  InputBackend::Text("h\xC3\xA9");  // "hé"
  InputBackend::KeyDown(KeyCode::Backspace);
  InputBackend::KeyRepeat(KeyCode::Backspace);
  InputBackend::Text("llo");
  InputBackend::KeyDown(KeyCode::Return);
  InputBackend::KeyRepeat(KeyCode::A);  // Not held: nothing.
  Frame();
  // Keys and text share one ordered stream: the press and the repeat of Backspace each add \b, and
  // Return adds \n. The two bytes of the accented letter pass through unchanged.
  EXPECT_EQ(Input::inputString(), "h\xC3\xA9\b\bllo\n");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  Frame();
  EXPECT_EQ(Input::inputString(), "");
  // Backspace has not been released since its press, so this repeat counts; it types again without
  // being a new press.
  InputBackend::KeyRepeat(KeyCode::Backspace);
  Frame();
  EXPECT_EQ(Input::inputString(), "\b");
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
}

TEST_F(InputTest, AccelerationIsWhatTheSimulationSets) {
  EXPECT_TRUE(Input::acceleration().Equals(Vector3::zero()));
  Input::SetAcceleration({0, -1, 0});
  Frame();
  EXPECT_TRUE(Input::acceleration().Equals({0, -1, 0}));
}

TEST_F(InputTest, TheBracketKeysRollASimulatedUprightDeviceThatRightsItselfWhenLetGo) {
  InputBackend::KeyDown(KeyCode::RightBracket);
  Frame();  // 9 degrees a tenth of a second
  const float nine = 9 * 3.14159265f / 180;
  EXPECT_NEAR(Input::acceleration().x, std::sin(nine), 1e-5f);
  EXPECT_NEAR(Input::acceleration().y, -std::cos(nine), 1e-5f);
  // Twenty more steps of 9 degrees would pass 180, so the limit is certainly reached.
  for (int i = 0; i < 20; ++i) Frame();  // held on: it stops at 80 degrees
  // Rolling by an angle gives x = sin and y = -cos, so atan2(x, -y) recovers the angle.
  EXPECT_NEAR(std::atan2(Input::acceleration().x, -Input::acceleration().y) * 180 / 3.14159265f, 80, 1e-3f);
  InputBackend::KeyUp(KeyCode::RightBracket);
  InputBackend::KeyDown(KeyCode::LeftBracket);
  Frame();
  // The other key rolls back from the limit by one step: 80 - 9 = 71.
  EXPECT_NEAR(std::atan2(Input::acceleration().x, -Input::acceleration().y) * 180 / 3.14159265f, 71, 1e-3f);
  InputBackend::KeyUp(KeyCode::LeftBracket);
  // Righting takes 71 degrees; eight steps of 9 make 72, just enough to arrive upright.
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_NEAR(Input::acceleration().x, 0, 1e-5f);
  EXPECT_NEAR(Input::acceleration().y, -1, 1e-5f);
  // Upright again, it leaves what a simulation sets alone.
  Input::SetAcceleration({0.5f, -0.5f, 0});
  Frame();
  EXPECT_TRUE(Input::acceleration().Equals({0.5f, -0.5f, 0}));
}

TEST(KeyCodes, NamesRoundTripAndFollowTheEnumeration) {
  // Relies on the codes running from 0 without gaps, and on each name being unique: a shared name
  // would parse back to only one of its codes.
  for (int i = 0; i < kKeyCodeCount; ++i) {
    auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(ParseKeyCode(KeyCodeName(key)), key) << KeyCodeName(key);
  }
  EXPECT_EQ(KeyCodeName(KeyCode::Escape), "Escape");
  EXPECT_EQ(KeyCodeName(KeyCode::Z), "Z");
  EXPECT_EQ(KeyCodeName(KeyCode::Alpha9), "Alpha9");
  EXPECT_EQ(KeyCodeName(KeyCode::Slash), "Slash");
  EXPECT_EQ(KeyCodeName(KeyCode::KeypadEquals), "KeypadEquals");
  EXPECT_EQ(KeyCodeName(KeyCode::PageDown), "PageDown");
  EXPECT_EQ(KeyCodeName(KeyCode::F15), "F15");
  EXPECT_EQ(KeyCodeName(KeyCode::LeftShift), "LeftShift");
  EXPECT_EQ(KeyCodeName(MouseButtonKey(2)), "Mouse2");
  // A button number without a key code maps to None.
  EXPECT_EQ(MouseButtonKey(7), KeyCode::None);
  // Parsing is case-sensitive, and an unknown name gives an empty optional.
  EXPECT_FALSE(ParseKeyCode("leftshift").has_value());
}

TEST_F(InputTest, FocusLostBehindAWaitingPressStillReleasesTheKey) {
  InputBackend::KeyDown(KeyCode::B);
  Frame();
  InputBackend::KeyUp(KeyCode::B);
  InputBackend::KeyDown(KeyCode::B);  // Waits for the next frame...
  InputBackend::FocusLost();          // ...and so does this, which must come after it,
  InputBackend::KeyDown(KeyCode::C);  // and this, which must not be released by it.
  // Only the release of B happens here. Its second press has to wait, and the events behind it
  // keep their place in the queue.
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::B));
  EXPECT_FALSE(Input::GetKey(KeyCode::C));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
  Frame();
  // The focus loss reaches B one frame after its press, so the press was still seen; C, pressed
  // after the loss, stays down.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::B));
  Frame();
  EXPECT_FALSE(Input::GetKey(KeyCode::B));
  EXPECT_TRUE(Input::GetKey(KeyCode::C));
  EXPECT_EQ(InputBackend::PendingEventCount(), 0);
}
