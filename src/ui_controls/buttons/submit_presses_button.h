#pragma once
// A submit (a key or a controller's button) presses a button as a pointer would, optionally showing its
// highlight for a moment first.
#include "engine/core/behaviour.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"

namespace ui_controls {

class SubmitPressesButton : public engine::Behaviour, public engine::ui::ISubmitHandler {
 public:
  static void Describe(engine::TypeInfo<SubmitPressesButton>& type);

  void Start() override;
  void OnSubmit(engine::ui::BaseEventData& eventData) override;
  /// Takes the highlight off the button again.
  void EndHighlight();

  engine::Ref<engine::ui::Button> TargetButton;
  bool ShowHighlight = true;
  float HighlightTime = 0.2f;  ///< Seconds.

 private:
  engine::Ref<engine::ui::EventSystem> eventSystem;
};

}  // namespace ui_controls
