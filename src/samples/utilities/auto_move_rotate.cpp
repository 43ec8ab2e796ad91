/*
 * Moves and turns a transform each frame by rate times elapsed seconds, taken from the engine's
 * frame time or from the real-time clock.
 */
#include "samples/utilities/auto_move_rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace samples {

void AutoMoveRotate::Describe(engine::TypeInfo<AutoMoveRotate>& type) {
  type.Field("moveUnitsPerSecond", &AutoMoveRotate::moveUnitsPerSecond)
      .Field("rotateDegreesPerSecond", &AutoMoveRotate::rotateDegreesPerSecond)
      .Field("ignoreTimescale", &AutoMoveRotate::ignoreTimescale);
}

// Seeds the clock, so that the first real-time step does not span the whole time since startup.
void AutoMoveRotate::Start() { lastRealTime = engine::Time::realtimeSinceStartup(); }

void AutoMoveRotate::Update() {
  float dt = engine::Time::deltaTime();
  if (ignoreTimescale) {
    const float now = engine::Time::realtimeSinceStartup();
    dt = now - lastRealTime;
    lastRealTime = now;
  }
  // The move comes before the turn, so a move in own space follows the heading held before this
  // frame's turn.
  transform().Translate(moveUnitsPerSecond.value * dt, moveUnitsPerSecond.space == VectorInSpace::Space::Self);
  transform().Rotate(rotateDegreesPerSecond.value * dt, rotateDegreesPerSecond.space == VectorInSpace::Space::Self);
}

}  // namespace samples
