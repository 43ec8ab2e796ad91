#pragma once
// Frames the start of a level: places the player, hidden, at the spawn point and, when the intro
// state asks (IntroSequenceStart), plays the entrance animation and sound, shows the player and
// announces GameplayStarted. On a visit whose camera intro has not played yet it also puts the
// camera on the spawn point, zoomed in, for the camera director's intro zoom.
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/quaternion.h"
#include "engine/core/type_info.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

class LevelStartSequence final : public engine::Behaviour {
 public:
  /// A replay plays the entrance this many times as fast.
  static constexpr float kReplayIntroSpeed = 3;
  /// The camera's orthographic size where the intro zoom starts.
  static constexpr float kIntroZoomSize = 3;

  static void Describe(engine::TypeInfo<LevelStartSequence>& type);

  /// Marks the intro as running and sets the entrance's speed and length.
  void Awake() override;
  /// Camera start pose, then the player: found or created at the spawn point, then hidden.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Starts the intro routine (by name) and stops listening, so the intro runs once per scene.
  void OnIntroSequenceStart();
  engine::Coroutine IntroRoutine();

  float IntroDuration() const { return introDuration; }

  // Scene fields.
  engine::Ref<engine::GameObject> playerPrefab;  ///< Instantiated when no player object exists.
  engine::Ref<engine::AudioSource> introAudio;
  engine::Ref<engine::AnimationClip> introClip;  ///< Its length sets the intro's duration.
  engine::Ref<engine::Animator> introAnimator;

  engine::Ref<engine::GameObject> playerObject;
  engine::Ref<PlayerController> player;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Vector3 spawnPosition;
  engine::Vector3 spawnEuler;
  engine::Quaternion spawnRotation;
  float introDuration = 0;  ///< Seconds of game time.
};

}  // namespace gameplay
