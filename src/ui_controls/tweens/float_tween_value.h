#pragma once
// One float tween for the UI: where it starts and ends, how long it takes on which clock, and whom it tells.
#include <concepts>
#include <memory>

#include "engine/core/event.h"

namespace ui_controls {

/// What TweenRunner asks of a tween value.
template <class T>
concept TweenValueContract = requires(T& t, const T& c, float progress) {
  t.TweenValue(progress);
  { c.GetIgnoreTimeScale() } -> std::convertible_to<bool>;
  { c.GetDuration() } -> std::convertible_to<float>;
  { c.ValidTarget() } -> std::convertible_to<bool>;
  t.TweenFinished();
};

struct FloatTweenValue {
  using ChangedEvent = engine::Event<float>;
  using FinishedEvent = engine::Event<>;

  float StartValue = 0;          ///< The value at progress 0.
  float TargetValue = 0;         ///< The value at progress 1.
  float Duration = 0;            ///< Seconds.
  bool IgnoreTimeScale = false;  ///< Advance with the unscaled frame time, so it runs while paused.
  /// Created with the first callback; copies of the value share them.
  std::shared_ptr<ChangedEvent> onChanged;
  std::shared_ptr<FinishedEvent> onFinished;

  /// Tells onChanged the value at `progress`, held to 0..1.
  void TweenValue(float progress) const;
  void AddOnChangedCallback(engine::Action<float> callback);
  void AddOnFinishCallback(engine::Action<> callback);
  bool GetIgnoreTimeScale() const { return IgnoreTimeScale; }
  float GetDuration() const { return Duration; }
  /// A tween that tells nobody of its values has nothing to drive.
  bool ValidTarget() const { return onChanged != nullptr; }
  void TweenFinished() const;
};

static_assert(TweenValueContract<FloatTweenValue>);

}  // namespace ui_controls
