/*
 * Keeps one trigger name per selectable state as a plain string with a default, and binds each to
 * a field name.
 */
#pragma once
#include <string>

#include "engine/core/field_codec.h"

namespace engine::ui {

/// The animator triggers of a selectable's states for the animation transition.
struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";

  // The quoted names are separate from the members, so renaming a member leaves the described name
  // as it was until its string is changed too.
  static void Describe(RecordInfo<AnimationTriggers>& record) {
    record.Field("normalTrigger", &AnimationTriggers::normalTrigger)
        .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
        .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
        .Field("selectedTrigger", &AnimationTriggers::selectedTrigger)
        .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
  }
};

}  // namespace engine::ui
