/*
 * Sorts window events by type and passes input on to the matching InputBackend call. The result
 * steers Runtime::Frame: true ends the event's handling there, false adds it to the window events.
 */
#include "engine/platform/input_feed.h"

#include "engine/input/input_backend.h"

namespace engine {

bool FeedInput(const PlatformEvent& e) {
  switch (e.type) {
    case PlatformEventType::MouseMove:
      InputBackend::MouseMove(e.position);
      return true;
    case PlatformEventType::MouseDown:
      // The pointer goes first, so the backend has this event's position before it hears of the
      // press.
      InputBackend::MouseMove(e.position);
      InputBackend::MouseButtonDown(e.button);
      return true;
    case PlatformEventType::MouseUp:
      InputBackend::MouseMove(e.position);
      InputBackend::MouseButtonUp(e.button);
      return true;
    case PlatformEventType::MouseWheel:
      InputBackend::MouseWheel(e.delta);
      return true;
    case PlatformEventType::FingerDown:
      InputBackend::FingerDown(e.fingerId, e.position);
      return true;
    case PlatformEventType::FingerMove:
      InputBackend::FingerMove(e.fingerId, e.position);
      return true;
    case PlatformEventType::FingerUp:
      InputBackend::FingerUp(e.fingerId, e.position);
      return true;
    case PlatformEventType::KeyDown:
      // Automatic repeats of a held key take their own call, which keeps them distinct from the
      // first press.
      if (e.repeat)
        InputBackend::KeyRepeat(e.key);
      else
        InputBackend::KeyDown(e.key);
      return true;
    case PlatformEventType::KeyUp:
      InputBackend::KeyUp(e.key);
      return true;
    case PlatformEventType::TextInput:
      InputBackend::Text(e.text);
      return true;
    case PlatformEventType::FocusLost:
      InputBackend::FocusLost();
      return false;  // the loop also wants to know
    // Types without a case above, including any added later, count as window events.
    default:
      return false;
  }
}

}  // namespace engine
