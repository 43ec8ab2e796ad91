#pragma once
// The first state of a level: holds the loading overlay up, waits for the common theme content and
// reads its tutorial's texts, then runs the level manager's start routine, and hands over to the
// intro once the level is up.
#include "engine/core/task.h"
#include "engine/core/type_info.h"
#include "foundation/states/game_state.h"

namespace gameplay {

class LevelManager;

class LevelLoadingState final : public foundation::GameState {
 public:
  static void Describe(engine::TypeInfo<LevelLoadingState>& type);

  void Enter() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnLevelReady();

  engine::Ref<LevelManager> levelManager;  ///< Set in the scene.

 private:
  engine::Task<> LoadThenStart();
};

}  // namespace gameplay
