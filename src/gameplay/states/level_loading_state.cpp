/*
 * Starts a level through a chain of one-way steps: Enter starts an asynchronous load without
 * waiting for it, the load ends by starting the level manager's coroutine, and the LevelStarted
 * event then triggers the change to IntroState. The state must therefore be listening before that
 * event is sent.
 */
#include "gameplay/states/level_loading_state.h"

#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/loading_overlay.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/intro_state.h"
#include "gameplay/tutorial/tutorial_controller.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
const foundation::BusBinding<LevelLoadingState> kHandlers[] = {
    {GameEvent::LevelStarted, &LevelLoadingState::OnLevelReady},
};
}  // namespace

void LevelLoadingState::Describe(engine::TypeInfo<LevelLoadingState>& type) {
  type.Field("levelManager", &LevelLoadingState::levelManager);
}

void LevelLoadingState::Enter() {
  foundation::GameState::Enter();
  // Still set when this state hands over; nothing here clears it.
  levelManager->inputBlocked = true;
  if (foundation::LoadingOverlay* overlay = foundation::LoadingOverlay::Instance()) overlay->ShowUntilReleased();
  (void)LoadThenStart();
}

engine::Task<> LevelLoadingState::LoadThenStart() {
  if (foundation::ThemeContentCatalog* catalog = foundation::ThemeContentCatalog::Instance()) {
    co_await catalog->LoadCommonContentAsync();
  }
  // Fills the cache in TutorialController::Entries now, so that the controller's Start finds the
  // texts ready.
  if (LevelManager::TutorialKindFor(levelManager->world, levelManager->level) != TutorialController::kNoTutorial)
    TutorialController::Entries();
  StartCoroutine(levelManager->LevelStartRoutine());
}

void LevelLoadingState::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void LevelLoadingState::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

void LevelLoadingState::OnLevelReady() { levelManager->ChangeState<IntroState>(); }

}  // namespace gameplay
