#pragma once
// An alternative to the intro: time stays frozen until the player presses continue, which starts
// the level's start sequence.
#include "engine/core/type_info.h"
#include "foundation/states/game_state.h"

namespace gameplay {

class LevelManager;

class FrozenWaitState final : public foundation::GameState {
 public:
  static void Describe(engine::TypeInfo<FrozenWaitState>& type);

  void Enter() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnContinue();
  void OnGameplayMayStart();

  engine::Ref<LevelManager> levelManager;  ///< Set in the scene.
};

}  // namespace gameplay
