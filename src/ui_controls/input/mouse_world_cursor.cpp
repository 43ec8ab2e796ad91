#include "ui_controls/input/mouse_world_cursor.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider_2d.h"
#include "ui_controls/input/cursor_input_module.h"

namespace ui_controls {

namespace {
/// The cursor sits this far below the point the mouse gives, in world units.
constexpr float kDrop = 1;
}  // namespace

void MouseWorldCursor::Describe(engine::TypeInfo<MouseWorldCursor>& type) {
  type.Field("xSensitivity", &MouseWorldCursor::xSensitivity).Field("ySensitivity", &MouseWorldCursor::ySensitivity);
}

void MouseWorldCursor::Update() {
  const engine::Vector3 mouse = engine::Input::mousePosition();
  engine::Transform& t = transform();
  t.SetPosition({mouse.x * xSensitivity, mouse.y * ySensitivity - kDrop, t.position().z});
  CursorInputModule::SetCursorPosition(t.position());
  if (engine::Input::GetMouseButtonDown(0) && hovered) CursorInputModule::PointerSubmit(&hovered->gameObject());
}

void MouseWorldCursor::OnTriggerEnter2D(engine::Collider2D& other) { Entered(other); }
void MouseWorldCursor::OnTriggerExit2D(engine::Collider2D& other) { Left(other); }

void MouseWorldCursor::Entered(engine::Component& collider) {
  CursorInputModule::PointerEnter(&collider.gameObject());
  hovered = &collider;
}

void MouseWorldCursor::Left(engine::Component& collider) {
  CursorInputModule::PointerExit(&collider.gameObject());
  // Leaving another trigger while still inside this one keeps this one.
  if (hovered.Get() == &collider) hovered = nullptr;
}

}  // namespace ui_controls
