#pragma once
// A short pause after the player lands before input is accepted again. If the player leaves the
// ground meanwhile, the fall resumes.
#include "gameplay/states/level_state.h"

namespace gameplay {

class LandedState final : public LevelState {
 public:
  void Enter() override;
  void Update() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void ResumeMoving();
  void OnPause();
  void OnRestart();
  void OnDied();
  void OnGoalReached();

 private:
  engine::Coroutine WaitRoutine();
  void StopWait();
  engine::CoroutineHandle waitRoutine_;
};

}  // namespace gameplay
