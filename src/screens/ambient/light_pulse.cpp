/*
 * Steps a light's intensity on each update by speed times direction times frame time, turning the
 * direction round once a limit has been reached.
 */
#include "screens/ambient/light_pulse.h"

#include "engine/core/time.h"

namespace screens {

void LightPulse::Describe(engine::TypeInfo<LightPulse>& type) {
  type.Field("targetLight", &LightPulse::targetLight)
      .Field("pulsing", &LightPulse::pulsing)
      .Field("pulseSpeed", &LightPulse::pulseSpeed)
      .Field("maxIntensity", &LightPulse::maxIntensity)
      .Field("minIntensity", &LightPulse::minIntensity)
      .Field("direction", &LightPulse::direction);
}

void LightPulse::Update() {
  if (!pulsing) return;
  engine::Light& light = *targetLight;
  // The limits are tested before the step, so the intensity can pass one by up to a step: 0.98
  // plus 0.05 gives 1.03 under a limit of 1, and the next update turns it down.
  if (light.intensity >= maxIntensity)
    direction = -1;
  else if (light.intensity <= minIntensity)
    direction = 1;
  light.intensity += pulseSpeed * static_cast<float>(direction) * engine::Time::deltaTime();
}

}  // namespace screens
