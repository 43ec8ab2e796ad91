#pragma once
// Makes its member toggles mutually exclusive, can refuse to let the last one go off, remembers the one switched
// on last, and passes its members' value changes on. Members register themselves; the set never searches.
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/ui_behaviour.h"

namespace ui_controls {

class GroupedToggle;

class GroupedToggleSet : public engine::ui::UIBehaviour {
 public:
  using ChangedEvent = engine::Event<bool>;

  static constexpr const char* kNotAMemberError = "toggle {} is not a member of toggle set {}";
  static constexpr const char* kLogValueA = "toggle set member value A: ";
  static constexpr const char* kLogValueB = "toggle set member value B: ";
  static constexpr const char* kLogValueEnd = ".";

  static void Describe(engine::TypeInfo<GroupedToggleSet>& type);

  void RegisterToggle(GroupedToggle& toggle);
  void UnregisterToggle(GroupedToggle& toggle);
  /// Raises MemberValueChanged; listens to every member's ValueChanged.
  void ForwardMemberValue(bool value);
  /// Throws std::invalid_argument unless `toggle` is a live member.
  void EnsureMember(GroupedToggle* toggle) const;
  /// `toggle` becomes the selected one and every other member goes off; then GroupChanged.
  void OnMemberSwitchedOn(GroupedToggle* toggle);
  bool AnyMemberOn() const;
  /// The members that are on, in member order.
  std::vector<GroupedToggle*> MembersOn() const;
  /// Switches every member off, whatever AllowSwitchOff says; SelectedToggle stays.
  void SwitchAllOff();
  /// Diagnostic listeners: one line in the log each.
  void LogValueA(bool value);
  void LogValueB(bool value);
  /// The registered members, in registration order.
  std::vector<GroupedToggle*> Members() const;

  bool AllowSwitchOff = false;
  /// Raised after a member was switched on, with whether any member is on.
  ChangedEvent GroupChanged;
  /// Raised with a member's new value whenever a member raises its ValueChanged.
  ChangedEvent MemberValueChanged;
  /// The member switched on last; switching off never clears it.
  engine::Ref<GroupedToggle> SelectedToggle;

 private:
  std::vector<engine::Ref<GroupedToggle>> members_;
};

}  // namespace ui_controls
