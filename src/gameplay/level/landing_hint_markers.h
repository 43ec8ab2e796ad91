#pragma once
// Markers that show where the player would land under the other gravity directions.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace gameplay {

class LandingHintMarkers final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LandingHintMarkers>& type);

  void Show(int gravity);
  void Hide();
};

}  // namespace gameplay
