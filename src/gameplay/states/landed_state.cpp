/*
 * Runs a timed wait on entry and leaves by whichever comes first: the wait's end goes to
 * PlayingState, lost ground to FallingState, and bus events to pause, completion, failure or a
 * scene reload. The wait time must be set before entry, since the coroutine reads it as it starts.
 * The goal and failure flags on the level manager keep the wait from starting and the ground check
 * from acting.
 */
#include "gameplay/states/landed_state.h"

#include "foundation/events/game_event_bus.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/pause_menu_state.h"
#include "gameplay/states/playing_state.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
const foundation::BusBinding<LandedState> kHandlers[] = {
    {GameEvent::PausePressed, &LandedState::OnPause},
    {GameEvent::RestartPressed, &LandedState::OnRestart},
    {GameEvent::PlayerKilled, &LandedState::OnDied},
    {GameEvent::GoalReached, &LandedState::OnGoalReached},
};
}  // namespace

void LandedState::Enter() {
  LevelState::Enter();
  // The turn that PlayingState::OnGravityTurned marked as pending ends with this landing.
  if (GravityChangePending()) SetGravityChangePending(false);
  if (GoalReached() || PlayerFailed()) return;
  waitRoutine_ = StartCoroutine(WaitRoutine());
}

engine::Coroutine LandedState::WaitRoutine() {
  if (GoalReached() || PlayerFailed()) co_return;
  co_await engine::WaitForSeconds(WaitTime());
  // Sent before the state check, so tutorial 1 also advances when the wait ends in another state.
  if (TutorialIndex() == 1) GameEventBus::TriggerEvent(GameEvent::TutorialAdvance);
  // The wait outlives the state when a pause interrupts it: it may then end in another state,
  // even after a death, and must not force play from there.
  if (!levelManager->IsInState<LandedState>()) co_return;
  Character()->nearGround = false;
  levelManager->ChangeState<PlayingState>();
}

void LandedState::StopWait() {
  if (waitRoutine_) StopCoroutine(waitRoutine_);
}

void LandedState::Update() {
  if (!levelManager->IsInState<LandedState>() || GoalReached() || PlayerFailed()) return;
  if (Character() && !Character()->isGrounded) ResumeMoving();
}

void LandedState::ResumeMoving() {
  StopWait();
  Character()->nearGround = false;
  levelManager->ChangeState<FallingState>();
}

void LandedState::OnPause() {
  // Makes PauseMenuState::OnResume go to PlayingState, not back here. The wait is left running,
  // which is the case WaitRoutine tests for.
  SetPausedFromPlay(true);
  levelManager->ChangeState<PauseMenuState>();
}

void LandedState::OnRestart() { PlayingState::ReloadLevel(); }

void LandedState::OnDied() {
  // A death after the character has reached the goal does not count.
  if (Character()->reachedGoal) return;
  SetPlayerFailed(true);
  StopWait();
  levelManager->ChangeState<LevelFailedState>();
}

void LandedState::OnGoalReached() {
  StopWait();
  levelManager->ChangeState<LevelCompleteState>();
}

void LandedState::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void LandedState::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

}  // namespace gameplay
