#pragma once
// The trigger areas that kill the player on entry. Each writes its death record and raises
// PlayerKilled (player_kill.h); contacts of anything but the player are ignored.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace gameplay {

/// Kills unless the player is turning; the record names the trigger's parent, the device it guards.
/// The ordinary death sound plays.
class GuardedHazardTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<GuardedHazardTrigger>&) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Kills on every entry, with the hazard death sound and its own name and position.
class SimpleHazardTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<SimpleHazardTrigger>&) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// As SimpleHazardTrigger, after playing its own kill sound.
class KillTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<KillTrigger>& type) { type.Field("killSound", &KillTrigger::killSound); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Ref<engine::AudioSource> killSound;  ///< Scene.
};

}  // namespace gameplay
