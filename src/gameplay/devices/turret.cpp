/*
 * Aims and fires a turret through three cooperating behaviours. LineOfSightProbe casts a ray at
 * the player and writes the result as the target of both FaceTarget, which turns the object, and
 * TimedSpawner, which fires at intervals. A null target idles both. The probe and the spawner work
 * only in PlayingState, and the player is taken from the level manager.
 */
#include "gameplay/devices/turret.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/devices/player_kill.h"
#include "gameplay/devices/projectile.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/playing_state.h"

namespace gameplay {

using engine::Vector3;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;

bool LevelIsPlaying() {
  LevelManager* manager = LevelManager::Instance();
  return manager && manager->IsInState<PlayingState>();
}
}  // namespace

void FaceTarget::Update() {
  if (!target) return;
  toTarget = target->transform().position() - transform().position();
  // The angle is measured from the x axis, so a target straight above gives 90 degrees and the
  // object's local x axis is what points at it.
  angle = std::atan2(toTarget.y, toTarget.x) * kDegreesPerRadian;
  targetRotation = engine::Quaternion::AngleAxis(angle, Vector3::forward());
  // Turns by a fraction of the remaining angle, so the turn slows as it closes in: turnSpeed 5 and
  // a 0.02 s frame cover a tenth of it.
  transform().SetRotation(
      engine::Quaternion::Slerp(transform().rotation(), targetRotation, turnSpeed * engine::Time::deltaTime()));
}

void TimedSpawner::Start() { fireSound = GetComponent<engine::AudioSource>(); }

void TimedSpawner::Update() {
  // Time stops adding up without a target but is not cleared, so a player who slips out of sight
  // and returns resumes the same interval.
  if (!target || !LevelIsPlaying()) return;
  elapsed += engine::Time::deltaTime();
  if (elapsed >= interval) {
    Fire();
    elapsed = 0;
  }
}

void TimedSpawner::Fire() {
  if (!projectilePrefab) return;
  bool fired = false;
  for (const engine::Ref<engine::GameObject>& point : spawnPoints) {
    if (!point) continue;
    // Set for any usable spawn point, so a volley from several points plays the sound once.
    fired = true;
    // The point's forward vector read as Euler angles: the shot's art keeps its upright look.
    const engine::Transform& from = point->transform();
    engine::GameObject& shot =
        engine::Instantiate(*projectilePrefab, from.position(), engine::Quaternion::Euler(from.forward()));
    if (HomingProjectile* projectile = shot.GetComponent<HomingProjectile>())
      projectile->Launch(point.Get(), target.Get());
  }
  if (fired && fireSound) fireSound->Play();
}

void LineOfSightProbe::OnEnable() {
  foundation::GameEventBus::StartListening(foundation::GameEvent::GameplayStarted,
                                           {this, &LineOfSightProbe::OnGameplayStarted});
}

void LineOfSightProbe::OnDisable() {
  foundation::GameEventBus::StopListening(foundation::GameEvent::GameplayStarted,
                                          {this, &LineOfSightProbe::OnGameplayStarted});
}

void LineOfSightProbe::Start() {
  faceTarget = GetComponent<FaceTarget>();
  spawner = GetComponent<TimedSpawner>();
  TakePlayer();
}

void LineOfSightProbe::OnGameplayStarted() {
  // The level manager may learn of the player later in this same event: the first frame of play
  // takes it then.
  gameplayStarted_ = true;
  TakePlayer();
}

void LineOfSightProbe::TakePlayer() {
  if (LevelManager* manager = LevelManager::Instance()) player = manager->playerObject;
}

void LineOfSightProbe::Update() {
  // Retries each frame until the level manager has a player, but only after play has started.
  if (!player && gameplayStarted_) TakePlayer();
  // Leaving PlayingState keeps the last targets: FaceTarget goes on turning, while TimedSpawner
  // checks the state itself.
  if (!faceTarget || !spawner || !player || !LevelIsPlaying()) return;
  canSee = CanSeePlayer();
  engine::GameObject* seen = canSee ? player.Get() : nullptr;
  // Null when the player is hidden, which stops both the turning and the firing.
  faceTarget->target = seen;
  spawner->target = seen;
}

bool LineOfSightProbe::CanSeePlayer() const {
  Vector3 own = transform().position();
  Vector3 direction = (player->transform().position() - own).normalized();
  // The mask is inverted, so the ray passes through the ignored layers and stops at the first
  // collider on any other.
  engine::RaycastHit2D hit = engine::Physics2D::Raycast({own.x, own.y}, {direction.x, direction.y},
                                                        engine::Physics2D::kInfinity, ~ignoreLayers.value);
  // Anything hit before the player blocks the view, and a ray that hits nothing counts as not
  // seen.
  return hit && killing::IsPlayer(*hit.collider);
}

}  // namespace gameplay
