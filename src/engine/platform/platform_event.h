#pragma once
// What the window system reports, in the engine's own terms, for the input and the frame loop to consume.
#include <cstdint>
#include <string>

#include "engine/core/vector.h"
#include "engine/input/key_code.h"

namespace engine {

enum class PlatformEventType : uint8_t {
  Quit,       ///< The user closed the window or the system asked the program to end.
  Resized,    ///< The drawable changed size; `size` holds the new one.
  Minimized,  ///< Nothing is drawn until Restored.
  Restored,
  Hidden,
  Shown,
  FocusGained,
  FocusLost,
  MouseDown,   ///< `button`, `position`, `clicks`.
  MouseUp,     ///< `button`, `position`.
  MouseMove,   ///< `position`, `delta`.
  MouseWheel,  ///< `delta` in scroll steps, `position` of the pointer.
  FingerDown,  ///< `fingerId`, `position`, `pressure`.
  FingerMove,
  FingerUp,
  KeyDown,    ///< `key`, `repeat`.
  KeyUp,      ///< `key`.
  TextInput,  ///< `text`.
};

/// One event. Positions are in design-screen pixels with the origin at the lower left; inside the letterbox bars
/// they fall outside 0..design size. Mouse events that the system makes up from touches are left out, since the
/// touches themselves are passed through.
struct PlatformEvent {
  PlatformEventType type = PlatformEventType::Quit;
  uint32_t timestampMs = 0;  ///< Milliseconds since the video system started.
  Vector2 position;
  Vector2 delta;   ///< Mouse move: motion in design pixels. Wheel: steps, x to the right and y away from the user.
  int button = 0;  ///< 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
  int clicks = 0;  ///< Mouse down: 1 for a single click, 2 for a double click.
  int64_t fingerId = 0;  ///< Stable from a finger's down to its up.
  float pressure = 0;    ///< 0..1.
  KeyCode key = KeyCode::None;
  bool repeat = false;  ///< Key down: an automatic repeat while the key is held.
  std::string text;     ///< UTF-8.
  Vector2Int size;      ///< Resized: the drawable size in pixels.
};

}  // namespace engine
