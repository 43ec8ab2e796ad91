/*
 * Turns a left click or a submit into one step of the stepper found among its parents. No
 * direction is stored: each press compares this object's selectable with the first of the
 * stepper's sides.
 */
#include "ui_controls/segments/plus_minus_stepper_side.h"

#include "engine/core/game_object.h"
#include "engine/ui/events/pointer_event_data.h"
#include "ui_controls/segments/plus_minus_stepper.h"

namespace ui_controls {

namespace ui = engine::ui;

void PlusMinusStepperSide::Describe(engine::TypeInfo<PlusMinusStepperSide>& type) {
  type.Method("Press", &PlusMinusStepperSide::Press);
}

ui::Selectable* PlusMinusStepperSide::Selectable() const { return GetComponent<ui::Selectable>(); }

PlusMinusStepper* PlusMinusStepperSide::Stepper() const { return GetComponentInParent<PlusMinusStepper>(); }

bool PlusMinusStepperSide::IsMinusSide() const {
  PlusMinusStepper* stepper = Stepper();
  ui::Selectable* own = Selectable();
  // Sides() may collect and lay out the children here, and throws unless there are exactly two.
  return stepper && own && stepper->Sides().front().Get() == own;
}

void PlusMinusStepperSide::Press() {
  ui::Selectable* own = Selectable();
  PlusMinusStepper* stepper = Stepper();
  // Checked before IsMinusSide, so a disabled side never triggers that collection.
  if (!own || !stepper || !own->IsActive() || !own->IsInteractable()) return;
  if (IsMinusSide())
    stepper->StepDown();
  else
    stepper->StepUp();
}

void PlusMinusStepperSide::OnPointerClick(ui::PointerEventData& e) {
  if (e.button == ui::PointerEventData::InputButton::Left) Press();
}

}  // namespace ui_controls
