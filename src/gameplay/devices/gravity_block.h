#pragma once
// The loose block of the puzzles: a one-cell box that falls along gravity, lands on the grid, can
// be moved by devices, carries the player and crushes it.
#include "engine/core/type_info.h"
#include "gameplay/gravity/gravity_body.h"

namespace gameplay {

class GravityBlock : public GravityBody {
 public:
  static void Describe(engine::TypeInfo<GravityBlock>& type);

  bool isSliding = false;  ///< A device slides the block along its floor.
};

}  // namespace gameplay
