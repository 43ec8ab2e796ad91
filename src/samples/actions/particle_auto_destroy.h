#pragma once
// Lets a particle effect play for a random while, then stops its emission, waits for the last particles to die
// and destroys it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace samples {

class ParticleAutoDestroy final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ParticleAutoDestroy>& type);

  void Start() override { StartCoroutine(StopRoutine()); }
  engine::Coroutine StopRoutine();
  /// Keeps the effect playing for good.
  void HoldStop() { stopHeld = true; }

  /// Broadcast to the effect and its children as it stops emitting; no receiver is needed.
  static constexpr const char* kStoppingMessage = "OnParticlesStopping";

  float minDuration = 8;  ///< Seconds of game time the effect plays, picked between these two.
  float maxDuration = 10;
  float maxLifetime = 0;  ///< Seconds to wait after the stop; raised to its systems' longest start lifetime.
  bool stopHeld = false;
};

}  // namespace samples
