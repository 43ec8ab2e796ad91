#pragma once
// A puff of dust at the player's side that faces the gravity, on a landing that comes after a quiet spell.
#include "engine/animation/particle_system.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"

namespace screens {

class PlayerDustEffect final : public engine::Behaviour {
 public:
  /// The dust prefab under the engine's resources.
  static constexpr std::string_view kDustPath = "screens/feedback/dust";

  static void Describe(engine::TypeInfo<PlayerDustEffect>& type);

  /// Makes the dust object from its prefab, stopped.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// GameplayStarted: finds the player by its tag.
  void FindPlayer();
  /// GravityTurnFinished: the timer moves on by the frame's time.
  void AdvanceTimer();
  /// PlayerLanded: a puff when the timer has passed the cooldown, else the timer restarts.
  void PlayDust();

  engine::Ref<engine::GameObject> dustObject;
  engine::Ref<engine::ParticleSystem> dustSystem;
  engine::Ref<engine::GameObject> player;
  float cooldownTimer = 0;
  float cooldown = 0.8f;  ///< Seconds the timer must pass before a puff.

 private:
  engine::Coroutine DustRoutine();
};

}  // namespace screens
