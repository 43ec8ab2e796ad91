/*
 * Turns an SDL key symbol into the engine's key code. Runs of consecutive symbols are handled
 * first by arithmetic, and the remaining keys go through a switch. A symbol that matches neither
 * becomes KeyCode::None, which Window::Translate takes as a sign to drop the key event.
 */
#include "engine/platform/sdl_keys.h"

#include <SDL.h>

namespace engine {

namespace {
// Works only while the KeyCode members of a run are consecutive and in the same order as SDL's
// symbols; inserting a member inside a run would shift the keys after it.
KeyCode Offset(KeyCode first, int offset) { return static_cast<KeyCode>(static_cast<int>(first) + offset); }
}  // namespace

KeyCode KeyCodeFromSystemKey(int32_t symbol) {
  // SDL names letter keys by their lowercase character whether or not Shift is held, so one range
  // is enough. For 'c' the offset is 2, which gives the code two after A.
  if (symbol >= SDLK_a && symbol <= SDLK_z) return Offset(KeyCode::A, symbol - SDLK_a);
  if (symbol >= SDLK_0 && symbol <= SDLK_9) return Offset(KeyCode::Alpha0, symbol - SDLK_0);
  // SDL's symbols for F13 and above are not part of this run, so they end at the default case.
  if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return Offset(KeyCode::F1, symbol - SDLK_F1);
  if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) return Offset(KeyCode::Keypad1, symbol - SDLK_KP_1);
  switch (symbol) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_AC_BACK:
      return KeyCode::Escape;  // a phone's back key
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_QUOTE:
      return KeyCode::Quote;
    case SDLK_COMMA:
      return KeyCode::Comma;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SLASH:
      return KeyCode::Slash;
    case SDLK_SEMICOLON:
      return KeyCode::Semicolon;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_LEFTBRACKET:
      return KeyCode::LeftBracket;
    case SDLK_BACKSLASH:
      return KeyCode::Backslash;
    case SDLK_RIGHTBRACKET:
      return KeyCode::RightBracket;
    case SDLK_BACKQUOTE:
      return KeyCode::BackQuote;
    // SDL places keypad 0 after keypad 9, so it cannot join the Keypad1 range above and needs its
    // own case.
    case SDLK_KP_0:
      return KeyCode::Keypad0;
    case SDLK_KP_PERIOD:
      return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE:
      return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY:
      return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS:
      return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS:
      return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_LGUI:
      return KeyCode::LeftCommand;
    case SDLK_RGUI:
      return KeyCode::RightCommand;
    case SDLK_CAPSLOCK:
      return KeyCode::CapsLock;
    // This key and the application key below share one code, so callers cannot tell them apart.
    case SDLK_MENU:
      return KeyCode::Menu;
    case SDLK_APPLICATION:
      return KeyCode::Menu;
    case SDLK_PAUSE:
      return KeyCode::Pause;
    case SDLK_PRINTSCREEN:
      return KeyCode::Print;
    default:
      return KeyCode::None;
  }
}

}  // namespace engine
