#pragma once
// Two helpers for screens of any pixel density: a drag threshold that scales with it, and a label showing it.
#include "engine/core/behaviour.h"
#include "engine/ui/text.h"

namespace ui_controls {

/// Sets the event system's drag threshold at start to `baseDragThreshold` scaled from `referenceDpi` to the
/// screen's density, in whole pixels.
class DpiDragThreshold final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<DpiDragThreshold>& type);
  void Start() override;

  /// `base` x `dpi` (truncated) / `reference`, in integers truncated toward zero; 0 for a reference of 0.
  static int ScaledThreshold(int base, float dpi, int reference);

  int baseDragThreshold = 6;  ///< Pixels at the reference density.
  int referenceDpi = 210;
  int dragThreshold = 0;  ///< The computed threshold, in pixels.
};

/// Shows the screen's density on the text of its object, every frame.
class DpiReadout final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<DpiReadout>& type);
  void Start() override;
  void Update() override;

  engine::Ref<engine::ui::Text> label;
};

}  // namespace ui_controls
