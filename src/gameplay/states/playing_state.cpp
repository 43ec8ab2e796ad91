/*
 * Turns bus requests into character movement, gravity turns and state changes. The four gravity
 * handlers meet in TurnTo, which filters out the current direction before OnGravityTurned does the
 * work. The handlers for pausing, dying and landing write a shared value on the level manager
 * first and change state last, because later states read that value. ReloadLevel is static so that
 * the other states can restart a level the same way.
 */
#include "gameplay/states/playing_state.h"

#include "foundation/events/game_event_bus.h"
#include "foundation/flow/coroutine_delays.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/landed_state.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/pause_menu_state.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
const foundation::BusBinding<PlayingState> kHandlers[] = {
    {GameEvent::WalkNegativeRequested, &PlayingState::OnWalkNegative},
    {GameEvent::WalkPositiveRequested, &PlayingState::OnWalkPositive},
    {GameEvent::WalkStopRequested, &PlayingState::OnWalkStop},
    {GameEvent::GravityLeftRequested, &PlayingState::OnGravityLeft},
    {GameEvent::GravityRightRequested, &PlayingState::OnGravityRight},
    {GameEvent::GravityUpRequested, &PlayingState::OnGravityUp},
    {GameEvent::GravityDownRequested, &PlayingState::OnGravityDown},
    {GameEvent::PausePressed, &PlayingState::OnPause},
    {GameEvent::RestartPressed, &PlayingState::OnRestart},
    {GameEvent::GravityTurnFinished, &PlayingState::OnStartedFalling},
    {GameEvent::PlayerKilled, &PlayingState::OnDied},
    {GameEvent::GoalReached, &PlayingState::OnGoalReached},
    {GameEvent::PlayerSettled, &PlayingState::OnLanded},
};
}  // namespace

void PlayingState::ReloadLevel() { foundation::SceneLoader::LoadLevel(foundation::GameManager::GameplaySceneIndex()); }

void PlayingState::Enter() {
  LevelState::Enter();
  // Ends a walk left over from before this entry, through the same event that OnWalkStop answers.
  GameEventBus::TriggerEvent(GameEvent::WalkStopRequested);
  // A resume is no new start, so it skips the notice. The flag is cleared only after a short wait,
  // not at once.
  if (!ResumingFromPause()) {
    GameEventBus::TriggerEvent(GameEvent::LevelRestartNotice);
    return;
  }
  StartCoroutine(foundation::CoroutineDelays::AfterShortWait({this, &PlayingState::EndResume}));
}

void PlayingState::OnWalkNegative() {
  Character()->walkDirection = -1;
  Character()->Move();
}

void PlayingState::OnWalkPositive() {
  Character()->walkDirection = 1;
  Character()->Move();
}

void PlayingState::OnWalkStop() { Character()->Stop(); }

void PlayingState::TurnTo(int direction) {
  // With gravity at 0, a request for down does nothing and costs no move; a request for left
  // stores 3 and counts one.
  if (levelManager->gravity == direction) return;
  levelManager->gravity = direction;
  OnGravityTurned();
}

void PlayingState::OnGravityTurned() {
  Character()->PlayTurnClip();
  SetGravityChangePending(true);
  // The fall is asked for before the events go out, and MovesChanged follows the new count so that
  // its listeners can read it.
  levelManager->ChangeState<FallingState>();
  LevelSession* session = CurrentLevelSession();
  session->moves = LevelSession::ClampMoves(session->moves + 1);
  GameEventBus::TriggerEvent(GameEvent::MovesChanged);
  GameEventBus::TriggerEvent(GameEvent::GravityChanged);
  GameEventBus::TriggerEvent(GameEvent::GravityChangedCarriers);
}

// Starts the fall without counting a move or marking a turn as pending.
void PlayingState::OnStartedFalling() { levelManager->ChangeState<FallingState>(); }

void PlayingState::OnPause() {
  SetPausedFromPlay(true);
  levelManager->ChangeState<PauseMenuState>();
}

void PlayingState::OnRestart() { ReloadLevel(); }

void PlayingState::OnDied() {
  if (Character()->reachedGoal) return;
  SetPlayerFailed(true);
  levelManager->ChangeState<LevelFailedState>();
}

void PlayingState::OnGoalReached() { levelManager->ChangeState<LevelCompleteState>(); }

void PlayingState::OnLanded() {
  // LandedState starts its wait on entry, so the time has to be set before the change.
  SetWaitTime(PlayerController::SettleWait());
  levelManager->ChangeState<LandedState>();
}

void PlayingState::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void PlayingState::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

}  // namespace gameplay
