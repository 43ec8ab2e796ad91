/*
 * Bobs an object on a sine wave around the height it had at Start.
 */
#include "screens/ambient/floating_bob.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace screens {

void FloatingBob::Describe(engine::TypeInfo<FloatingBob>& type) {
  type.Field("amplitude", &FloatingBob::amplitude).Field("frequency", &FloatingBob::frequency);
}

void FloatingBob::Start() { baseY = transform().position().y; }

void FloatingBob::Update() {
  const engine::Vector3 at = transform().position();
  // The frequency is in radians a second, so one full bob takes 2π / frequency seconds.
  const float y = baseY + std::sin(engine::Time::time() * frequency) * amplitude;
  transform().SetPosition({at.x, y, at.z});
}

}  // namespace screens
