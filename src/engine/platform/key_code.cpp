/*
 * Converts between key codes, their names and mouse button numbers. The name table is indexed by a
 * code's numeric value, so both name lookups depend on it following the enumeration's order.
 * Whatever can't be matched becomes None instead of an error.
 */
#include "engine/platform/key_code.h"

#include <array>

namespace engine {

namespace {
// In the order of the enumeration.
// clang-format off
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None",
    "Backspace", "Tab", "Return", "Escape", "Space", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "Quote", "Comma", "Minus", "Period", "Slash", "Semicolon", "Equals", "LeftBracket", "Backslash", "RightBracket",
    "BackQuote",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "LeftMeta", "RightMeta",
    "CapsLock", "Menu", "Pause", "PrintScreen",
    "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4",
};
// clang-format on
static_assert(kNames.back() == "Mouse4", "one name for each key code, in order");

// Changes ASCII letters only, whatever the locale: 'Q' becomes 'q', and other characters pass
// unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}
}  // namespace

std::string_view KeyCodeName(KeyCode code) {
  // A negative value becomes a huge index here, so the one bound below catches it as well; Count
  // also gives "None".
  auto index = static_cast<size_t>(code);
  return index < kNames.size() ? kNames[index] : std::string_view("None");
}

// Scans the table from the start, so "escape" matches index 4 and gives Escape. None can mean
// either the name "None" or no match.
KeyCode KeyCodeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (EqualsIgnoringCase(kNames[i], name)) return static_cast<KeyCode>(i);
  }
  return KeyCode::None;
}

KeyCode MouseButtonKey(int button) {
  if (button < 0 || button > 4) return KeyCode::None;
  // Relies on Mouse0 to Mouse4 staying adjacent in the enumeration: button 2 gives Mouse0 + 2,
  // which is Mouse2.
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace engine
