#pragma once
// The deadly core of a laser beam, on the beam's trigger child. A variant beam kills a player that
// touches its core unless the player is turning or in the long fall after a turn; a plain beam kills
// only a player that falls into it.
#include "engine/core/type_info.h"
#include "engine/physics2d/collider_2d.h"

namespace gameplay {

class LaserBeam;

class HazardTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<HazardTrigger>&) {}

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Ref<LaserBeam> beam;  ///< The parent.
};

}  // namespace gameplay
