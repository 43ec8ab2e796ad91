/*
 * Delivers UI events to world objects on behalf of a cursor, through static operations that share
 * one registered module, one target and one cursor position. Awake has to register a module first,
 * because the event data is built on that module's event system. A submit also records its target
 * and raises the busy flag while the handlers run; enter and exit touch neither.
 */
#include "ui_controls/input/cursor_input_module.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"

namespace ui_controls {

namespace ui = engine::ui;

void CursorInputModule::Describe(engine::TypeInfo<CursorInputModule>&) {}

void CursorInputModule::Awake() { module_ = this; }

bool CursorInputModule::ShouldActivateModule() {
  if (!BaseInputModule::ShouldActivateModule()) return false;
  for (BaseInputModule* other : GetComponents<BaseInputModule>())
    if (other != this && other->isActiveAndEnabled()) return false;
  return true;
}

void CursorInputModule::Process() {
  // Lowers the flag once the submitted object is gone, so busy cannot stay up for a target that no
  // longer exists.
  if (!target_) busy_ = false;
}

void CursorInputModule::PointerSubmit(engine::GameObject* object) {
  CursorInputModule* registered = module_.Get();
  if (!registered || !engine::IsAlive(object)) return;
  target_ = object;
  busy_ = true;
  ui::BaseEventData data(registered->eventSystem());
  // Selection is requested before the submit goes out, and only with an event system there to hold
  // it.
  if (data.eventSystem()) data.SetSelectedObject(object);
  ui::ExecuteEvents::Execute(object, data, ui::ExecuteEvents::submitHandler);
  engine::Debug::Log("cursor submitted " + object->name());
  busy_ = false;
}

void CursorInputModule::PointerEnter(engine::GameObject* object) {
  CursorInputModule* registered = module_.Get();
  if (!registered || !engine::IsAlive(object)) return;
  engine::Debug::Log("cursor entered " + object->name());
  ui::PointerEventData data(registered->eventSystem());
  data.pointerEnter = object;
  // The position is the one last published through SetCursorPosition, not the object's own.
  data.pointerCurrentRaycast.worldPosition = cursorPosition_;
  ui::ExecuteEvents::Execute(object, data, ui::ExecuteEvents::pointerEnterHandler);
}

void CursorInputModule::PointerExit(engine::GameObject* object) {
  CursorInputModule* registered = module_.Get();
  if (!registered || !engine::IsAlive(object)) return;
  engine::Debug::Log("cursor left " + object->name());
  ui::PointerEventData data(registered->eventSystem());
  ui::ExecuteEvents::Execute(object, data, ui::ExecuteEvents::pointerExitHandler);
  ui::ExecuteEvents::Execute(object, data, ui::ExecuteEvents::deselectHandler);
}

}  // namespace ui_controls
