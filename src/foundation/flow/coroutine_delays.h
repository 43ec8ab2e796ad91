#pragma once
// Runs an action a moment later, as a coroutine the caller starts on one of its components (so
// the delay ends when that component is disabled): after one frame's delta time of game time or
// of real time, or at the end of the frame. The action never runs in the starting frame.
#include "engine/core/coroutine.h"
#include "engine/core/event.h"

namespace foundation {

class CoroutineDelays {
 public:
  static engine::Coroutine AfterShortWait(engine::Action<> action);
  static engine::Coroutine AfterShortRealtimeWait(engine::Action<> action);
  static engine::Coroutine AtEndOfFrame(engine::Action<> action);
};

}  // namespace foundation
