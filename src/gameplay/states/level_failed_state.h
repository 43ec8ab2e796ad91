#pragma once
// The player died: the death is counted and saved, plays out, and then a retry is offered.
#include "gameplay/states/level_state.h"

namespace gameplay {

class LevelFailedState final : public LevelState {
 public:
  void Enter() override;
  void Exit() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnRetry();

 private:
  engine::Coroutine DelayRoutine(float delay);
};

}  // namespace gameplay
