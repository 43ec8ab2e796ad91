#pragma once
// Gravity was turned or bodies are moving: waits for the player to land.
#include "engine/core/type_info.h"
#include "foundation/states/game_state.h"

namespace gameplay {

class LevelManager;

class FallingState final : public foundation::GameState {
 public:
  static void Describe(engine::TypeInfo<FallingState>& type);

  void Enter() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnLanded();
  void OnDied();
  void OnGoalReached();
  void OnPause();
  void OnRestart();

  engine::Ref<LevelManager> levelManager;  ///< Set in the scene.
};

}  // namespace gameplay
