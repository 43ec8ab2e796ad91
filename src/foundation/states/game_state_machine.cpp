#include "foundation/states/game_state_machine.h"

namespace foundation {

void GameStateMachine::SetCurrentState(GameState* state) {
  if (currentState == state) return;  // a destroyed current state counts as none
  if (GameState* old = currentState.Get()) old->Exit();
  currentState = state;
  if (state) state->Enter();
}

}  // namespace foundation
