/*
 * Reads the device's acceleration each frame, turns it into an angle and then into a value centred
 * on 0, and sends that to one target. Only the axis target owns a record, registered on enable and
 * dropped on disable; the pointer targets write straight to the virtual input manager.
 */
#include "samples/input/tilt_axis_input.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace samples {

void TiltAxisInput::Describe(engine::TypeInfo<TiltAxisInput>& type) {
  type.Field("output", &TiltAxisInput::output)
      .Field("tiltSource", &TiltAxisInput::tiltSource)
      .Field("tiltRange", &TiltAxisInput::tiltRange)
      .Field("neutralAngle", &TiltAxisInput::neutralAngle);
}

void TiltAxisInput::OnEnable() {
  if (output.kind != TiltTarget::AxisValue) return;
  tiltAxis = std::make_shared<AxisRecord>(output.targetAxis);
  VirtualInputManager::RegisterAxis(tiltAxis);
}

void TiltAxisInput::OnDisable() {
  if (tiltAxis) tiltAxis->Remove();
  tiltAxis.reset();
}

float TiltAxisInput::TiltValue() const {
  constexpr float kDegreesPerRadian = 57.29578f;
  float angle = 0;
  const engine::Vector3 a = engine::Input::acceleration();
  // An all-zero reading has no direction, so the angle stays 0 and the neutral angle is not added.
  if (a != engine::Vector3(0, 0, 0)) {
    // Negating y makes (0, -1, 0) the zero position: atan2(0, 1) is 0 degrees before the neutral
    // angle is added.
    if (tiltSource == TiltSource::AccelerationX) angle = std::atan2(a.x, -a.y) * kDegreesPerRadian + neutralAngle;
    if (tiltSource == TiltSource::AccelerationZ) angle = std::atan2(a.z, -a.y) * kDegreesPerRadian + neutralAngle;
  }
  // With a range of 25, an angle of 12.5 lies 0.75 of the way from -25 to 25, which gives 0.75 * 2
  // - 1 = 0.5.
  return engine::Mathf::InverseLerp(-tiltRange, tiltRange, angle) * 2 - 1;
}

void TiltAxisInput::Update() {
  const float value = TiltValue();
  const float pointer = value * static_cast<float>(engine::Screen::width());
  switch (output.kind) {
    case TiltTarget::AxisValue:
      // Null if the target was another kind when the component was enabled, since the record is
      // made only there.
      if (tiltAxis) tiltAxis->SetValue(value);
      break;
    case TiltTarget::PointerX:
      VirtualInputManager::SetVirtualMouseX(pointer);
      break;
    case TiltTarget::PointerY:
      VirtualInputManager::SetVirtualMouseY(pointer);
      break;
    case TiltTarget::PointerZ:
      VirtualInputManager::SetVirtualMouseZ(pointer);
      break;
  }
}

}  // namespace samples
