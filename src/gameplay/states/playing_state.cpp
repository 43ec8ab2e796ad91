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

void PlayingState::ReloadLevel() { foundation::SceneLoader::LoadLevel(foundation::GameManager::GameplaySceneIndex()); }

void PlayingState::Enter() {
  LevelState::Enter();
  GameEventBus::TriggerEvent(GameEvent::WalkStopRequested);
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
  if (levelManager->gravity == direction) return;
  levelManager->gravity = direction;
  OnGravityTurned();
}

void PlayingState::OnGravityTurned() {
  Character()->PlayTurnClip();
  SetGravityChangePending(true);
  levelManager->ChangeState<FallingState>();
  LevelSession* session = CurrentLevelSession();
  session->moves = LevelSession::ClampMoves(session->moves + 1);
  GameEventBus::TriggerEvent(GameEvent::MovesChanged);
  GameEventBus::TriggerEvent(GameEvent::GravityChanged);
  GameEventBus::TriggerEvent(GameEvent::GravityChangedCarriers);
}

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
  SetWaitTime(PlayerController::SettleWait());
  levelManager->ChangeState<LandedState>();
}

void PlayingState::AddListeners() {
  GameEventBus::StartListening(GameEvent::WalkNegativeRequested, {this, &PlayingState::OnWalkNegative});
  GameEventBus::StartListening(GameEvent::WalkPositiveRequested, {this, &PlayingState::OnWalkPositive});
  GameEventBus::StartListening(GameEvent::WalkStopRequested, {this, &PlayingState::OnWalkStop});
  GameEventBus::StartListening(GameEvent::GravityLeftRequested, {this, &PlayingState::OnGravityLeft});
  GameEventBus::StartListening(GameEvent::GravityRightRequested, {this, &PlayingState::OnGravityRight});
  GameEventBus::StartListening(GameEvent::GravityUpRequested, {this, &PlayingState::OnGravityUp});
  GameEventBus::StartListening(GameEvent::GravityDownRequested, {this, &PlayingState::OnGravityDown});
  GameEventBus::StartListening(GameEvent::PausePressed, {this, &PlayingState::OnPause});
  GameEventBus::StartListening(GameEvent::RestartPressed, {this, &PlayingState::OnRestart});
  GameEventBus::StartListening(GameEvent::GravityTurnFinished, {this, &PlayingState::OnStartedFalling});
  GameEventBus::StartListening(GameEvent::PlayerKilled, {this, &PlayingState::OnDied});
  GameEventBus::StartListening(GameEvent::GoalReached, {this, &PlayingState::OnGoalReached});
  GameEventBus::StartListening(GameEvent::PlayerSettled, {this, &PlayingState::OnLanded});
}

void PlayingState::RemoveListeners() {
  GameEventBus::StopListening(GameEvent::WalkNegativeRequested, {this, &PlayingState::OnWalkNegative});
  GameEventBus::StopListening(GameEvent::WalkPositiveRequested, {this, &PlayingState::OnWalkPositive});
  GameEventBus::StopListening(GameEvent::WalkStopRequested, {this, &PlayingState::OnWalkStop});
  GameEventBus::StopListening(GameEvent::GravityLeftRequested, {this, &PlayingState::OnGravityLeft});
  GameEventBus::StopListening(GameEvent::GravityRightRequested, {this, &PlayingState::OnGravityRight});
  GameEventBus::StopListening(GameEvent::GravityUpRequested, {this, &PlayingState::OnGravityUp});
  GameEventBus::StopListening(GameEvent::GravityDownRequested, {this, &PlayingState::OnGravityDown});
  GameEventBus::StopListening(GameEvent::PausePressed, {this, &PlayingState::OnPause});
  GameEventBus::StopListening(GameEvent::RestartPressed, {this, &PlayingState::OnRestart});
  GameEventBus::StopListening(GameEvent::GravityTurnFinished, {this, &PlayingState::OnStartedFalling});
  GameEventBus::StopListening(GameEvent::PlayerKilled, {this, &PlayingState::OnDied});
  GameEventBus::StopListening(GameEvent::GoalReached, {this, &PlayingState::OnGoalReached});
  GameEventBus::StopListening(GameEvent::PlayerSettled, {this, &PlayingState::OnLanded});
}

}  // namespace gameplay
