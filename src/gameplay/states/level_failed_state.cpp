/*
 * Splits the failure into two parts. Enter counts and saves the death and sets the character
 * dying; after the death time, DelayRoutine removes the player object, registers the retry
 * handlers, announces the panel and stops time. Each handler leads to a reload of the gameplay
 * scene.
 */
#include "gameplay/states/level_failed_state.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/playing_state.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
const foundation::BusBinding<LevelFailedState> kHandlers[] = {
    {GameEvent::PausePressed, &LevelFailedState::OnRetry},
    {GameEvent::ContinuePressed, &LevelFailedState::OnRetry},
    {GameEvent::RestartPressed, &LevelFailedState::OnRetry},  // the panel's replay button
};
}  // namespace

void LevelFailedState::Enter() {
  // The retry handlers are registered only once the death has played out.
  foundation::GameManager* game = foundation::GameManager::Instance();
  // Counted before SaveProgress below, so that the saved progress can include this death.
  game->deathCount += 1;
  Character()->Die();
  game->SaveProgress();
  StartCoroutine(DelayRoutine(Character()->DeathTime()));
}

engine::Coroutine LevelFailedState::DelayRoutine(float delay) {
  co_await engine::WaitForSeconds(delay);
  if (engine::GameObject* player = PlayerObject()) engine::Destroy(*player);
  AddListeners();
  GameEventBus::TriggerEvent(GameEvent::LevelFailedOpened);
  // Stopped last, since the death needs running time to play out; Exit sets the scale back to 1.
  engine::Time::SetTimeScale(0);
}

void LevelFailedState::OnRetry() { PlayingState::ReloadLevel(); }

void LevelFailedState::Exit() {
  foundation::GameState::Exit();
  engine::Time::SetTimeScale(1);
  GameEventBus::TriggerEvent(GameEvent::LevelFailedClosed);
}

void LevelFailedState::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void LevelFailedState::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

}  // namespace gameplay
