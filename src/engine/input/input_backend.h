#pragma once
// Where raw input enters the engine. The platform layer turns window-system events into these calls, the
// scripted player and the tests call them directly, and the frame loop calls BeginFrame once at the start of
// every frame. BeginFrame turns everything queued since the last one into the frame's state, which the game
// reads through Input and which then holds still until the next BeginFrame. It belongs in the frame's input
// phase, after the platform has delivered its events:
//
//   World::Get().AddHook(FramePhase::Input, [] { InputBackend::BeginFrame(Time::unscaledDeltaTime()); });
//
// What the platform layer does when it maps its events here:
//  - Positions are in the game's screen pixels from the lower left of its screen: take off the letterbox,
//    scale to the game's resolution and flip y.
//  - A finger's id is any number that no other finger down at the same time has (the device's finger id).
//  - Mouse buttons are 0 left, 1 right, 2 middle, 3 and 4 the side buttons. A button event is preceded by a
//    MouseMove to where it happened when the pointer is not already there.
//  - Mouse events that the system makes up from touches are dropped: touches already act as the mouse.
//  - A key press arrives once as KeyDown; the system's auto-repeats of a held key come as KeyRepeat.
//  - The phone's back key is KeyCode::Escape.
//  - Text from the text-input event goes to Text, in UTF-8.
//  - Losing the window's focus calls FocusLost, so that nothing stays held.
//
// Rules of a frame: every control (a key, the mouse, each finger) changes state at most once a frame. A press
// that is released within the same frame is seen down for this frame and released in the next; what came
// after a change, for that control, waits for the next frame. So a finger that goes down, moves and lifts
// between two frames reports Began where it went down, then Ended where it lifted, and nothing is lost.
#include <cstdint>
#include <string_view>

#include "engine/core/vector.h"
#include "engine/input/key_code.h"

namespace engine {

class InputBackend {
 public:
  static void FingerDown(std::int64_t id, Vector2 position);
  static void FingerMove(std::int64_t id, Vector2 position);
  static void FingerUp(std::int64_t id, Vector2 position);
  /// The system took the finger away: it ends with TouchPhase::Canceled and counts as no tap.
  static void FingerCancel(std::int64_t id);

  static void MouseMove(Vector2 position);
  static void MouseButtonDown(int button);
  static void MouseButtonUp(int button);
  /// Wheel notches; y > 0 is away from the user.
  static void MouseWheel(Vector2 delta);

  /// A key went down. Mouse buttons come through MouseButtonDown, not here.
  static void KeyDown(KeyCode key);
  /// The system repeated a held key: only adds '\b' or '\n' to the typed text for Backspace and Return.
  static void KeyRepeat(KeyCode key);
  static void KeyUp(KeyCode key);
  /// Text typed, in UTF-8.
  static void Text(std::string_view utf8);
  /// Releases every key and button and cancels every finger.
  static void FocusLost();

  /// Builds this frame's input from the queued events. `unscaledDeltaTime` is the frame's length in seconds,
  /// unaffected by the time scale; it drives axis smoothing, touch times and tap counting.
  static void BeginFrame(float unscaledDeltaTime);
  /// Events not yet taken by a BeginFrame, including those waiting since the last frame.
  static int PendingEventCount();
  /// Forgets all input, queued events and settings, as at start-up.
  static void Reset();
};

}  // namespace engine
