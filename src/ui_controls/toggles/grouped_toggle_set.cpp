/*
 * Keeps the list of member toggles and puts the others off when one goes on. Registering a toggle
 * also hooks ForwardMemberValue to its ValueChanged, so member changes come out again through
 * MemberValueChanged. OnMemberSwitchedOn works through a snapshot from Members() and raises
 * GroupChanged once that walk is over. A toggle has to be registered before it is reported as
 * switched on, or EnsureMember throws.
 */
#include "ui_controls/toggles/grouped_toggle_set.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "ui_controls/toggles/grouped_toggle.h"

namespace ui_controls {

void GroupedToggleSet::Describe(engine::TypeInfo<GroupedToggleSet>& type) {
  using S = GroupedToggleSet;
  type.Field("AllowSwitchOff", &S::AllowSwitchOff)
      .Field("GroupChanged", &S::GroupChanged)
      .Field("MemberValueChanged", &S::MemberValueChanged)
      .Field("SelectedToggle", &S::SelectedToggle)
      .Method("SwitchAllOff", &S::SwitchAllOff)
      .Method("LogValueA", &S::LogValueA)
      .Method("LogValueB", &S::LogValueB);
}

std::vector<GroupedToggle*> GroupedToggleSet::Members() const {
  std::vector<GroupedToggle*> out;
  // References that no longer yield a toggle are skipped, so the result can be shorter than
  // members_.
  for (const auto& m : members_)
    if (GroupedToggle* t = m.Get()) out.push_back(t);
  return out;
}

void GroupedToggleSet::RegisterToggle(GroupedToggle& toggle) {
  // A repeated registration changes nothing, which keeps one entry and one listener per toggle.
  for (const auto& m : members_)
    if (m.Get() == &toggle) return;
  members_.emplace_back(&toggle);
  toggle.ValueChanged.AddListener({this, &GroupedToggleSet::ForwardMemberValue});
}

void GroupedToggleSet::UnregisterToggle(GroupedToggle& toggle) {
  const auto before = members_.size();
  std::erase_if(members_, [&](const engine::Ref<GroupedToggle>& m) { return m.Get() == &toggle; });
  // The listener goes only if an entry was erased; a toggle that was not a member is left
  // untouched.
  if (members_.size() != before) toggle.ValueChanged.RemoveListener({this, &GroupedToggleSet::ForwardMemberValue});
}

void GroupedToggleSet::ForwardMemberValue(bool value) { MemberValueChanged.Invoke(value); }

void GroupedToggleSet::EnsureMember(GroupedToggle* toggle) const {
  const bool member = toggle && std::any_of(members_.begin(), members_.end(),
                                            [&](const engine::Ref<GroupedToggle>& m) { return m.Get() == toggle; });
  if (!member)
    throw std::invalid_argument(
        fmt::format(fmt::runtime(kNotAMemberError), toggle ? toggle->DebugPath() : std::string("(none)"), DebugPath()));
}

void GroupedToggleSet::OnMemberSwitchedOn(GroupedToggle* toggle) {
  EnsureMember(toggle);
  // Listeners told by Set may register or unregister toggles, so the loop runs over a copy. It
  // follows registration order: with A, B, C and B switched on, A goes off before SelectedToggle
  // becomes B, and C after.
  for (GroupedToggle* member : Members()) {
    if (member == toggle)
      SelectedToggle = toggle;
    else
      member->Set(false, true);
  }
  GroupChanged.Invoke(AnyMemberOn());
}

bool GroupedToggleSet::AnyMemberOn() const {
  for (const auto& m : members_)
    if (m && m->IsOn()) return true;
  return false;
}

std::vector<GroupedToggle*> GroupedToggleSet::MembersOn() const {
  std::vector<GroupedToggle*> out;
  for (GroupedToggle* member : Members())
    if (member->IsOn()) out.push_back(member);
  return out;
}

void GroupedToggleSet::SwitchAllOff() {
  const bool allowed = AllowSwitchOff;
  // Set obeys the set's rules, so switching off is allowed for the length of the loop and the
  // earlier setting is put back afterwards.
  AllowSwitchOff = true;
  for (GroupedToggle* member : Members()) member->Set(false, true);
  AllowSwitchOff = allowed;
}

void GroupedToggleSet::LogValueA(bool value) {
  engine::Debug::Log(fmt::format("{}{}{}", kLogValueA, value, kLogValueEnd));
}

void GroupedToggleSet::LogValueB(bool value) {
  engine::Debug::Log(fmt::format("{}{}{}", kLogValueB, value, kLogValueEnd));
}

}  // namespace ui_controls
