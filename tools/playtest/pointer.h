#pragma once
// How the scripted player's finger reaches the game. By default it is handed straight to the engine's input;
// with a real window it becomes the system's mouse pointer, moved and pressed through the window system
// (xdotool's synthetic events), so the game reads it the way it reads a player's mouse.
#include <memory>
#include <string>

#include "engine/core/vector.h"
#include "engine/platform/window.h"

namespace playtest {

/// One finger, in screen pixels from the lower left.
class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual void Down(engine::Vector2 position) = 0;
  virtual void Move(engine::Vector2 position) = 0;
  virtual void Up(engine::Vector2 position) = 0;
  /// Moves with nothing pressed.
  virtual void Hover(engine::Vector2 position) = 0;

  /// The engine's own input: what the player has always done without a display.
  static std::unique_ptr<Pointer> Injected();
  /// The system's mouse in `window`, which must be a real window on an X display. Null, with `error` set, when
  /// the window cannot be found or driven.
  static std::unique_ptr<Pointer> SystemMouse(engine::Window& window, std::string& error);
};

}  // namespace playtest
