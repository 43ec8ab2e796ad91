#pragma once
// Shows the level's intro overlay on a first visit, then starts the level: time runs, the tutorial
// of the level (if any) is spawned and the start sequence is asked to bring the player in. Input is
// unblocked when this state is left, and only then.
#include "gameplay/states/level_state.h"

namespace gameplay {

class IntroState final : public LevelState {
 public:
  void Enter() override;
  void Exit() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void BeginLevel();
  void OnGameplayMayStart();
};

}  // namespace gameplay
