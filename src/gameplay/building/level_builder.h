#pragma once
// Turns a level's data into scene objects under the level root, then reports ready.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace gameplay {

class LevelBuilder final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LevelBuilder>& type);

  void Build(int world, int level);
};

}  // namespace gameplay
