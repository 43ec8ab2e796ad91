#pragma once
// A burst when a gravity turn ends: the first child system after a quiet spell, the second when turns come
// close together. Up and left gravity mirror the first system's shape.
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/type_info.h"

namespace screens {

class GravityShiftParticles final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<GravityShiftParticles>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// PlayerLanded: the timer moves on by the frame's time.
  void AdvanceTimer();
  /// GravityTurnFinished: plays system 0 when the timer has passed the cooldown, else system 1, and restarts it.
  void Play();

  std::vector<engine::Ref<engine::ParticleSystem>> systems;
  float cooldownTimer = 0;
  float cooldown = 0.8f;  ///< Seconds the timer must pass for the first system.

 private:
  engine::Coroutine PlayRoutine(int index);
};

}  // namespace screens
