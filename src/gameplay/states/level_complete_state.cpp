/*
 * Handles a won level in two phases. Enter writes the progress: resume point, unlocks, completion
 * marks and the session's result. It registers the handlers as its last step, so requests are
 * taken only after that. OnNextLevel then works out the next world and level, stores them in both
 * the level manager and the game manager, and starts the scene load; a restart or pause press
 * reloads the level instead.
 */
#include "gameplay/states/level_complete_state.h"

#include "engine/core/time.h"
#include "engine/services/analytics.h"
#include "engine/services/player_prefs.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/progress/game_manager.h"
#include "foundation/save/save_data.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/playing_state.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
const foundation::BusBinding<LevelCompleteState> kHandlers[] = {
    {GameEvent::PausePressed, &LevelCompleteState::OnRestart},
    {GameEvent::NextLevelRequested, &LevelCompleteState::OnNextLevel},
    {GameEvent::RestartPressed, &LevelCompleteState::OnRestart},  // the panel's replay button
};
}  // namespace
using foundation::GameManager;

void LevelCompleteState::Enter() {
  GameManager* game = GameManager::Instance();
  const int w = World(), l = Level(), n = MainLevelCount();
  SetLevelCompleted(true);
  Character()->Celebrate();
  // Starts on this level and moves one on below if a next main level is unlocked; after an extra
  // level or a world's last level it stays here.
  game->SetResumePoint(w, l);
  if (!game->LevelCatalog().IsExtraLevelInCurrentWorld(l)) {
    if (w == 1 && l == n - 1 && !engine::PlayerPrefs::HasKey(GameManager::FirstMarkerKey()))
      game->firstMarkerPending = true;
    if (l == 4 && w == 0 && !engine::PlayerPrefs::HasKey(GameManager::SecondMarkerKey()))
      game->secondMarkerPending = true;
    if (l == n - 1) {
      game->ProgressQueries().UnlockExtraLevelsInCurrentWorld();
      // Worlds count from 0: with three of them, winning the last level of world 1 unlocks world
      // 2, and winning that of world 2 marks everything finished.
      if (w + 1 < game->WorldCount()) {
        game->ProgressQueries().UnlockLevel(w + 1, 0);
      } else {
        SetAllWorldsFinished(true);
        engine::Analytics::CustomEvent(kAllWorldsEvent);
      }
    } else {
      game->ProgressQueries().UnlockLevel(w, l + 1);
      game->SetResumePoint(w, l + 1);
    }
  }
  // The attempt is stored as soon as it is won, not only once the panel shows it: the game may be closed, or the
  // level replayed, before the panel opens.
  if (levelManager->firstCompletion) game->CompletionQueries().MarkCurrentLevelCompleted();
  // Outside the first-completion test, so a replay of the last main level marks the world entry
  // too.
  if (l == n - 1) game->CompletionQueries().MarkLevelCompleted(foundation::LevelKey::kWorldEntry);
  if (LevelSession* session = CurrentLevelSession()) session->RecordResult();
  AddListeners();
}

void LevelCompleteState::OnRestart() { PlayingState::ReloadLevel(); }

void LevelCompleteState::OnNextLevel() {
  // Level() reads the index that this method changes, so a second request would skip a level,
  // going from 3 to 5 instead of 4.
  if (nextChosen_) return;
  nextChosen_ = true;
  GameManager* game = GameManager::Instance();
  game->levelIntroShown = false;
  game->introZoomSeen = false;
  const int l = Level(), n = MainLevelCount();
  int scene = GameManager::LevelSelectSceneIndex();
  bool chosen = false;
  // With n = 10, level 8 leads straight to level 9. Level 9 stores 10 only until the block below
  // replaces it, and indices from 10 up go to the level selection unchanged.
  if (l < n) {
    levelManager->level = l + 1;
    game->currentLevel = l + 1;
    if (l + 1 < n) {
      scene = GameManager::GameplaySceneIndex();
      chosen = true;
    }
  }
  if (!chosen) {
    game->continueRequested = false;
    if (l == n - 1) {
      if (game->firstMarkerPending) {
        levelManager->level = n - 1;
      } else {
        game->currentWorld += 1;
        if (game->currentWorld < game->WorldCount()) {
          levelManager->level = 0;
        } else {
          game->currentWorld = game->WorldCount() - 1;
          levelManager->level = n - 1;
        }
        game->SetResumePoint(game->currentWorld, levelManager->level);
      }
      game->currentLevel = levelManager->level;
    }
  }
  engine::Ref<engine::AudioClip> click = levelManager->levelAudio ? levelManager->levelAudio->clip() : nullptr;
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenLoadScene(click, scene));
}

void LevelCompleteState::Exit() {
  foundation::GameState::Exit();
  engine::Time::SetTimeScale(1);
  GameEventBus::TriggerEvent(GameEvent::LevelCompleteClosed);
  GameEventBus::TriggerEvent(GameEvent::LevelCompleteExited);
  SetGoalReached(false);
}

void LevelCompleteState::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void LevelCompleteState::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

}  // namespace gameplay
