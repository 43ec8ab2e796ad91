/*
 * Starts the player's fall on entry and stays active until an event ends it. A landing leads to
 * LandedState, a death to LevelFailedState and the goal to LevelCompleteState. Pausing leaves the
 * state too, and coming back enters it again without restarting the fall. The goalReached and
 * playerFailed flags keep a late landing from overriding an outcome already decided.
 */
#include "gameplay/states/falling_state.h"

#include "foundation/events/game_event_bus.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/landed_state.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/pause_menu_state.h"
#include "gameplay/states/playing_state.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
// Adding and removing listeners share this table, so a new handler needs an entry only here.
const foundation::BusBinding<FallingState> kHandlers[] = {
    {GameEvent::PlayerLanded, &FallingState::OnLanded},     {GameEvent::PlayerKilled, &FallingState::OnDied},
    {GameEvent::GoalReached, &FallingState::OnGoalReached}, {GameEvent::PausePressed, &FallingState::OnPause},
    {GameEvent::RestartPressed, &FallingState::OnRestart},
};
}  // namespace

void FallingState::Describe(engine::TypeInfo<FallingState>& type) {
  type.Field("levelManager", &FallingState::levelManager);
}

void FallingState::Enter() {
  foundation::GameState::Enter();
  if (levelManager->resumingFromPause) {
    // The flag is used up here; left set, it would make the next real fall skip BeginFall.
    levelManager->resumingFromPause = false;
    return;
  }
  GameEventBus::TriggerEvent(GameEvent::PlayStartNotice);
  GameEventBus::TriggerEvent(GameEvent::LevelRestartNotice);
  GameEventBus::TriggerEvent(GameEvent::GravitySetNotice);
  GameEventBus::TriggerEvent(GameEvent::BlocksRestartNotice);
  if (levelManager->gravityChangePending) GameEventBus::TriggerEvent(GameEvent::TransporterActivate);
  // Comes after the notices, so their listeners are told before the player's position and flags
  // change.
  levelManager->character->BeginFall();
}

void FallingState::OnLanded() {
  if (levelManager->goalReached || levelManager->playerFailed) return;
  PlayerController& character = *levelManager->character;
  // Set before the state change, so the wait is in place when LandedState is entered.
  levelManager->waitTime = character.LandedWait();
  character.OnLanded();
  levelManager->ChangeState<LandedState>();
}

void FallingState::OnDied() {
  // A player that has reached the goal can no longer fail.
  if (levelManager->character->reachedGoal) return;
  levelManager->playerFailed = true;
  levelManager->ChangeState<LevelFailedState>();
}

void FallingState::OnGoalReached() { levelManager->ChangeState<LevelCompleteState>(); }

void FallingState::OnPause() {
  levelManager->pausedFromPlay = false;
  levelManager->ChangeState<PauseMenuState>();
}

void FallingState::OnRestart() { PlayingState::ReloadLevel(); }

void FallingState::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void FallingState::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

}  // namespace gameplay
