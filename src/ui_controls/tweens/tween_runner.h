#pragma once
// Runs one tween value at a time as a coroutine on a host behaviour: a new tween replaces the running one.
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "ui_controls/tweens/float_tween_value.h"

namespace ui_controls {

template <TweenValueContract T>
class TweenRunner {
 public:
  static constexpr const char* kNoHostWarning = "a tween runner was asked to start a tween before Init gave it a host";

  void Init(engine::Behaviour* host) { coroutineHost = host; }

  /// Stops the running tween (without telling its finish callback) and starts `info`. On an inactive host the
  /// target value is applied at once and the tween does not finish.
  void StartTween(T info) {
    engine::Behaviour* host = coroutineHost.Get();
    if (!host) {
      engine::Debug::LogWarning(kNoHostWarning);
      return;
    }
    if (currentTween) {
      host->StopCoroutine(currentTween);
      currentTween = {};
    }
    if (!host->gameObject().activeInHierarchy()) {
      info.TweenValue(1);
      return;
    }
    currentTween = host->StartCoroutine(Start(info));
  }

  /// The routine that plays a copy of `info`: a step each frame, then the target and the finish callback on the
  /// frame after the time has run out.
  static engine::Coroutine Start(T info) {
    if (!info.ValidTarget()) co_return;
    float elapsed = 0;
    while (elapsed < info.GetDuration()) {  // also ends at once on a duration of 0 or less, or NaN
      elapsed += info.GetIgnoreTimeScale() ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
      info.TweenValue(engine::Mathf::Clamp01(elapsed / info.GetDuration()));
      co_await engine::NextFrame();
    }
    info.TweenValue(1);
    info.TweenFinished();
  }

  engine::Ref<engine::Behaviour> coroutineHost;
  engine::CoroutineHandle currentTween;
};

}  // namespace ui_controls
