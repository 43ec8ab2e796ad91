/*
 * A single coroutine, begun at start, takes the effect through playing, stopping and removal. It
 * gathers the particle systems once, polls every frame until the randomly picked stop time has
 * passed and stopHeld is clear, then turns emission off, broadcasts the message and waits before
 * destroying the object. The flag is read only while polling, so HoldStop changes nothing once
 * emission has stopped.
 */
#include "samples/actions/particle_auto_destroy.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace samples {

void ParticleAutoDestroy::Describe(engine::TypeInfo<ParticleAutoDestroy>& type) {
  type.Field("minDuration", &ParticleAutoDestroy::minDuration)
      .Field("maxDuration", &ParticleAutoDestroy::maxDuration)
      .Field("maxLifetime", &ParticleAutoDestroy::maxLifetime)
      .Method("HoldStop", &ParticleAutoDestroy::HoldStop);
}

engine::Coroutine ParticleAutoDestroy::StopRoutine() {
  std::vector<engine::Ref<engine::ParticleSystem>> systems;
  for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>()) {
    systems.emplace_back(system);
    // The set value is a lower bound: with 3 set and systems of 2 and 5 seconds, the wait becomes
    // 5.
    maxLifetime = std::max(maxLifetime, system->main.startLifetime.constant());
  }
  const float stopTime = engine::Time::time() + engine::Random::Range(minDuration, maxDuration);
  while (engine::Time::time() < stopTime || stopHeld) co_await engine::NextFrame();

  engine::Debug::Log("Stopping the particle effect " + gameObject().name());
  // A system may have been destroyed while the effect played, so each reference is tested before
  // use.
  for (const auto& system : systems)
    if (system) system->emission.enabled = false;
  gameObject().BroadcastMessage(kStoppingMessage);
  co_await engine::WaitForSeconds(maxLifetime);
  engine::Destroy(gameObject());
}

}  // namespace samples
