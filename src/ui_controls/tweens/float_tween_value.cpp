/*
 * Turns progress into a value and passes it to the listeners; each event is created on its first
 * callback, so an unused one stays null and is skipped.
 */
#include "ui_controls/tweens/float_tween_value.h"

#include "engine/core/mathf.h"

namespace ui_controls {

void FloatTweenValue::TweenValue(float progress) const {
  // From 10 to 20, a progress of 0.25 reports 12.5.
  if (onChanged) onChanged->Invoke(engine::Mathf::Lerp(StartValue, TargetValue, progress));
}

void FloatTweenValue::AddOnChangedCallback(engine::Action<float> callback) {
  // A copy made before this point does not share the event created here.
  if (!onChanged) onChanged = std::make_shared<ChangedEvent>();
  onChanged->AddListener(std::move(callback));
}

void FloatTweenValue::AddOnFinishCallback(engine::Action<> callback) {
  if (!onFinished) onFinished = std::make_shared<FinishedEvent>();
  onFinished->AddListener(std::move(callback));
}

void FloatTweenValue::TweenFinished() const {
  if (onFinished) onFinished->Invoke();
}

}  // namespace ui_controls
