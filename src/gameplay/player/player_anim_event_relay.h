#pragma once
// Sits on the player's sprite child next to its Animator: the animation clips' events call these
// methods by name and they reach the player.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace gameplay {

class PlayerController;

class PlayerAnimEventRelay final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PlayerAnimEventRelay>& type);

  void Start() override;
  void OnLandEvent();
  void OnResetEvent();
  void OnFootstepEvent();

  engine::Ref<PlayerController> player;
};

}  // namespace gameplay
