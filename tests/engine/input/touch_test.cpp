/*
 * Checks how finger and left-button events become touches, and how fingers in turn drive the
 * mouse. Each test queues events on InputBackend, calls Frame() and reads the touches of that
 * frame; a touch that ends is still listed for one frame with its final phase. When one finger
 * goes down and up between two frames, the events are spread over several frames so that each
 * phase can be seen. Device ids name a finger in the events, while fingerId is the small number
 * given out to readers.
 */
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/input/input_backend.h"
#include "engine/input/input_fixture.h"

using namespace engine;
using fallwise::testing::InputTest;

namespace {

/// A pointer that is either the left mouse button or a real finger, so that one test covers both.
struct Pointer {
  const char* name;
  void (*down)(Vector2);
  void (*move)(Vector2);
  void (*up)(Vector2);
};

// Far from 0, so that a device id leaking through as fingerId would fail the check.
constexpr std::int64_t kDeviceFinger = 7001;

const Pointer kPointers[] = {
    {"mouse",
     [](Vector2 p) {
       // The button event carries no position, so the move must come first for the press to land
       // at p.
       InputBackend::MouseMove(p);
       InputBackend::MouseButtonDown(0);
     },
     [](Vector2 p) { InputBackend::MouseMove(p); },
     [](Vector2 p) {
       // Likewise moves first, so that the touch ends at p.
       InputBackend::MouseMove(p);
       InputBackend::MouseButtonUp(0);
     }},
    {"finger", [](Vector2 p) { InputBackend::FingerDown(kDeviceFinger, p); },
     [](Vector2 p) { InputBackend::FingerMove(kDeviceFinger, p); },
     [](Vector2 p) { InputBackend::FingerUp(kDeviceFinger, p); }},
};

}  // namespace

TEST_F(InputTest, PressMoveAndReleaseInOneFrameBeginThenEndInTheNext) {
  for (const Pointer& pointer : kPointers) {
    SCOPED_TRACE(pointer.name);
    // The second pointer must start with no touch, position or queued event left from the first.
    InputBackend::Reset();
    pointer.down({100, 200});
    pointer.move({300, 250});
    pointer.up({400, 260});

    // Takes in only the press; the move and the release wait, or the starting position would be
    // lost.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_TRUE(t.position.Equals({100, 200}));  // Where it went down, not where it ended.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Vector2(Input::mousePosition()).Equals({100, 200}));

    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_TRUE(t.position.Equals({400, 260}));
    // Measured from the last reported position: (400 - 100, 260 - 200).
    EXPECT_TRUE(t.deltaPosition.Equals({300, 60}));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // The deferred events must be used up, not left to leak into later frames.
    EXPECT_EQ(InputBackend::PendingEventCount(), 0);
  }
}

TEST_F(InputTest, TouchPhasesDeltasAndTimesOverALongPress) {
  InputBackend::FingerDown(1, {10, 10});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // A new touch has no earlier change to measure from.
  EXPECT_EQ(Input::GetTouch(0).deltaTime, 0);

  InputBackend::FingerMove(1, {15, 10});
  InputBackend::FingerMove(1, {20, 30});
  Frame();
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_TRUE(t.deltaPosition.Equals({10, 20}));  // Both moves of the frame together.
  EXPECT_FLOAT_EQ(t.deltaTime, kFrame);

  InputBackend::FingerMove(1, {20, 30});  // Reported, but not moved.
  // The repeated position does not count as a change, so the touch's clock keeps running through
  // this frame and the next: 0.1 + 0.25.
  Frame();
  Frame(0.25f);
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Stationary);
  EXPECT_TRUE(t.deltaPosition.Equals(Vector2::zero()));
  EXPECT_FLOAT_EQ(t.deltaTime, kFrame + 0.25f);

  InputBackend::FingerMove(1, {25, 30});
  Frame();
  // The frame that moves still reports the whole wait since the last movement: 0.1 + 0.25 + 0.1 =
  // 0.45.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 2 * kFrame + 0.25f);
  InputBackend::FingerUp(1, {25, 30});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // That movement restarted the clock, so only one frame has passed since.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, kFrame);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersKeepSmallIdsInTheOrderTheyCameDown) {
  // Device ids may be large or negative; they are only matched between events and do not affect
  // the order or the numbers given out.
  InputBackend::FingerDown(900, {1, 1});
  InputBackend::FingerDown(-5, {2, 2});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::touches()[0].fingerId, 0);
  EXPECT_EQ(Input::touches()[1].fingerId, 1);

  // The first finger lifts while a third comes down: the ending finger still holds its id this frame.
  InputBackend::FingerUp(900, {1, 1});
  InputBackend::FingerDown(31, {3, 3});
  Frame();
  ASSERT_EQ(Input::touchCount(), 3);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
  // Ids 0 and 1 are both still taken, the first by the ending touch, so the newcomer gets 2.
  EXPECT_EQ(Input::touches()[2].fingerId, 2);
  EXPECT_EQ(Input::touches()[2].phase, TouchPhase::Began);

  // Once it is gone, its id is the lowest free one again; the others keep theirs.
  InputBackend::FingerDown(32, {4, 4});
  Frame();
  ASSERT_EQ(Input::touchCount(), 3);
  // A position in the list is not an id: the ended touch drops out, the rest move up, and the new
  // finger is appended with the freed id 0.
  EXPECT_EQ(Input::touches()[0].fingerId, 1);
  EXPECT_EQ(Input::touches()[1].fingerId, 2);
  EXPECT_EQ(Input::touches()[2].fingerId, 0);
  EXPECT_TRUE(Input::touches()[2].position.Equals({4, 4}));
}

