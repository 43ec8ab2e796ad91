/*
 * Each routine suspends once and then runs its action; the two timed ones take the delta time as
 * it stands when they reach their wait.
 */
#include "foundation/flow/coroutine_delays.h"

#include "engine/core/time.h"

namespace foundation {

engine::Coroutine CoroutineDelays::AfterShortWait(engine::Action<> action) {
  co_await engine::WaitForSeconds(engine::Time::deltaTime());
  action();
}

engine::Coroutine CoroutineDelays::AfterShortRealtimeWait(engine::Action<> action) {
  co_await engine::WaitForSecondsRealtime(engine::Time::deltaTime());
  action();
}

engine::Coroutine CoroutineDelays::AtEndOfFrame(engine::Action<> action) {
  co_await engine::WaitForEndOfFrame();
  action();
}

}  // namespace foundation
