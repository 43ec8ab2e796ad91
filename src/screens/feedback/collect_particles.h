#pragma once
// The pick-up's sparkle: three bursts, then, after a short wait, the third system's sparks drawn in toward the
// parent object until that system stops.
#include <vector>

#include "engine/animation/particle.h"
#include "engine/animation/particle_system.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace screens {

class CollectParticles final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<CollectParticles>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// RewardPicked: plays the first three systems and starts the pull.
  void Burst();

  std::vector<engine::Ref<engine::ParticleSystem>> systems;
  std::vector<engine::Particle> particleBuffer;
  engine::Ref<engine::Transform> pullTarget;
  int liveCount = 0;
  float waitSteps = 2;       ///< Half-second waits before the pull.
  float pullFactor = 0.05f;  ///< Share of the remaining distance a spark covers each frame.

 private:
  engine::Coroutine AttractRoutine(int steps);
};

}  // namespace screens
