/*
 * Holds the registered toggles and settles which of them is on. Toggles report to NotifyToggleOn,
 * which switches the others off through their own setters, and those setters ask the group in turn
 * whether off is allowed. The list holds plain pointers, so a toggle has to unregister before it
 * goes away.
 */
#include "engine/ui/controls/toggle_group.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/controls/toggle.h"

namespace engine::ui {

void ToggleGroup::Describe(TypeInfo<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff).Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
    Debug::LogError("a toggle that is not in the group told it that it is on", toggle.DebugPath());
    return;
  }
  const auto others = toggles_;  // turning one off may change the list
  for (Toggle* other : others) {
    if (other == &toggle) continue;
    if (sendCallback)
      other->SetIsOn(false);
    else
      other->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
  // The first toggle to join a group that needs one on is switched on, with its event, even if it
  // was off.
  if (!allowSwitchOff && !AnyTogglesOn()) {
    toggle.SetIsOn(true);
    NotifyToggleOn(toggle);
  }
}

// No replacement is chosen when the toggle that was on leaves; that waits for the next
// registration or EnsureValidState.
void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_)
    if (t->isOn()) on.push_back(t);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
    NotifyToggleOn(*toggles_.front());
  }
  const auto on = ActiveToggles();
  // First means earliest in registration order; the rest are turned off with their events.
  if (on.size() > 1) NotifyToggleOn(*GetFirstActiveToggle());
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff;
  // Without this the last toggle would find none on and turn itself back on. The old setting
  // returns after the loop.
  allowSwitchOff = true;
  const auto all = toggles_;
  for (Toggle* t : all) {
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = old;
}

}  // namespace engine::ui
