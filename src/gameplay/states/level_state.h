/*
 * Gives the level states one shared store: each accessor reads or writes a field of the level
 * manager directly, so a flag set by one state is there for the next. Nothing is copied into the
 * state, and a flag outlives a state change until it is reset. Awake must run before any accessor,
 * since none of them tests the manager pointer.
 */
#pragma once
// The base of the level states that reach the level manager through properties. A state listens
// to the bus only while it is current: its AddListeners override registers, RemoveListeners
// removes exactly those handlers.
#include "engine/core/game_object.h"
#include "foundation/states/game_state.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

class LevelState : public foundation::GameState {
 public:
  /// Caches the level manager, which wakes first (it adds the states that are not in the scene).
  void Awake() override { levelManager = LevelManager::Instance(); }
  void Enter() override { foundation::GameState::Enter(); }

  // 0 is down, 1 right, 2 up and 3 left, as PlayingState passes them to TurnTo.
  int Gravity() const { return levelManager->gravity; }
  LevelBuilder* Builder() const { return levelManager->levelBuilder.Get(); }
  int World() const { return levelManager->world; }
  // Counts from 0, so the last main level is MainLevelCount() - 1.
  int Level() const { return levelManager->level; }
  int MainLevelCount() const { return levelManager->mainLevelCount; }
  // LevelFailedState destroys this object after a death, so test it before use.
  engine::GameObject* PlayerObject() const { return levelManager->playerObject.Get(); }
  void SetPlayerObject(engine::GameObject* value) { levelManager->playerObject = value; }
  PlayerController* Character() const { return levelManager->character.Get(); }
  void SetCharacter(PlayerController* value) { levelManager->character = value; }
  LevelSession* CurrentLevelSession() const { return levelManager->levelSession.Get(); }
  // Set by PauseMenuState::OnResume and cleared a short wait after PlayingState is entered.
  bool ResumingFromPause() const { return levelManager->resumingFromPause; }
  void SetResumingFromPause(bool value) { levelManager->resumingFromPause = value; }
  // Chooses where a resume leads: PlayingState if true, FallingState if not.
  bool PausedFromPlay() const { return levelManager->pausedFromPlay; }
  void SetPausedFromPlay(bool value) { levelManager->pausedFromPlay = value; }
  bool GoalReached() const { return levelManager->goalReached; }
  void SetGoalReached(bool value) { levelManager->goalReached = value; }
  bool PlayerFailed() const { return levelManager->playerFailed; }
  void SetPlayerFailed(bool value) { levelManager->playerFailed = value; }
  bool LevelCompleted() const { return levelManager->levelCompleted; }
  void SetLevelCompleted(bool value) { levelManager->levelCompleted = value; }
  // Set by a gravity turn, cleared when LandedState is entered.
  bool GravityChangePending() const { return levelManager->gravityChangePending; }
  void SetGravityChangePending(bool value) { levelManager->gravityChangePending = value; }
  bool InputBlocked() const { return levelManager->inputBlocked; }
  void SetInputBlocked(bool value) { levelManager->inputBlocked = value; }
  bool IntroRunning() const { return levelManager->introRunning; }
  void SetIntroRunning(bool value) { levelManager->introRunning = value; }
  void SetAllWorldsFinished(bool value) { levelManager->allWorldsFinished = value; }
  // Seconds LandedState waits; PlayingState::OnLanded sets it before the change.
  float WaitTime() const { return levelManager->waitTime; }
  void SetWaitTime(float value) { levelManager->waitTime = value; }
  // Also the kind in TutorialController, where 1 stands for the first entry of the tutorial data.
  int TutorialIndex() const { return levelManager->tutorialIndex; }

 protected:
  engine::Ref<LevelManager> levelManager;
};

}  // namespace gameplay
