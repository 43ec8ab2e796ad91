#pragma once
// The game is paused and progress saved; resuming returns to where play was.
#include "gameplay/states/level_state.h"

namespace gameplay {

class PauseMenuState final : public LevelState {
 public:
  void Enter() override;
  void Exit() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnResume();
  void OnLeave();
};

}  // namespace gameplay
