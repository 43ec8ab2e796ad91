#pragma once
// Pointer presses and releases on its object as events that scene data binds, for handlers that need the press
// and the release apart (a button only raises the click).
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/type_info.h"
#include "engine/ui/events/event_handlers.h"

namespace engine::ui {

class EventTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static void Describe(TypeInfo<EventTrigger>& type) {
    type.Field("onPointerDown", &EventTrigger::onPointerDown).Field("onPointerUp", &EventTrigger::onPointerUp);
  }

  void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
  /// Goes to the object that took the press, wherever the pointer is let go.
  void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }

  Event<> onPointerDown;
  Event<> onPointerUp;
};

}  // namespace engine::ui
