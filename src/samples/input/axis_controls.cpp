#include "samples/input/axis_controls.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"

namespace samples {

void TouchAxisButton::Describe(engine::TypeInfo<TouchAxisButton>& type) {
  type.Field("targetAxis", &TouchAxisButton::targetAxis)
      .Field("pressValue", &TouchAxisButton::pressValue)
      .Field("stepRate", &TouchAxisButton::stepRate);
}

void TouchAxisButton::OnEnable() {
  boundAxis = VirtualInputManager::FindVirtualAxis(targetAxis);
  borrowedAxis = boundAxis && boundAxis->holders == 0 && !boundAxis->madeByQuery;
  if (!boundAxis) {
    boundAxis = std::make_shared<AxisRecord>(targetAxis);
    VirtualInputManager::RegisterAxis(boundAxis);
  }
  // An axis that only a query made is taken over, as if this button had made it.
  boundAxis->madeByQuery = false;
  if (!borrowedAxis) ++boundAxis->holders;
}

void TouchAxisButton::OnDisable() {
  if (!boundAxis) return;
  // The partner button may still be using the shared axis: the last one to go removes it.
  if (!borrowedAxis && --boundAxis->holders <= 0 && VirtualInputManager::FindVirtualAxis(targetAxis) == boundAxis)
    boundAxis->Remove();
  boundAxis.reset();
}

void TouchAxisButton::OnPointerDown(engine::ui::PointerEventData&) {
  boundAxis->SetValue(engine::Mathf::MoveTowards(boundAxis->Value(), pressValue, stepRate * engine::Time::deltaTime()));
}

void TouchAxisButton::OnPointerUp(engine::ui::PointerEventData&) { boundAxis->SetValue(0); }

void VirtualButtonHandler::Describe(engine::TypeInfo<VirtualButtonHandler>& type) {
  type.Field("inputName", &VirtualButtonHandler::inputName)
      .Method("OnButtonDown", &VirtualButtonHandler::OnButtonDown)
      .Method("OnButtonUp", &VirtualButtonHandler::OnButtonUp)
      .Method("OnAxisPositive", &VirtualButtonHandler::OnAxisPositive)
      .Method("OnAxisCentre", &VirtualButtonHandler::OnAxisCentre)
      .Method("OnAxisNegative", &VirtualButtonHandler::OnAxisNegative);
}

void VirtualButtonHandler::OnDisable() {
  if (holding) OnButtonUp();
}

void VirtualButtonHandler::OnButtonDown() {
  VirtualInputManager::PressButton(inputName);
  holding = true;
}

void VirtualButtonHandler::OnButtonUp() {
  holding = false;
  VirtualInputManager::ReleaseButton(inputName);
}

void VirtualButtonHandler::OnAxisPositive() { VirtualInputManager::SetAxisMax(inputName); }
void VirtualButtonHandler::OnAxisCentre() { VirtualInputManager::SetAxisCentre(inputName); }
void VirtualButtonHandler::OnAxisNegative() { VirtualInputManager::SetAxisMin(inputName); }

void ScrollbarAxis::Describe(engine::TypeInfo<ScrollbarAxis>& type) {
  type.Field("targetAxis", &ScrollbarAxis::targetAxis).Method("OnValueChanged", &ScrollbarAxis::OnValueChanged);
}

void ScrollbarAxis::OnValueChanged(float value) { VirtualInputManager::SetAxisValue(targetAxis, value * 2 - 1); }

}  // namespace samples
