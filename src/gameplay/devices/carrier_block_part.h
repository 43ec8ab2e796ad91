#pragma once
// Sits on the carrier's cell child and tells the carrier when a block bumps into the cell, so that
// a loaded carrier recounts its stack.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/physics2d/collision_2d.h"

namespace gameplay {

class CarrierBlock;

class CarrierBlockPart final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<CarrierBlockPart>& type);

  void Awake() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  engine::Ref<CarrierBlock> carrier;  ///< The parent's carrier.
};

}  // namespace gameplay
