/*
 * Chooses one of two particle systems when a gravity turn finishes and plays it from a coroutine.
 * Start gathers the systems, which must be done before the first turn is reported. Play makes the
 * choice from cooldownTimer, and PlayRoutine reads the level's gravity as it runs.
 */
#include "screens/feedback/gravity_shift_particles.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/level/level_manager.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

void GravityShiftParticles::Describe(engine::TypeInfo<GravityShiftParticles>& type) {
  type.Field("cooldown", &GravityShiftParticles::cooldown);
}

void GravityShiftParticles::Start() {
  systems.clear();
  for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>()) systems.emplace_back(system);
}

void GravityShiftParticles::OnEnable() {
  GameEventBus::StartListening(GameEvent::PlayerLanded, {this, &GravityShiftParticles::AdvanceTimer});
  GameEventBus::StartListening(GameEvent::GravityTurnFinished, {this, &GravityShiftParticles::Play});
}

void GravityShiftParticles::OnDisable() {
  GameEventBus::StopListening(GameEvent::PlayerLanded, {this, &GravityShiftParticles::AdvanceTimer});
  GameEventBus::StopListening(GameEvent::GravityTurnFinished, {this, &GravityShiftParticles::Play});
}

void GravityShiftParticles::AdvanceTimer() { cooldownTimer += engine::Time::deltaTime(); }

void GravityShiftParticles::Play() {
  // The choice has to come before the reset below, or the timer would read 0 here. The test is
  // strict: at a cooldown of 0.8, a timer of exactly 0.8 picks index 1.
  StartCoroutine(PlayRoutine(cooldownTimer > cooldown ? 0 : 1));
  cooldownTimer = 0;
}

engine::Coroutine GravityShiftParticles::PlayRoutine(int index) {
  engine::Ref<engine::ParticleSystem> system = systems.at(static_cast<size_t>(index));
  // Stopping first cuts short a burst still being emitted from an earlier turn.
  system->Stop();
  const int gravity = engine::Ref<gameplay::LevelManager>(gameplay::LevelManager::Instance())->gravity;
  // Gravity 2 and 3 turn the shape 180 degrees about y, and 0 and 1 set it back to 0. Other values
  // leave the rotation as it was.
  if (gravity >= 0 && gravity <= 3) {
    const bool mirrored = gravity == 2 || gravity == 3;
    systems.at(0)->shape.rotation = {0, mirrored ? 180.0f : 0.0f, 0};
  }
  system->Play();
  co_await engine::NextFrame();
}

}  // namespace screens
