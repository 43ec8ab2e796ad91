/*
 * Keeps the on-off state, its graphic and its place in a group in step. Clicks and submits pass
 * through InternalToggle into Set, which lets an active group correct the new state before the
 * effect and the event follow. Registration with the group lasts only while the toggle is active,
 * whereas the group field outlives disabling.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

namespace {
/// Seconds the graphic takes to fade in or out.
constexpr float kFadeSeconds = 0.1f;
}  // namespace

void Toggle::Describe(TypeInfo<Toggle>& type) {
  type.Base<Selectable>()
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group_)
      .Field("toggleTransition", &Toggle::toggleTransition)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  SetToggleGroup(group, true);
  PlayEffect(true);
}

// Unregisters from the group in the field first, so that must happen before the field is
// overwritten. OnDisable passes null without setting the member, which lets OnEnable register with
// the same group again.
void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  if (setMember) group_ = group;
  if (group && IsActive()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(group_.Get(), false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  const bool old = isOn_;
  // Stored before asking the group, because AnyTogglesOn reads this toggle too. If the only toggle
  // on is switched off and that is not allowed, the state returns to on and the check against
  // `old` ends the call with no effect or event.
  isOn_ = value;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    // The group may refuse to leave no toggle on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(*this, sendCallback);
    }
  }
  if (isOn_ == old) return;
  PlayEffect(toggleTransition == ToggleTransition::None);
  // In a group the others have already been turned off, and their events raised, by this point.
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* g = graphic.Get();
  if (!g) return;
  g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kFadeSeconds, true);
}

void Toggle::InternalToggle() {
  // Input is refused on an inactive or non-interactable toggle; SetIsOn from code has no such
  // check.
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace engine::ui
