/*
 * Steps a float along an eased curve from a coroutine that waits for a frame end or a fixed update
 * and then calls Step. SetState is the one place that starts and stops this coroutine. Step moves
 * the normalized time, raises Updated and, at the end of a pass, either finishes through Stop or
 * begins another pass.
 */
#include "foundation/tweens/value_tween.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/core/time.h"

namespace foundation {

void ValueTween::Describe(engine::TypeInfo<ValueTween>& type) {
  type.Field("updateMode", &ValueTween::updateMode)
      .Field("stopMode", &ValueTween::stopMode)
      .Field("pingPong", &ValueTween::pingPong)
      .Field("from", &ValueTween::from)
      .Field("to", &ValueTween::to)
      .Field("duration", &ValueTween::duration)
      .Field("loops", &ValueTween::loops)
      .Method("PlayForward", &ValueTween::PlayForward)
      .Method("PlayBackward", &ValueTween::PlayBackward)
      .Method("Pause", &ValueTween::Pause)
      .Method("Resume", &ValueTween::Resume)
      .Method("Stop", &ValueTween::Stop)
      .Method("Rewind", &ValueTween::Rewind)
      .Method("SkipToEnd", &ValueTween::SkipToEnd);
}

void ValueTween::SetState(TweenState next) {
  if (next == state_) return;
  previousState_ = state_;
  state_ = next;
  StateChanged.Invoke(*this);
  // The routine is replaced after the event and by the state as it is then, so a listener that
  // changes the state itself still leaves one routine at most.
  StopCoroutine(routine_);
  routine_ = {};
  if (IsPlaying()) routine_ = StartCoroutine(CreateRoutine());
}

void ValueTween::Stop() {
  SetState(TweenState::Stopped);
  loopsDone_ = 0;
  // With KeepTime a finished forward tween stays at 1, and playing it forwards again ends on the
  // first step unless it is rewound.
  if (stopMode == TweenStopMode::Rewind) SetTime(0);
}

void ValueTween::SetTime(float seconds) {
  normalizedTime_ = std::clamp(seconds / duration, 0.0f, 1.0f);
  float old = value_;
  value_ = from + normalizedTime_ * (to - from);
  delta_ = value_ - old;
  Updated.Invoke(*this);
}

void ValueTween::Step(float seconds) {
  const bool forward = state_ == TweenState::PlayingForward;
  float t = forward ? normalizedTime_ + seconds / duration : normalizedTime_ - seconds / duration;
  const float target = forward ? 1.0f : 0.0f;
  // Time beyond the end is dropped, not carried over: 0.9 plus 0.3 s of a 2 s pass is 1.05 and
  // becomes 1.
  normalizedTime_ = std::clamp(t, 0.0f, 1.0f);
  const bool passEnded = engine::Mathf::Approximately(normalizedTime_, target);
  float old = value_;
  value_ = (to - from) * ease(0, 1, normalizedTime_) + from;
  delta_ = value_ - old;
  Updated.Invoke(*this);
  if (!passEnded) return;

  ++loopsDone_;
  // With loops = 2 the third pass gives 3 > 2 and completes; under ping-pong each direction counts
  // as a pass.
  if (loops >= 0 && loopsDone_ > loops) {
    Completed.Invoke(*this);
    Stop();
    return;
  }
  // A restart raises Updated a second time within this step, now with the value of the starting
  // end.
  if (pingPong)
    SetState(forward ? TweenState::PlayingBackward : TweenState::PlayingForward);
  else
    SetTime(forward ? 0 : duration);  // a backward pass starts again from its own beginning
  Looped.Invoke(*this);
}

engine::Coroutine ValueTween::CreateRoutine() {
  // The first run only waits; each later run steps by the time source of the wait before it.
  for (;;) {
    if (updateMode == TweenUpdateMode::ScaledEndOfFrame) {
      co_await engine::WaitForEndOfFrame();
      Step(engine::Time::deltaTime());
    } else if (updateMode == TweenUpdateMode::UnscaledEndOfFrame) {
      co_await engine::WaitForEndOfFrame();
      Step(engine::Time::unscaledDeltaTime());
    } else {
      co_await engine::WaitForFixedUpdate();
      Step(engine::Time::fixedDeltaTime());
    }
  }
}

}  // namespace foundation
