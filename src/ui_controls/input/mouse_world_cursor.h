#pragma once
// An object that follows the mouse through the world and sends UI events to the triggers it touches.
#include "engine/core/behaviour.h"

namespace ui_controls {

/// Moves to the mouse, scaled into world units, and, through CursorInputModule, enters and leaves the trigger
/// 2D colliders it touches and submits the one it is inside when the left button goes down. Its collider and
/// body are scene data.
class MouseWorldCursor final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MouseWorldCursor>& type);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  float xSensitivity = 0;  ///< World units a screen pixel along x.
  float ySensitivity = 0;  ///< World units a screen pixel along y.
  /// The trigger the cursor is inside.
  engine::Ref<engine::Component> hovered;

 private:
  void Entered(engine::Component& collider);
  void Left(engine::Component& collider);
};

}  // namespace ui_controls
