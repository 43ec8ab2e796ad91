/*
 * Moves a launched shot in a straight line and removes it on its first collision or once it is too
 * far from the main camera. Until Launch succeeds, the shot stays where it was placed.
 */
#include "gameplay/devices/projectile.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/physics2d/collision_2d.h"
#include "gameplay/devices/player_kill.h"

namespace gameplay {

void DestroyWhenFarFromCamera::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  if (engine::Vector3::Distance(transform().position(), camera->transform().position()) > kMaxDistance)
    engine::Destroy(gameObject());
}

void HomingProjectile::Update() {
  // The override replaces the base Update, so the distance check has to be called explicitly.
  DestroyWhenFarFromCamera::Update();
  if (launched) transform().SetPosition(transform().position() + direction * speed * engine::Time::deltaTime());
}

void HomingProjectile::Launch(engine::GameObject* from, engine::GameObject* to) {
  if (!from || !to) return;
  target = to;
  // Worked out once, so a target that moves after launch can be missed.
  direction = (to->transform().position() - from->transform().position()).normalized();
  launched = true;
}

void HomingProjectile::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (target && collision.gameObject.Get() == target.Get()) killing::RaisePlayerKilled();
  engine::Destroy(gameObject());
}

}  // namespace gameplay
