#pragma once
// What the game reads of the player's input. Everything here describes the current frame and holds still
// during it: it changes only at the start of the next frame, when the frame loop calls
// InputBackend::BeginFrame. Down and Up read true for exactly one frame.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/vector.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace engine {

class Input {
 public:
  // Touches. The left mouse button is a finger as well, so code written for touches works with a mouse.
  static int touchCount();
  /// The touch at `index`, 0 to touchCount() - 1, in the order the fingers came down. A finger that ended
  /// this frame is still listed, with TouchPhase::Ended. Throws std::out_of_range for any other index.
  static Touch GetTouch(int index);
  static std::span<const Touch> touches();
  /// When off, a finger that comes down while another is down is ignored for its whole life.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  /// When on, the first real finger also drives the mouse: its position and the left button.
  static bool simulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool simulate);

  // Mouse. Buttons are 0 left, 1 right, 2 middle.
  /// Screen pixels from the lower left of the game's screen; z is 0.
  static Vector3 mousePosition();
  /// Wheel notches this frame; y > 0 is away from the user.
  static Vector2 mouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Keys. Escape is also the phone's back key.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  /// Some key or mouse button is held.
  static bool anyKey();
  /// Some key or mouse button went down this frame.
  static bool anyKeyDown();
  /// The text typed this frame in UTF-8, in typing order; Backspace adds '\b', Return and Enter add '\n'.
  static const std::string& inputString();

  // Named axes and buttons: "Horizontal" and "Vertical" (arrow keys and WASD), "Mouse X", "Mouse Y",
  // "Mouse ScrollWheel", "Submit" (Return, Enter, Space), "Cancel" (Escape), "Jump" (Space) and "Fire1" to
  // "Fire3" (the mouse buttons). An unknown name logs one error and reads as zero.
  /// Smoothed: a held direction moves the value towards ±1 by 3 a second, and it falls back to 0 at the same
  /// rate once released; pressing the other way jumps to 0 first. Mouse axes are pixels moved times 0.1.
  static float GetAxis(std::string_view name);
  /// -1, 0 or 1 for key axes, with no smoothing; the same as GetAxis for mouse axes.
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  /// Sets every axis to 0, and makes keys, mouse buttons and named buttons read as up until the next frame.
  static void ResetInputAxes();

  /// The device's acceleration in g. Nothing measures it here: a simulation sets it, or the keys [ and ] roll a
  /// simulated upright device (it rights itself once they are let go).
  static Vector3 acceleration();
  static void SetAcceleration(Vector3 acceleration);
};

}  // namespace engine
