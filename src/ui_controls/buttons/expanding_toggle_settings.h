#pragma once
// How the expanding toggles below it change height: at once, or by a tween of a given length.
#include "engine/core/behaviour.h"

namespace ui_controls {

class ExpandingToggleSettings : public engine::Behaviour {
 public:
  enum class ExpandMode { Instant, Tween };

  static void Describe(engine::TypeInfo<ExpandingToggleSettings>& type) {
    type.Field("Mode", &ExpandingToggleSettings::Mode).Field("Duration", &ExpandingToggleSettings::Duration);
  }

  ExpandMode Mode = ExpandMode::Instant;
  float Duration = 0.3f;  ///< Seconds of unscaled time a tween takes.
};

}  // namespace ui_controls
