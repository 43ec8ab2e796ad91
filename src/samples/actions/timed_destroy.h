#pragma once
// Destroys its own object a while after it starts, optionally leaving its children in the scene.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace samples {

class TimedDestroy final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TimedDestroy>& type);

  void Start() override { ScheduleDestroy(); }
  void ScheduleDestroy();
  void DestroyNow();

  float timeOut = 1;            ///< Seconds of game time.
  bool detachChildren = false;  ///< Leave the children in the scene, unparented.
};

}  // namespace samples
