#pragma once
// The frame loop's input step, for a fixture that runs frames without the program's runtime: while the hook is
// held, every frame begins the input frame as the program's loop does, and input is empty when it starts and
// when it ends.
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_backend.h"

namespace fallwise::testing {

class InputHook {
 public:
  InputHook() {
    engine::InputBackend::Reset();
    id_ = engine::World::Get().AddHook(engine::FramePhase::Input,
                                       [] { engine::InputBackend::BeginFrame(engine::Time::unscaledDeltaTime()); });
  }
  ~InputHook() {
    engine::World::Get().RemoveHook(id_);
    engine::InputBackend::Reset();
  }
  InputHook(const InputHook&) = delete;
  InputHook& operator=(const InputHook&) = delete;

 private:
  int id_ = 0;
};

}  // namespace fallwise::testing
