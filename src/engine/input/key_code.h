#pragma once
// Keys and mouse buttons. A key code names the key, not the character it types: typed text comes through
// Input::inputString. Mouse buttons are keys too, so GetKey(KeyCode::Mouse0) works.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class KeyCode : std::uint8_t {
  None,
  // Editing and whitespace.
  Backspace, Tab, Clear, Return, Pause,
  Escape,  ///< Also the back key of a phone.
  Space, Delete, Insert,
  // Letters and the digit row.
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  // Punctuation, by its place on a US keyboard.
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
  // Keypad.
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
  // Navigation.
  UpArrow, DownArrow, RightArrow, LeftArrow, Home, End, PageUp, PageDown,
  // Function keys.
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
  // Locks, modifiers and the rest.
  Numlock, CapsLock, ScrollLock, RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
  RightCommand, LeftCommand, AltGr, Help, Print, SysReq, Menu,
  // Mouse buttons: 0 left, 1 right, 2 middle, then the side buttons.
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Mouse6) + 1;
inline constexpr int kMouseButtonCount = 7;

/// The key of mouse button `button` (0 left, 1 right, 2 middle), or None when there is no such button.
constexpr KeyCode MouseButtonKey(int button) {
  if (button < 0 || button >= kMouseButtonCount) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

/// The enumerator's name, as in "LeftShift" or "Alpha1".
std::string_view KeyCodeName(KeyCode key);
/// The key with that name (exact, case-sensitive), for scripts and settings files.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

class DataNode;
class LoadContext;
class CloneContext;
template <class F, class Enable>
struct FieldCodec;

/// A key in scene data is its name, as in "Escape" or "UpArrow".
template <>
struct FieldCodec<KeyCode, void> {
  static bool Read(const DataNode& value, KeyCode& out, LoadContext& context);
  static void Copy(const KeyCode& source, KeyCode& target, CloneContext&) { target = source; }
};

}  // namespace engine
