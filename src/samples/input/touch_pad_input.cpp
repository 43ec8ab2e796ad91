#include "samples/input/touch_pad_input.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"

namespace samples {

void TouchPadInput::Describe(engine::TypeInfo<TouchPadInput>& type) {
  type.Field("axisSelection", &TouchPadInput::axisSelection)
      .Field("padMode", &TouchPadInput::padMode)
      .Field("xAxisName", &TouchPadInput::xAxisName)
      .Field("yAxisName", &TouchPadInput::yAxisName)
      .Field("xWeight", &TouchPadInput::xWeight)
      .Field("yWeight", &TouchPadInput::yWeight);
}

void TouchPadInput::Start() {
  padImage = GetComponent<engine::ui::Image>();
  referencePoint = padImage->transform().position();
}

void TouchPadInput::RegisterAxes() {
  RegisterAxisPair(axisSelection, xAxisName, yAxisName, drivesX, drivesY, xAxis, yAxis);
}

void TouchPadInput::OnDisable() {
  // Only the axes this pad registered: another control may own an axis of the same name.
  if (xAxis && VirtualInputManager::FindVirtualAxis(xAxis->Name()) == xAxis) xAxis->Remove();
  if (yAxis && VirtualInputManager::FindVirtualAxis(yAxis->Name()) == yAxis) yAxis->Remove();
  xAxis.reset();
  yAxis.reset();
  isPressed = false;
  pointerIndex = -1;
}

void TouchPadInput::WriteAxes(engine::Vector3 v) {
  const engine::Vector3 direction = v.normalized();
  if (drivesX && xAxis) xAxis->SetValue(direction.x);
  if (drivesY && yAxis) yAxis->SetValue(direction.y);
}

void TouchPadInput::OnPointerDown(engine::ui::PointerEventData& eventData) {
  isPressed = true;
  pointerIndex = eventData.pointerId;
  if (padMode != PadMode::CentreFixed) referencePoint = {eventData.position.x, eventData.position.y, 0};
  // A drag measures its first frame from where it starts, not from where the last drag ended.
  lastTouchPosition = eventData.position;
}

void TouchPadInput::Update() {
  if (!isPressed || pointerIndex < 0) return;
  // The finger is followed by its id: the order of the engine's touches changes as other fingers come and go.
  const engine::Touch* finger = nullptr;
  for (const engine::Touch& touch : engine::Input::touches())
    if (touch.fingerId == pointerIndex) finger = &touch;
  if (!finger) return;
  if (padMode == PadMode::CentreFollows) {
    referencePoint = {lastTouchPosition.x, lastTouchPosition.y, 0};
    lastTouchPosition = finger->position;
  }
  const engine::Vector2 direction =
      (finger->position - engine::Vector2(referencePoint.x, referencePoint.y)).normalized();
  WriteAxes({direction.x * xWeight, direction.y * yWeight, 0});
}

void TouchPadInput::OnPointerUp(engine::ui::PointerEventData&) {
  isPressed = false;
  pointerIndex = -1;
  WriteAxes({0, 0, 0});
}

}  // namespace samples
