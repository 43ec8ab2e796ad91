#pragma once
// The engine's key codes: keyboard keys by their meaning on a US layout, and the mouse buttons, so that one
// code names anything that can be held down.
#include <string_view>

namespace engine {

// clang-format off
enum class KeyCode : int {
  None,
  Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Quote, Comma, Minus, Period, Slash, Semicolon, Equals, LeftBracket, Backslash, RightBracket, BackQuote,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftMeta, RightMeta,
  CapsLock, Menu, Pause, PrintScreen,
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,
  Count
};
// clang-format on

/// The code's name as written in the enumeration ("Escape", "Alpha1", "Mouse0").
std::string_view KeyCodeName(KeyCode code);
/// The code with that name, compared without regard to case; None when there is none.
KeyCode KeyCodeFromName(std::string_view name);
/// The mouse button code: 0 left, 1 right, 2 middle, 3 and 4 the side buttons; None outside that.
KeyCode MouseButtonKey(int button);

}  // namespace engine