TEST_F(InputTest, MouseIsOneFingerBesideRealOnesAndOnlyTheLeftButtonCounts) {
  InputBackend::MouseMove({50, 60});
  InputBackend::MouseButtonDown(1);
  Frame();
  // A button other than the left one presses the mouse but makes no touch.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));

  InputBackend::MouseButtonDown(0);
  Frame();
  InputBackend::FingerDown(44, {500, 600});
  InputBackend::MouseMove({70, 90});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The mouse was at (50, 60) when the button went down, so the move to (70, 90) gives (20, 30).
  EXPECT_TRUE(Input::GetTouch(0).deltaPosition.Equals({20, 30}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, FirstRealFingerDrivesTheMouseUnlessTurnedOff) {
  InputBackend::FingerDown(1, {300, 400});
  InputBackend::FingerDown(2, {900, 900});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  // Two fingers are down, and the mouse follows the first of them.
  EXPECT_TRUE(Vector2(Input::mousePosition()).Equals({300, 400}));
  InputBackend::FingerMove(1, {310, 420});
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  // The finger moved up by 20, scaled by 0.1 as for a real mouse.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 2.0f);
  InputBackend::FingerUp(1, {310, 420});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 2);  // Touches stay touches: the mouse never becomes a finger of its own.

  Input::SetSimulateMouseWithTouches(false);
  InputBackend::FingerUp(2, {900, 900});
  InputBackend::FingerDown(3, {100, 100});
  Frame();
  // The second frame makes sure that nothing delayed still reaches the mouse.
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The mouse stays where the first finger left it, untouched by the finger at (100, 100).
  EXPECT_TRUE(Vector2(Input::mousePosition()).Equals({310, 420}));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredForItsWholeLife) {
  Input::SetMultiTouchEnabled(false);
  InputBackend::FingerDown(1, {10, 10});
  InputBackend::FingerDown(2, {20, 20});
  Frame();
  InputBackend::FingerUp(1, {10, 10});
  InputBackend::FingerMove(2, {25, 25});
  Frame();
  // Finger 2 is still down and moving, but it is not taken up now that finger 1 lifts; the one
  // touch listed is the ending one.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  InputBackend::FingerUp(2, {25, 25});
  InputBackend::FingerDown(3, {30, 30});
  Frame();
  // The release of the ignored finger adds no touch, and the new finger is accepted since none is
  // being tracked.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetTouch(0).position.Equals({30, 30}));
}

TEST_F(InputTest, QuickTapsNearbyCountUp) {
  auto tap = [](Vector2 p) {
    InputBackend::FingerDown(1, p);
    InputBackend::FingerUp(1, p);
    // The press shows up here, so the count is read while the touch begins.
    Frame();
    int count = Input::GetTouch(0).tapCount;
    // Takes in the waiting release, so that the next tap starts with no finger down.
    Frame();
    return count;
  };
  EXPECT_EQ(tap({100, 100}), 1);
  EXPECT_EQ(tap({110, 95}), 2);
  EXPECT_EQ(tap({100, 100}), 3);
  // The jump of 300 starts a new count, while the earlier taps were about 11 apart and still
  // counted up.
  EXPECT_EQ(tap({400, 100}), 1);  // Too far.
  Frame(0.6f);
  EXPECT_EQ(tap({400, 100}), 1);  // Too late.
}

TEST_F(InputTest, TwoTapsOfOneFingerWithinOneFrameAreBothSeen) {
  InputBackend::FingerDown(5, {100, 100});
  InputBackend::FingerUp(5, {100, 100});
  InputBackend::FingerDown(5, {104, 100});
  InputBackend::FingerUp(5, {104, 100});
  // Four events for one finger need four frames, because a phase may not hide the one before it.
  const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
  for (TouchPhase phase : expected) {
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, phase);
  }
  // Read on the second tap's last frame: the count lasts until the touch ends, and taps queued
  // together still count up.
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, LosingFocusCancelsFingersAndReleasesEverything) {
  InputBackend::FingerDown(1, {10, 10});
  InputBackend::MouseButtonDown(0);
  InputBackend::KeyDown(KeyCode::LeftArrow);
  Frame();
  InputBackend::FocusLost();
  Frame();
  // The finger and the held left button are a touch each, and both are cancelled.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
  // Covers the mouse button as well as the key.
  EXPECT_FALSE(Input::anyKey());
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  // A cancelled touch is no tap.
  InputBackend::FingerDown(1, {10, 10});
  Frame();
  // Same place and only moments later, yet the count starts at 1 because the earlier touch was
  // cancelled rather than ended.
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, GetTouchOutsideTheListThrows) {
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
  InputBackend::FingerDown(1, {0, 0});
  Frame();
  EXPECT_NO_THROW(Input::GetTouch(0));
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
  // A negative index must be refused too, not wrapped into a valid one.
  EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}
