/*
 * Turns a pointer drag into values on named virtual axes. Enabling the joystick registers new axis
 * records with the virtual input manager, and Start notes the handle's rest position. A drag event
 * moves the handle first and then writes the axes from where the handle ended up; a release puts
 * both back to rest, and disabling unregisters the names. The touch pad registers its axes through
 * the same free function.
 */
#include "samples/input/on_screen_joystick.h"

#include <cstdint>

#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "engine/ui/events/pointer_event_data.h"

namespace samples {

void OnScreenJoystick::Describe(engine::TypeInfo<OnScreenJoystick>& type) {
  type.Field("travelLimit", &OnScreenJoystick::travelLimit)
      .Field("axisSelection", &OnScreenJoystick::axisSelection)
      .Field("xAxisName", &OnScreenJoystick::xAxisName)
      .Field("yAxisName", &OnScreenJoystick::yAxisName);
}

void OnScreenJoystick::Start() { restPosition = transform().position(); }

// For XOnly, drivesX becomes true and drivesY false, and yAxis is left as it was. Callers
// therefore test the flag as well as the pointer.
void RegisterAxisPair(AxisSelection selection, const std::string& xName, const std::string& yName, bool& drivesX,
                      bool& drivesY, std::shared_ptr<AxisRecord>& xAxis, std::shared_ptr<AxisRecord>& yAxis) {
  drivesX = UsesX(selection);
  drivesY = UsesY(selection);
  if (drivesX) {
    xAxis = std::make_shared<AxisRecord>(xName);
    VirtualInputManager::RegisterAxis(xAxis);
  }
  if (drivesY) {
    yAxis = std::make_shared<AxisRecord>(yName);
    VirtualInputManager::RegisterAxis(yAxis);
  }
}

void OnScreenJoystick::RegisterAxes() {
  RegisterAxisPair(axisSelection, xAxisName, yAxisName, drivesX, drivesY, xAxis, yAxis);
}

void OnScreenJoystick::OnDisable() {
  if (drivesX && xAxis) xAxis->Remove();
  if (drivesY && yAxis) yAxis->Remove();
}

void OnScreenJoystick::WriteAxes(engine::Vector3 position) {
  const engine::Vector3 offset = position - restPosition;
  const float limit = static_cast<float>(travelLimit);
  // With a limit of 100, an offset of 50 reads 0.5; the test for 0 avoids a division by zero.
  if (drivesX && xAxis) xAxis->SetValue(limit != 0 ? offset.x / limit : 0);
  if (drivesY && yAxis) yAxis->SetValue(limit != 0 ? offset.y / limit : 0);
}

void OnScreenJoystick::OnDrag(engine::ui::PointerEventData& eventData) {
  // In 64 bits, so that the most negative limit has a negation.
  const int64_t limit = travelLimit;
  // Each axis is limited by itself, which makes the area a square: with a limit of 100, a pointer
  // at (150, -30) from rest puts the handle at (100, -30) and the axes at 1 and -0.3. An axis not
  // in use keeps offset 0, so the handle stays level with rest on it.
  auto offsetAlong = [&](float pointer, float rest) {
    const int64_t offset = engine::Mathf::ToIntSafe(pointer - rest);
    return static_cast<int>(offset < -limit ? -limit : offset > limit ? limit : offset);
  };
  const int dx = drivesX ? offsetAlong(eventData.position.x, restPosition.x) : 0;
  const int dy = drivesY ? offsetAlong(eventData.position.y, restPosition.y) : 0;
  transform().SetPosition(restPosition + engine::Vector3(static_cast<float>(dx), static_cast<float>(dy), 0));
  WriteAxes(transform().position());
}

void OnScreenJoystick::OnPointerUp(engine::ui::PointerEventData&) {
  // Writing the rest position makes the offset zero, so the axes return to 0 with the handle.
  transform().SetPosition(restPosition);
  WriteAxes(restPosition);
}

}  // namespace samples
