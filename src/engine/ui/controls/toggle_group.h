#pragma once
#include <vector>

#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class Toggle;

/// Keeps at most one of its toggles on; unless switching off is allowed, exactly one once any is.
class ToggleGroup : public UIBehaviour {
 public:
  static void Describe(TypeInfo<ToggleGroup>& type);

  bool allowSwitchOff = false;

  /// Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  /// Turns one toggle on when none is and switching off is not allowed; keeps only the first of several on.
  void EnsureValidState();
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
