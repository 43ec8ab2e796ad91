#pragma once
// One finger on the screen, as the game reads it for the current frame.
#include "engine/core/vector.h"

namespace engine {

enum class TouchPhase {
  Began,       ///< The finger touched the screen this frame.
  Moved,       ///< It moved since the last frame.
  Stationary,  ///< It is down and did not move since the last frame.
  Ended,       ///< It left the screen; this is its last frame.
  Canceled,    ///< The system took it away (focus lost, too many fingers); this is its last frame.
};

struct Touch {
  /// Small and stable for the finger's life: the lowest number no other current finger has. The left mouse
  /// button is finger 0 while no real finger is down.
  int fingerId = 0;
  Vector2 position;       ///< Screen pixels from the lower left of the game's screen.
  Vector2 deltaPosition;  ///< Pixels moved since the last frame; zero on Began.
  float deltaTime = 0;    ///< Unscaled seconds since the position last changed; zero on Began.
  int tapCount = 1;       ///< 2 and more for quick taps at about the same place.
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
