#pragma once
// The player may act: walk requests move the character, a gravity request for a new direction
// turns gravity, counts a move and starts the fall.
#include "gameplay/states/level_state.h"

namespace gameplay {

class PlayingState final : public LevelState {
 public:
  void Enter() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void OnWalkNegative();
  void OnWalkPositive();
  void OnWalkStop();
  void OnGravityLeft() { TurnTo(3); }
  void OnGravityRight() { TurnTo(1); }
  void OnGravityUp() { TurnTo(2); }
  void OnGravityDown() { TurnTo(0); }
  void OnGravityTurned();
  void OnStartedFalling();
  void OnPause();
  void OnRestart();
  void OnDied();
  void OnGoalReached();
  void OnLanded();

  /// Reloads the gameplay scene: the level starts again.
  static void ReloadLevel();

 private:
  void TurnTo(int direction);
  void EndResume() { SetResumingFromPause(false); }
};

}  // namespace gameplay
