#pragma once
// Things that fly: a base that removes its object once it is far from the main camera, and the
// turret's shot, which flies straight toward where its target was at launch and kills that target
// on contact. A shot that hits anything is gone.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"

namespace gameplay {

class DestroyWhenFarFromCamera : public engine::Behaviour {
 public:
  static constexpr float kMaxDistance = 25;  ///< World units from the main camera, depth included.

  static void Describe(engine::TypeInfo<DestroyWhenFarFromCamera>& type) {
    type.Field("speed", &DestroyWhenFarFromCamera::speed);
  }

  void Update() override;

  float speed = 2;  ///< Units per second, for the flying subclasses.
};

class HomingProjectile final : public DestroyWhenFarFromCamera {
 public:
  static void Describe(engine::TypeInfo<HomingProjectile>& type) { type.Base<DestroyWhenFarFromCamera>(); }

  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  /// Aims from `from` toward `to` and sets off; nothing unless both exist.
  void Launch(engine::GameObject* from, engine::GameObject* to);

  engine::Vector3 direction;  ///< Unit.
  bool launched = false;
  engine::Ref<engine::GameObject> target;
};

}  // namespace gameplay
