/*
 * Forwards selection and input module requests to the event system; without one, the getters
 * return null and setting the selection does nothing.
 */
#include "engine/ui/events/base_event_data.h"

#include "engine/ui/events/event_system.h"

namespace engine::ui {

BaseInputModule* BaseEventData::currentInputModule() const {
  return eventSystem_ ? eventSystem_->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
  if (eventSystem_) eventSystem_->SetSelectedGameObject(object, *this);
}

}  // namespace engine::ui
