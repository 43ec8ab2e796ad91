#pragma once
// Animates one float from `from` to `to` over `duration` through an easing curve, stepped by a
// coroutine of its own. It plays forwards or backwards, pauses, loops a number of times or for
// ever, and can ping-pong between its ends.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "foundation/tweens/easing.h"

namespace foundation {

enum class TweenUpdateMode : int32_t {
  ScaledEndOfFrame = 0,    ///< by the scaled frame time, at the end of each frame
  UnscaledEndOfFrame = 1,  ///< by the unscaled frame time (goes on while paused)
  FixedUpdate = 2,         ///< by the fixed step after each fixed update; any other value too
};

enum class TweenState : int32_t { Stopped = 0, Paused = 1, PlayingForward = 2, PlayingBackward = 3 };

enum class TweenStopMode : int32_t {
  KeepTime = 0,  ///< Stop leaves the time where it is
  Rewind = 1,    ///< Stop returns the time to 0
};

class ValueTween final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ValueTween>& type);

  engine::Event<ValueTween&> Updated;       ///< After every change of the time.
  engine::Event<ValueTween&> StateChanged;  ///< When SetState changes the state.
  engine::Event<ValueTween&> Completed;     ///< When the last pass ends.
  engine::Event<ValueTween&> Looped;        ///< When a pass ends that is not the last.

  TweenUpdateMode updateMode = TweenUpdateMode::ScaledEndOfFrame;
  TweenStopMode stopMode = TweenStopMode::KeepTime;
  bool pingPong = false;  ///< At a pass end, reverse instead of restarting.
  float from = 0;
  float to = 1;
  float duration = 1;  ///< Seconds for one pass; must be above 0.
  int32_t loops = 0;   ///< Further passes after the first; negative: endless.
  EaseFunction ease = &Easing::EaseInOutQuad;

  /// Changes the state: raises StateChanged and restarts the stepping routine for a playing
  /// state (or leaves none running). Setting the current state again does nothing.
  void SetState(TweenState next);
  void PlayForward() { SetState(TweenState::PlayingForward); }
  void PlayBackward() { SetState(TweenState::PlayingBackward); }
  void Pause() { SetState(TweenState::Paused); }
  /// Back to the state before the latest change.
  void Resume() { SetState(previousState_); }
  void Stop();
  /// Moves to `seconds` into the pass; the value follows linearly here, without the ease.
  void SetTime(float seconds);
  void Rewind() { SetTime(0); }
  void SkipToEnd() { SetTime(duration); }
  bool IsPlaying() const { return state_ == TweenState::PlayingForward || state_ == TweenState::PlayingBackward; }
  /// One update by `seconds` in the current direction.
  void Step(float seconds);

  // Plain accessors: a set writes the field only.
  TweenState state() const { return state_; }
  void SetStateField(TweenState s) { state_ = s; }
  TweenState previousState() const { return previousState_; }
  void SetPreviousState(TweenState s) { previousState_ = s; }
  float normalizedTime() const { return normalizedTime_; }
  void SetNormalizedTime(float t) { normalizedTime_ = t; }
  float value() const { return value_; }
  void SetValue(float v) { value_ = v; }
  float delta() const { return delta_; }
  void SetDelta(float d) { delta_ = d; }
  int32_t loopsDone() const { return loopsDone_; }
  void SetLoopsDone(int32_t n) { loopsDone_ = n; }

  engine::Coroutine CreateRoutine();

 private:
  TweenState state_ = TweenState::Stopped;
  TweenState previousState_ = TweenState::Stopped;
  float normalizedTime_ = 0;
  float value_ = 0;
  float delta_ = 0;
  int32_t loopsDone_ = 0;
  engine::CoroutineHandle routine_;
};

}  // namespace foundation
