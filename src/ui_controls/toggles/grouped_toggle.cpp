/*
 * Holds an on/off state, shows it by fading a check graphic and keeps it in step with an optional
 * set of toggles. Clicks and submits go through Flip to Set, which stores the state, lets the set
 * react, plays the fade and then raises the events. Membership follows activity: enabling
 * registers with the set, and disabling leaves it.
 */
#include "ui_controls/toggles/grouped_toggle.h"

#include "engine/core/mathf.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/events/pointer_event_data.h"
#include "ui_controls/toggles/grouped_toggle_set.h"

namespace ui_controls {

namespace ui = engine::ui;

void GroupedToggle::Describe(engine::TypeInfo<GroupedToggle>& type) {
  using T = GroupedToggle;
  type.Base<ui::Selectable>()
      .Field("TransitionMode", &T::TransitionMode)
      .Field("CheckGraphic", &T::CheckGraphic)
      .Field("Group", &T::group_)
      .Field("ValueChanged", &T::ValueChanged)
      .Field("ToggleChanged", &T::ToggleChanged)
      .Field("IsOn", &T::isOn_)
      .Method("SetIsOn", &T::SetIsOn)
      .Method("Flip", &T::Flip);
}

GroupedToggleSet* GroupedToggle::Group() const { return group_.Get(); }

void GroupedToggle::SetGroup(GroupedToggleSet* set) {
  SetGroup(set, true);
  PlayEffect(true);
}

void GroupedToggle::SetGroup(GroupedToggleSet* set, bool assign) {
  GroupedToggleSet* previous = group_.Get();
  if (GroupedToggleSet* old = group_.Get()) old->UnregisterToggle(*this);
  if (assign) group_ = set;
  GroupedToggleSet* current = group_.Get();
  // OnDisable depends on IsActive() being false by now; otherwise the toggle would register again
  // at once.
  if (current && IsActive()) current->RegisterToggle(*this);
  // Enabling passes the set already held, so a toggle that is on is reported only when it joins a
  // different one.
  if (current && set && set != previous && isOn_ && IsActive()) current->OnMemberSwitchedOn(this);
}

void GroupedToggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  isOn_ = value;
  GroupedToggleSet* set = group_.Get();
  if (set && IsActive()) {
    // The new state is stored before the set is consulted. Switching off the last member that is
    // on thus finds none on and, unless AllowSwitchOff is set, turns it back on; the events still
    // follow, with true.
    if (isOn_) {
      set->OnMemberSwitchedOn(this);
    } else if (!set->AnyMemberOn() && !set->AllowSwitchOff) {
      // The set refuses to end with no member on.
      isOn_ = true;
      set->OnMemberSwitchedOn(this);
    }
  }
  PlayEffect(TransitionMode == Transition::None);
  if (notify) {
    ValueChanged.Invoke(isOn_);
    ToggleChanged.Invoke(this);
  }
}

void GroupedToggle::PlayEffect(bool instant) {
  ui::Graphic* graphic = CheckGraphic.Get();
  if (!graphic) return;
  // The graphic stays active and only its alpha changes, which OnDidApplyAnimationProperties
  // relies on.
  graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kFadeSeconds, true);
}

void GroupedToggle::Flip() {
  if (IsActive() && IsInteractable()) Set(!isOn_, true);
}

void GroupedToggle::OnPointerClick(ui::PointerEventData& e) {
  if (e.button == ui::PointerEventData::InputButton::Left) Flip();
}

void GroupedToggle::OnSubmit(ui::BaseEventData&) { Flip(); }

void GroupedToggle::OnEnable() {
  Selectable::OnEnable();
  SetGroup(group_.Get(), false);
  PlayEffect(true);
}

void GroupedToggle::OnDisable() {
  // Leaves the set but keeps the reference, so that enabling joins it again.
  SetGroup(nullptr, false);
  Selectable::OnDisable();
}

void GroupedToggle::Start() { PlayEffect(true); }

void GroupedToggle::OnDidApplyAnimationProperties() {
  if (ui::Graphic* graphic = CheckGraphic.Get()) {
    // The graphic's alpha stands for the state before the animation wrote isOn_. If isOn_ is now
    // true over a hidden graphic, it is first set to false, so that Set(true) sees a change and
    // does not return early.
    const bool visible = !engine::Mathf::Approximately(graphic->canvasRenderer().GetColor().a, 0);
    if (isOn_ != visible) {
      // The state is put back through Set, so the set's rules, the graphic and both events follow it.
      isOn_ = visible;
      Set(!visible, true);
    }
  }
  Selectable::OnDidApplyAnimationProperties();
}

}  // namespace ui_controls
