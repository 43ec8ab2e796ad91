/*
 * Filters the time scale before it reaches the shared clock state.
 */
#include "engine/core/time.h"

#include <cmath>

namespace engine {

void Time::SetTimeScale(float scale) { s.timeScale = (std::isfinite(scale) && scale > 0) ? scale : 0.0f; }

}  // namespace engine
