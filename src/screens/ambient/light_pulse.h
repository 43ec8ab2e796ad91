#pragma once
// Pulses a light's intensity up and down between two limits at a steady rate, while `pulsing` is set.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/graphics/light.h"

namespace screens {

class LightPulse final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LightPulse>& type);

  void Update() override;

  engine::Ref<engine::Light> targetLight;
  bool pulsing = false;
  float pulseSpeed = 0;    ///< Intensity gained or lost a second.
  float maxIntensity = 0;  ///< At or above it the pulse turns down...
  float minIntensity = 0;  ///< ... and at or below it, up.
  int direction = -1;      ///< +1 while rising, -1 while falling.
};

}  // namespace screens
