/*
 * Plays child particle systems on RewardPicked, then moves the third one's particles by hand.
 * Start gathers the systems and the parent transform that the later steps use. Burst starts a
 * coroutine that waits, then each frame reads the particles into particleBuffer, shifts them and
 * writes them back.
 */
#include "screens/feedback/collect_particles.h"

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "foundation/events/game_event_bus.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
constexpr float kWaitStep = 0.5f;  ///< Seconds of game time.
}

void CollectParticles::Describe(engine::TypeInfo<CollectParticles>& type) {
  type.Field("waitSteps", &CollectParticles::waitSteps).Field("pullFactor", &CollectParticles::pullFactor);
}

void CollectParticles::Start() {
  systems.clear();
  for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>()) systems.emplace_back(system);
  pullTarget = transform().parent();
}

void CollectParticles::OnEnable() {
  GameEventBus::StartListening(GameEvent::RewardPicked, {this, &CollectParticles::Burst});
}

void CollectParticles::OnDisable() {
  GameEventBus::StopListening(GameEvent::RewardPicked, {this, &CollectParticles::Burst});
}

void CollectParticles::Burst() {
  // At least three systems must have been gathered, since at() throws std::out_of_range beyond the
  // end.
  for (size_t i = 0; i < 3; ++i) systems.at(i)->Play();
  StartCoroutine(AttractRoutine(0));
}

engine::Coroutine CollectParticles::AttractRoutine(int steps) {
  // A waitSteps of 2 waits twice, one second in all; 2.5 would wait three times.
  while (waitSteps > static_cast<float>(steps)) {
    ++steps;
    co_await engine::WaitForSeconds(kWaitStep);
  }
  engine::Ref<engine::ParticleSystem> system = systems.at(2);
  while (system->isPlaying()) {
    // Sized to the system's maximum so that all its live particles fit.
    particleBuffer.assign(static_cast<size_t>(system->main.maxParticles), engine::Particle{});
    liveCount = system->GetParticles(particleBuffer);
    const engine::Vector3 target = pullTarget->position();
    for (int i = 0; i < system->particleCount() && i < liveCount; ++i) {
      engine::Particle& spark = particleBuffer[static_cast<size_t>(i)];
      // Clearing the velocity keeps a spark's own motion from competing with the pull.
      spark.velocity = engine::Vector3::zero();
      // The pull slows as it nears the target: at 0.05 a spark 10 units away is 9.5 away after one
      // frame and 9.025 after two.
      spark.position = engine::Vector3::Lerp(spark.position, target, pullFactor);
    }
    system->SetParticles(particleBuffer, liveCount);
    co_await engine::NextFrame();
  }
}

}  // namespace screens
