#pragma once
// What a scene with on-screen controls needs around them: a rig that switches its child controls on, a guard that
// makes sure there is a UI event system, and a behaviour that reloads the scene on the reset button.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace samples {

/// The name of an event system object that these components create.
inline constexpr const char* kEventSystemObjectName = "EventSystem";

class TouchControlsSwitch final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TouchControlsSwitch>& type);

  void OnEnable() override { RefreshControls(); }
  void Start() override;
  void RefreshControls() { SetControlsActive(true); }
  /// Every direct child of the rig.
  void SetControlsActive(bool active);
};

class EventSystemGuard final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<EventSystemGuard>&) {}

  void Awake() override;
};

class ResetOnButton final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ResetOnButton>&) {}

  void Update() override;
};

}  // namespace samples
