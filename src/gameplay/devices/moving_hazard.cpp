/*
 * Turns a rotor about a pivot every frame and makes contact with the player deadly. Both collision
 * callbacks ask the same rule: outside FallingState any contact by the player kills, while inside
 * it the player's turn and motion decide. Update uses the rotor and pivot that Start looks up, so
 * the object needs both children.
 */
#include "gameplay/devices/moving_hazard.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/collision_2d.h"
#include "gameplay/devices/player_kill.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"

namespace gameplay {

void MovingHazard::Awake() {
  if (engine::Transform* child = transform().Find(kColliderChild))
    boxCollider = child->GetComponent<engine::BoxCollider2D>();
}

void MovingHazard::Start() {
  rotor = transform().Find(kRotorChild);
  pivot = transform().Find(kPivotChild);
  spin = engine::Random::Range(0, 2) == 0 ? -1 : 1;
}

void MovingHazard::Update() {
  // Scaling by frame time keeps the turn rate steady: with spin -1, a frame of 0.02 s turns the
  // rotor by -0.4 degrees.
  rotor->RotateAround(pivot->position(), engine::Vector3::forward(),
                      engine::Time::deltaTime() * static_cast<float>(spin) * kTurnSpeed);
}

void MovingHazard::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (Kills(collision, false)) killing::KillPlayer(false, gameObject());
}

void MovingHazard::OnCollisionStay2D(engine::Collision2D& collision) {
  if (Kills(collision, true)) killing::KillPlayer(false, gameObject());
}

bool MovingHazard::Kills(const engine::Collision2D& collision, bool stay) const {
  if (!collision.gameObject || !killing::IsPlayer(*collision.gameObject)) return false;
  engine::Ref<LevelManager> manager = LevelManager::Instance();
  if (!manager->IsInState<FallingState>()) return true;
  PlayerController* player = collision.gameObject->GetComponentInParent<PlayerController>();
  if (!player) return false;
  const bool thrown = player->LongFallAfterTurn() || player->IsTurning();
  // On first contact a thrown player is spared only while it has no move velocity.
  if (!stay) return !thrown || player->HasMoveVelocity();
  return !thrown && collision.collider && IsRestingOnDefault(*collision.collider, true);
}

}  // namespace gameplay
