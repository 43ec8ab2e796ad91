#pragma once
// The belt of a conveyor. While gravity points into the belt (the belt is the floor), a player on
// it is carried along the belt's own x axis at the belt's speed, and the belt sounds.
#include "engine/audio/audio_source.h"
#include "engine/core/type_info.h"
#include "engine/physics2d/collider_2d.h"
#include "gameplay/gravity/gravity_aligned_object.h"

namespace gameplay {

class PlayerController;

class GravityPad final : public GravityAlignedObject {
 public:
  static void Describe(engine::TypeInfo<GravityPad>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override { OnPlayerContact(other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { OnPlayerContact(other); }
  void OnTriggerExit2D(engine::Collider2D& other) override;

  /// Carries the player when gravity points into the belt; harmless to repeat.
  void OnPlayerContact(engine::Collider2D& other);
  void StopSound();
  void OnGameplayStarted();

  int beltDirection = 1;  ///< +1 or -1 along the belt's x axis; from the level data.
  float beltSpeed = 0;    ///< Units per second; from the level data.
  engine::Ref<PlayerController> player;
  engine::Ref<engine::AudioSource> beltSound;

 private:
  /// Sizes the belt's solid box (on the conveyor) and this trigger to the belt's art, so a long belt
  /// carries along its whole length.
  void FitToArt();
};

}  // namespace gameplay
