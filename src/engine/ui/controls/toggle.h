#pragma once
#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine::ui {

class ToggleGroup;

/// An on-off switch. Clicking or submitting flips it; in a group, turning one on turns the others off. Setting
/// isOn from code raises onValueChanged at once, and only when the value really changes.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None, Fade };

  static void Describe(TypeInfo<Toggle>& type);

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  /// Changes the value (and the group) without raising onValueChanged.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);
  /// Shown while on.
  Ref<Graphic> graphic;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Event<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  /// Stores the value; `sendCallback` raises the event when it changed.
  virtual void Set(bool value, bool sendCallback);
  /// Shows or hides the graphic.
  virtual void PlayEffect(bool instant);

  bool isOn_ = false;

 private:
  friend class ToggleGroup;
  void InternalToggle();
  /// Moves it to `group`; `setMember` changes the field, otherwise only the registration follows it.
  void SetToggleGroup(ToggleGroup* group, bool setMember);

  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
