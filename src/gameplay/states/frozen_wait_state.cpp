/*
 * Holds the level at time scale 0 until continue is pressed. Continuing restarts time and asks for
 * the start sequence, but the state itself lasts until GameplayStarted arrives. Only then is the
 * player looked up, if needed, and PlayingState entered.
 */
#include "gameplay/states/frozen_wait_state.h"

#include "engine/core/time.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/playing_state.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
const foundation::BusBinding<FrozenWaitState> kHandlers[] = {
    {GameEvent::ContinuePressed, &FrozenWaitState::OnContinue},
    {GameEvent::GameplayStarted, &FrozenWaitState::OnGameplayMayStart},
};
}  // namespace

void FrozenWaitState::Describe(engine::TypeInfo<FrozenWaitState>& type) {
  type.Field("levelManager", &FrozenWaitState::levelManager);
}

void FrozenWaitState::Enter() {
  foundation::GameState::Enter();
  engine::Time::SetTimeScale(0);
  GameEventBus::TriggerEvent(GameEvent::FrozenWaitEntered);
}

void FrozenWaitState::OnContinue() {
  // Time runs again before the events go out, so the start sequence does not begin frozen.
  engine::Time::SetTimeScale(1);
  GameEventBus::TriggerEvent(GameEvent::IntroSequenceStart);
  GameEventBus::TriggerEvent(GameEvent::FrozenWaitExited);
}

void FrozenWaitState::OnGameplayMayStart() {
  // A player that is already set is kept. If the tag finds none, character becomes null along with
  // playerObject.
  if (!levelManager->playerObject) {
    engine::GameObject* player = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag);
    levelManager->playerObject = player;
    levelManager->character = player ? player->GetComponent<PlayerController>() : nullptr;
  }
  levelManager->ChangeState<PlayingState>();
}

void FrozenWaitState::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void FrozenWaitState::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

}  // namespace gameplay
