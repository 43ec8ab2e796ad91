/*
 * Opens a level, either through an overlay shown with time frozen or, once that has been shown,
 * directly. Both paths meet in BeginLevel, which restarts time and sends the start events.
 * GameplayStarted then makes sure the player is known and moves on to PlayingState.
 */
#include "gameplay/states/intro_state.h"

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/content_names.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/playing_state.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
const foundation::BusBinding<IntroState> kHandlers[] = {
    {GameEvent::IntroOverlayClosed, &IntroState::BeginLevel},
    {GameEvent::GameplayStarted, &IntroState::OnGameplayMayStart},
};
}  // namespace

void IntroState::Enter() {
  LevelState::Enter();
  foundation::GameManager* game = foundation::GameManager::Instance();
  game->sameLevelReload = false;
  // The flag lives in the game manager, not in this state, so entering again skips the overlay and
  // the freeze.
  if (game->levelIntroShown) {
    BeginLevel();
    return;
  }
  game->levelIntroShown = true;
  engine::Time::SetTimeScale(0);
  GameEventBus::TriggerEvent(GameEvent::FirstIntroStarted);
  GameEventBus::TriggerEvent(GameEvent::IntroOverlayOpen);
}

void IntroState::BeginLevel() {
  GameEventBus::TriggerEvent(GameEvent::IntroStarted);
  GameEventBus::TriggerEvent(GameEvent::IntroFinished);
  // Undoes the freeze from Enter; on the direct path it simply sets normal speed.
  engine::Time::SetTimeScale(1);
  // Index 0 means no tutorial. A prefab that fails to load is skipped and the level still starts.
  if (TutorialIndex() != 0) {
    if (engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>(names::kTutorialPrefab))
      engine::Instantiate(*prefab);
  }
  GameEventBus::TriggerEvent(GameEvent::IntroSequenceStart);
  GameEventBus::TriggerEvent(GameEvent::PlayStartNotice);
}

void IntroState::OnGameplayMayStart() {
  if (!PlayerObject()) {
    engine::GameObject* player = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag);
    SetPlayerObject(player);
    SetCharacter(player ? player->GetComponent<PlayerController>() : nullptr);
  }
  // Cleared before the change, so PlayingState does not begin with a turn pending.
  SetGravityChangePending(false);
  levelManager->ChangeState<PlayingState>();
}

void IntroState::Exit() {
  LevelState::Exit();
  // Input is released on leaving, whichever state follows.
  SetInputBlocked(false);
}

void IntroState::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void IntroState::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

}  // namespace gameplay
