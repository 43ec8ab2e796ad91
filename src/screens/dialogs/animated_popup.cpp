/*
 * Triggers the animators one by one from a coroutine, which OnEnable starts by the name that
 * Describe registers.
 */
#include "screens/dialogs/animated_popup.h"

namespace screens {

void AnimatedPopup::Describe(engine::TypeInfo<AnimatedPopup>& type) {
  type.Field("animators", &AnimatedPopup::animators)
      .Method(std::string(kTriggerRoutine), &AnimatedPopup::TriggerRoutine);
}

engine::Coroutine AnimatedPopup::TriggerRoutine() {
  for (size_t i = 0; i < animators.size(); ++i) {
    engine::Ref<engine::Animator> animator = animators[i];
    animator->SetTrigger(kTrigger);
    // Real time keeps the pace the same when the game's time scale changes.
    co_await engine::WaitForSecondsRealtime(kStepTime);
  }
}

}  // namespace screens
