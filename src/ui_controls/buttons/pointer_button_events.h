#pragma once
// Press, release and hold events that carry the pointer button: Held is raised once a frame between the two.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/pointer_event_data.h"

namespace ui_controls {

class PointerButtonEvents : public engine::Behaviour,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler {
 public:
  using ButtonEvent = engine::Event<engine::ui::PointerEventData::InputButton>;

  static void Describe(engine::TypeInfo<PointerButtonEvents>& type);

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  void Update() override;
  /// Stops the hold without a release event.
  void ClearHeld() { isHeld = false; }
  bool IsHeld() const { return isHeld; }

  ButtonEvent Pressed;
  ButtonEvent Released;
  ButtonEvent Held;

 private:
  bool isHeld = false;
  /// The button of the press being held.
  engine::ui::PointerEventData::InputButton heldButton = engine::ui::PointerEventData::InputButton::Left;
};

}  // namespace ui_controls
