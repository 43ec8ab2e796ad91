/*
 * Sets a camera's background each frame from game time alone, with no state kept between frames.
 */
#include "screens/ambient/background_color_cycler.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"

namespace screens {

void BackgroundColorCycler::Describe(engine::TypeInfo<BackgroundColorCycler>& type) {
  type.Field("colorA", &BackgroundColorCycler::colorA)
      .Field("colorB", &BackgroundColorCycler::colorB)
      .Field("cycleSpeed", &BackgroundColorCycler::cycleSpeed)
      .Field("targetCamera", &BackgroundColorCycler::targetCamera);
}

void BackgroundColorCycler::Update() {
  // At cycleSpeed 0.5, t is 0.5 after one second, 1 after two and 0 again after four.
  const float t = engine::Mathf::PingPong(engine::Time::time() * cycleSpeed, 1);
  targetCamera->backgroundColor = engine::Color::Lerp(colorA, colorB, t);
}

}  // namespace screens
