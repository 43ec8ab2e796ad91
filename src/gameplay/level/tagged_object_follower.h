#pragma once
// Keeps its object on the player: when gameplay starts it waits on the spawn point at depth 1, and
// from then on sits exactly on the player in every frame in which the player exists. A follower
// that started before the player was made takes the player when gameplay starts.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"

namespace gameplay {

class TaggedObjectFollower final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TaggedObjectFollower>&) {}

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnGameplayStarted();

  engine::Ref<engine::GameObject> target;
};

}  // namespace gameplay
