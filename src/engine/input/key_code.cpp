/*
 * Translates between key codes and their names through one table, indexed by the enumerator's
 * value. Code to name is an array lookup, name to code is a linear search, and the scene-data
 * reader builds on that search. The assertion looks only at the last entry, so a key added to the
 * enumeration needs its name at the same position here.
 */
#include "engine/input/key_code.h"

#include <array>
#include <string>

#include "engine/core/field_codec.h"

namespace engine {

namespace {
// In the order of the enumeration.
// clang-format off
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None", "Backspace", "Tab", "Clear", "Return", "Pause", "Escape", "Space", "Delete", "Insert",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "BackQuote", "Comma",
    "Period", "Slash",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter", "KeypadEquals",
    "UpArrow", "DownArrow", "RightArrow", "LeftArrow", "Home", "End", "PageUp", "PageDown",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15",
    "Numlock", "CapsLock", "ScrollLock", "RightShift", "LeftShift", "RightControl", "LeftControl", "RightAlt",
    "LeftAlt", "RightCommand", "LeftCommand", "AltGr", "Help", "Print", "SysReq", "Menu",
    "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5", "Mouse6",
};
// clang-format on
static_assert(kNames.back() == "Mouse6", "the name table must follow the enumeration");
}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  auto index = static_cast<std::size_t>(key);
  // A value past the table, such as 200 cast to KeyCode, reads as "None" too.
  return index < kNames.size() ? kNames[index] : std::string_view("None");
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  // "None" matches at index 0 and yields KeyCode::None, whereas an unknown or empty name yields
  // nullopt.
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

bool FieldCodec<KeyCode, void>::Read(const DataNode& value, KeyCode& out, LoadContext& context) {
  // False means only that the value is not a string. An unknown name is reported through the
  // context, leaves `out` as it was and still returns true.
  if (!value.IsString()) return false;
  const std::string name = value.AsString();
  if (auto key = ParseKeyCode(name)) {
    out = *key;
  } else {
    context.Error(value,
                  "no key is called \"" + name + "\"; keys are named as in \"Escape\", \"UpArrow\" or \"Alpha1\"");
  }
  return true;
}

}  // namespace engine
