/*
 * Stops time and saves on entry, announces the menu, and undoes the time stop on exit. Pressing
 * pause again resumes; closing the back dialog and pressing restart both reload the gameplay
 * scene.
 */
#include "gameplay/states/pause_menu_state.h"

#include "engine/core/time.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/playing_state.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
const foundation::BusBinding<PauseMenuState> kHandlers[] = {
    {GameEvent::PausePressed, &PauseMenuState::OnResume},
    {GameEvent::BackDialogClosed, &PauseMenuState::OnLeave},
    {GameEvent::RestartPressed, &PauseMenuState::OnLeave},
};
}  // namespace

void PauseMenuState::Enter() {
  LevelState::Enter();
  engine::Time::SetTimeScale(0);
  foundation::GameManager::Instance()->SaveProgress();
  GameEventBus::TriggerEvent(GameEvent::PauseOpened);
}

void PauseMenuState::Exit() {
  foundation::GameState::Exit();
  engine::Time::SetTimeScale(1);
  GameEventBus::TriggerEvent(GameEvent::PauseClosed);
}

void PauseMenuState::OnResume() {
  // PlayingState::Enter reads this to skip the restart notice, so it must be set before the change
  // of state.
  SetResumingFromPause(true);
  // Set by the pause handlers of PlayingState and LandedState; a pause from the latter resumes in
  // PlayingState.
  if (PausedFromPlay())
    levelManager->ChangeState<PlayingState>();
  else
    levelManager->ChangeState<FallingState>();
}

void PauseMenuState::OnLeave() { PlayingState::ReloadLevel(); }

void PauseMenuState::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void PauseMenuState::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

}  // namespace gameplay
