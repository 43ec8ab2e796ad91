#include "gameplay/level/landing_hint_markers.h"

namespace gameplay {

void LandingHintMarkers::Describe(engine::TypeInfo<LandingHintMarkers>& type) {
  type.Method("Hide", &LandingHintMarkers::Hide);
}

void LandingHintMarkers::Show(int gravity) { (void)gravity; }

void LandingHintMarkers::Hide() {}

}  // namespace gameplay
