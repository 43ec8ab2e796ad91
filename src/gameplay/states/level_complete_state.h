#pragma once
// The goal was reached: progress is recorded and what follows unlocked, then the player goes on to
// the next level or back to the level selection.
#include <string_view>

#include "gameplay/states/level_state.h"

namespace gameplay {

class LevelCompleteState final : public LevelState {
 public:
  static constexpr std::string_view kAllWorldsEvent = "allWorldsFinished";

  void Enter() override;
  void Exit() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnRestart();
  void OnNextLevel();

 private:
  bool nextChosen_ = false;  ///< A next-level request was taken; later ones are ignored.
};

}  // namespace gameplay
