#pragma once
// The turret's rig, all on one object: a probe that watches the player along a ray and, while it
// sees the player, hands the player as target to the part that turns toward it and to the spawner
// that fires at it.
#include <vector>

#include "engine/assets/layer_mask.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/quaternion.h"
#include "engine/core/type_info.h"

namespace gameplay {

/// Eases the object's +x axis toward its target.
class FaceTarget final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<FaceTarget>& type) { type.Field("turnSpeed", &FaceTarget::turnSpeed); }

  void Update() override;
  void SetTarget(engine::GameObject* value) { target = value; }

  float turnSpeed = 5;  ///< Share of the remaining turn per second.
  engine::Ref<engine::GameObject> target;
  engine::Vector3 toTarget;  ///< Last target position less the own position.
  float angle = 0;           ///< Degrees, 0 along +x.
  engine::Quaternion targetRotation = engine::Quaternion::identity();
};

/// Fires one projectile from each spawn point every `interval` seconds while it has a target and the
/// level is being played.
class TimedSpawner final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TimedSpawner>& type) {
    type.Field("interval", &TimedSpawner::interval)
        .Field("projectilePrefab", &TimedSpawner::projectilePrefab)
        .Field("spawnPoints", &TimedSpawner::spawnPoints);
  }

  void Start() override;
  void Update() override;
  void Fire();
  void SetTarget(engine::GameObject* value) { target = value; }

  float interval = 1;  ///< Seconds between volleys.
  engine::Ref<engine::GameObject> projectilePrefab;
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;
  float elapsed = 0;  ///< Seconds since the last volley; kept while idle.
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::AudioSource> fireSound;  ///< Its own source: a volley going off.
};

/// Casts a ray at the player every frame of play and gives the turret its target while nothing else
/// is in the way. It takes the player once gameplay has started, so a probe that starts before the
/// player exists still works.
class LineOfSightProbe final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LineOfSightProbe>& type) {
    type.Field("ignoreLayers", &LineOfSightProbe::ignoreLayers);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnGameplayStarted();
  /// Whether the first collider along the ray toward the player is the player's.
  bool CanSeePlayer() const;

  engine::Ref<FaceTarget> faceTarget;
  engine::Ref<TimedSpawner> spawner;
  bool canSee = false;
  engine::Ref<engine::GameObject> player;
  engine::LayerMask ignoreLayers;  ///< Layers the ray passes through (scene).

 private:
  void TakePlayer();

  bool gameplayStarted_ = false;
};

}  // namespace gameplay
