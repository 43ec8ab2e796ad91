#pragma once
// This frame's input, as InputBackend::BeginFrame leaves it and Input reads it. Game code reads Input instead.
#include <bitset>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/input/virtual_axes.h"

namespace engine {

struct InputState {
  std::bitset<kKeyCodeCount> held;      ///< Keys and mouse buttons down this frame.
  std::bitset<kKeyCodeCount> pressed;   ///< Went down this frame.
  std::bitset<kKeyCodeCount> released;  ///< Went up this frame.
  std::vector<Touch> touches;           ///< In the order the fingers came down.
  Vector2 mousePosition;                ///< Screen pixels from the lower left.
  Vector2 mouseDelta;                   ///< Pixels moved this frame.
  Vector2 scrollDelta;                  ///< Wheel notches this frame.
  std::string text;                     ///< UTF-8 typed this frame, with '\b' and '\n' for Backspace and Return.
  Vector3 acceleration;                 ///< In g; set by whoever simulates a device.
  bool multiTouchEnabled = true;
  bool simulateMouseWithTouches = true;
  bool suppressed = false;  ///< After ResetInputAxes, until the next frame: keys and buttons read as up.
  VirtualAxes axes;
  std::vector<std::string> unknownAxesReported;  ///< Named in an error once already.

  static InputState& Current();
};

}  // namespace engine
