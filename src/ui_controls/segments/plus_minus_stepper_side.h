#pragma once
// One side of a PlusMinusStepper: a click or a submit steps the stepper, down on the first side, up on the second.
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace ui_controls {

class PlusMinusStepper;

class PlusMinusStepperSide : public engine::ui::UIBehaviour,
                             public engine::ui::IPointerClickHandler,
                             public engine::ui::ISubmitHandler {
 public:
  static void Describe(engine::TypeInfo<PlusMinusStepperSide>& type);

  engine::ui::Selectable* Selectable() const;
  PlusMinusStepper* Stepper() const;
  bool IsMinusSide() const;
  /// Steps the stepper while this side is active and interactable.
  void Press();

  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  void OnSubmit(engine::ui::BaseEventData&) override { Press(); }
};

}  // namespace ui_controls
