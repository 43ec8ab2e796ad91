/*
 * Keeps both settings in file-level variables, so a change applies to the whole program.
 */
#include "engine/graphics/render_settings.h"

#include <cmath>

namespace engine {

namespace {
Color ambient{0.35f, 0.37f, 0.42f, 1};
float shadowRange = 150;
}  // namespace

Color RenderSettings::ambientLight() { return ambient; }
void RenderSettings::SetAmbientLight(Color color) { ambient = color; }

float QualitySettings::shadowDistance() { return shadowRange; }
void QualitySettings::SetShadowDistance(float distance) {
  // NaN leaves the old distance in place; a negative one, such as -5, is stored as 0.
  if (!std::isnan(distance)) shadowRange = distance > 0 ? distance : 0;
}

}  // namespace engine
