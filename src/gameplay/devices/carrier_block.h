#pragma once
// A block that stacks, carries the player and crumbles.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace gameplay {

class CarrierBlock final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<CarrierBlock>& type);

  bool IsCracked() const { return cracked; }

  bool cracked = false;
};

}  // namespace gameplay
