#pragma once
// An on/off selectable (a check box or a radio button) whose check graphic fades in and out. In a
// GroupedToggleSet, switching one member on switches the others off.
#include "engine/core/event.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphic.h"

namespace ui_controls {

class GroupedToggleSet;

class GroupedToggle : public engine::ui::Selectable,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::ISubmitHandler,
                      public engine::ui::ICanvasElement {
 public:
  enum class Transition { None, Fade };
  using ValueChangedEvent = engine::Event<bool>;
  using ToggleChangedEvent = engine::Event<GroupedToggle*>;

  /// Seconds of unscaled time the check graphic takes to fade.
  static constexpr float kFadeSeconds = 0.1f;

  static void Describe(engine::TypeInfo<GroupedToggle>& type);

  GroupedToggleSet* Group() const;
  /// Moves the toggle to `set` and shows its state at once.
  void SetGroup(GroupedToggleSet* set);
  /// Leaves the previous set and, with `assign`, stores `set`; joins the stored set when active. An on toggle
  /// that joins a new set switches that set's other members off.
  void SetGroup(GroupedToggleSet* set, bool assign);
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void Set(bool value) { Set(value, true); }
  /// Stores the value under the set's rules, shows it, and with `notify` raises both events with the final state.
  void Set(bool value, bool notify);
  /// Fades the check graphic in or out; `instant` shows the state at once.
  void PlayEffect(bool instant);
  /// Switches the value over while active and interactable.
  void Flip();

  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  void OnSubmit(engine::ui::BaseEventData& eventData) override;
  void Rebuild(engine::ui::CanvasUpdate) override {}

  Transition TransitionMode = Transition::Fade;
  engine::Ref<engine::ui::Graphic> CheckGraphic;
  ValueChangedEvent ValueChanged;
  /// Raised with the toggle itself, right after ValueChanged.
  ToggleChangedEvent ToggleChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  /// An animation that shows or hides the check graphic changes the state to match.
  void OnDidApplyAnimationProperties() override;

 private:
  engine::Ref<GroupedToggleSet> group_;
  bool isOn_ = false;
};

}  // namespace ui_controls
