/*
 * Connects the in-level interface to the game: bus events show or hide panels and switch the bar
 * buttons, and button presses go back out as events or scene loads. Awake binds the panels, bar
 * and session by name under hudRoot, and the listeners live from OnEnable to OnDisable. The fail
 * and complete panels may carry a GameHud of their own, which PrepareTexts reaches through them.
 * Buttons that leave the level first record their state in GameManager, then wait for the click
 * sound.
 */
#include "screens/hud/game_hud.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/localisation/localized_text_root.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/level_complete_state.h"
#include "screens/hud/hud_names.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::GameManager;

namespace {
// One table serves both subscribing and unsubscribing, so a handler added here is also removed on
// disable.
const foundation::BusBinding<GameHud> kHandlers[] = {
    {GameEvent::IntroFinished, &GameHud::FindPanels},
    {GameEvent::PauseOpened, &GameHud::ShowPausePanel},
    {GameEvent::PauseClosed, &GameHud::HidePausePanel},
    {GameEvent::LevelCompleteCleared, &GameHud::ShowCompletePanel},
    {GameEvent::LevelCompleteExited, &GameHud::HideCompletePanel},
    {GameEvent::LevelFailedOpened, &GameHud::ShowFailPanel},
    {GameEvent::LevelFailedClosed, &GameHud::HideFailPanel},
    {GameEvent::FrozenWaitEntered, &GameHud::ShowWaitPanel},
    {GameEvent::FrozenWaitExited, &GameHud::HideWaitPanel},
    {GameEvent::FirstIntroStarted, &GameHud::ShowIntroCover},
    {GameEvent::IntroStarted, &GameHud::HideIntroCover},
    {GameEvent::GameplayStarted, &GameHud::EnableButtons},
    {GameEvent::PlayStartNotice, &GameHud::ShowGravityIndicator},
    {GameEvent::PlayerKilled, &GameHud::DisableButtons},
    {GameEvent::GoalReached, &GameHud::DisableButtons},
    {GameEvent::LevelObjectsReady, &GameHud::PrepareTexts},
};

/// The game object at `path` under `root`; a missing one throws the engine's null-reference error.
engine::GameObject* ChildObject(engine::Transform& root, std::string_view path) {
  engine::Ref<engine::Transform> child = root.Find(path);
  return &child->gameObject();
}
}  // namespace

void GameHud::Describe(engine::TypeInfo<GameHud>& type) {
  type.Field("clickSource", &GameHud::clickSource)
      .Field("hudRoot", &GameHud::hudRoot)
      .Field("gravityIndicators", &GameHud::gravityIndicators)
      .Field("introCover", &GameHud::introCover)
      .Field("backButton", &GameHud::backButton)
      .Method("OnRestartButton", &GameHud::OnRestartButton)
      .Method("OnContinueButton", &GameHud::OnContinueButton)
      .Method("OnPauseButton", &GameHud::OnPauseButton)
      .Method("OnHomeButton", &GameHud::OnHomeButton)
      .Method("OnLevelSelectButton", &GameHud::OnLevelSelectButton)
      .Method("OnReplayButton", &GameHud::OnReplayButton);
}

void GameHud::Awake() {
  // A missing scene object ends the binding at that point: the failure is logged, what was bound
  // before it stays, and everything after it is left unset.
  try {
    BindPanels();
  } catch (const engine::NullReferenceError&) {
    engine::Debug::Log(std::string(kBindFailed), gameObject().DebugPath());
  }
}

void GameHud::OnEnable() { AddListeners(); }

void GameHud::OnDisable() {
  RemoveListeners();
  // The time scale is global and would outlast this object, so a stopped or slowed game is brought
  // back to normal speed here. A scale above 1 is left alone.
  if (engine::Time::timeScale() < 1) engine::Time::SetTimeScale(1);
}

void GameHud::AddListeners() { GameEventBus::StartListening(this, kHandlers); }

void GameHud::RemoveListeners() { GameEventBus::StopListening(this, kHandlers); }

void GameHud::BindPanels() {
  // The counts are read from the old session before levelSession is replaced below, so binding
  // again can carry them over. On a first binding without a session both stay 0.
  int moves = 0;
  float elapsed = 0;
  if (levelSession) {
    moves = levelSession->moves;
    elapsed = levelSession->elapsedTime;
  }
  disabledColor = kDisabledColor;
  enabledColor = kEnabledColor;
  engine::Ref<engine::Transform> root = hudRoot;
  engine::Ref<engine::Transform> bar = root->Find(hud_names::kButtonBar);
  levelSession = engine::FindObjectOfType<gameplay::LevelSession>();
  pausePanel = ChildObject(*root, hud_names::kPausePanel);
  failPanel = ChildObject(*root, hud_names::kFailPanel);
  completePanel = ChildObject(*root, hud_names::kCompletePanel);
  secondaryPanel = ChildObject(*root, hud_names::kSecondaryPanel);
  engine::Ref<engine::Transform> buttonA = bar->Find(hud_names::kBarButtonA);
  barButtonA = buttonA->GetComponent<engine::ui::Button>();
  engine::Ref<engine::Transform> iconA = buttonA->Find(hud_names::kBarIcon);
  barIconA = iconA->GetComponent<engine::ui::Image>();
  engine::Ref<engine::Transform> buttonB = bar->Find(hud_names::kBarButtonB);
  barButtonB = buttonB->GetComponent<engine::ui::Button>();
  engine::Ref<engine::Transform> iconB = buttonB->Find(hud_names::kBarIcon);
  barIconB = iconB->GetComponent<engine::ui::Image>();
  engine::Ref<gameplay::LevelSession> session = levelSession;
  // Copied only when there was real play: 5 moves in 12 seconds carry over, while 0 moves leave
  // the found session's own values in place.
  if (moves >= 1 && elapsed > 0) {
    session->elapsedTime = elapsed;
    session->moves = moves;
  }
  engine::Ref<gameplay::LevelManager> manager = gameplay::LevelManager::Instance();
  // The level manager is given the same session, so both count on one object.
  manager->levelSession = session;
  engine::Ref<foundation::LocalizedTextRoot> localizer = GetComponent<foundation::LocalizedTextRoot>();
  localizer->ApplyRecursive(transform());
}

// Runs when the intro has finished and searches from this object's own transform, not from
// hudRoot. The wait panel is not among those BindPanels looks up, so it is found here.
void GameHud::FindPanels() {
  pausePanel = ChildObject(transform(), hud_names::kPausePanel);
  waitPanel = ChildObject(transform(), hud_names::kWaitPanel);
}

bool GameHud::BackKeyPressed() {
  return engine::Application::Platform() == engine::RuntimePlatform::Android &&
         engine::Input::GetKeyDown(engine::KeyCode::Escape);
}

void GameHud::UpdateBackKey() {
  if (!BackKeyPressed()) return;
  // An open panel keeps the back key from reaching the bar's back button. All four panels must be
  // bound, as each is dereferenced without a null check.
  for (const engine::Ref<engine::GameObject>& panel : {pausePanel, failPanel, completePanel, secondaryPanel})
    if (panel->activeSelf()) return;
  backButton->onClick.Invoke();
}

void GameHud::EnableButtons() {
  barButtonA->SetInteractable(true);
  barButtonB->SetInteractable(true);
  barIconB->SetColor(enabledColor);
  barIconA->SetColor(enabledColor);
}

void GameHud::DisableButtons() {
  barButtonB->SetInteractable(false);
  barButtonA->SetInteractable(false);
  barIconB->SetColor(disabledColor);
  barIconA->SetColor(disabledColor);
}

// Turns a gravity value into a position in gravityIndicators, whose order differs: 0, 2 and 3 give
// 0, 1 and 2, while 1 and anything unexpected give 3.
int GameHud::IndicatorIndex(int gravity) {
  switch (gravity) {
    case 0:
      return 0;
    case 2:
      return 1;
    case 3:
      return 2;
    default:
      return 3;
  }
}

void GameHud::ShowGravityIndicator() {
  engine::Ref<gameplay::LevelManager> manager = gameplay::LevelManager::Instance();
  const size_t shown = static_cast<size_t>(IndicatorIndex(manager->gravity));
  // Exactly one indicator is left active. The array needs kIndicatorCount entries, all set.
  gravityIndicators[shown]->SetActive(true);
  for (size_t i = 0; i < kIndicatorCount; ++i)
    if (i != shown) gravityIndicators[i]->SetActive(false);
}

void GameHud::PrepareTexts() {
  // Skips a panel that is unbound or has no GameHud, so this also works before the panels are
  // found.
  for (const engine::Ref<engine::GameObject>& panel : {failPanel, completePanel})
    if (GameHud* hud = panel ? panel->GetComponent<GameHud>() : nullptr) hud->PreparePanelTexts();
}

void GameHud::OnRestartButton() { GameEventBus::TriggerEvent(GameEvent::RestartPressed); }
void GameHud::OnContinueButton() { GameEventBus::TriggerEvent(GameEvent::ContinuePressed); }
void GameHud::OnPauseButton() { GameEventBus::TriggerEvent(GameEvent::PausePressed); }

// Gives the button handlers the sound whose end they wait for; clickSource must be set.
engine::Ref<engine::AudioClip> GameHud::ClickClip() const {
  engine::Ref<engine::AudioSource> source = clickSource;
  return source->clip();
}

void GameHud::OnHomeButton() {
  GameManager* game = GameManager::Instance();
  engine::Ref<gameplay::LevelSession> session = levelSession;
  engine::Ref<gameplay::LevelManager> manager = gameplay::LevelManager::Instance();
  // Stars count only once the level is complete; -1 marks a level left before that.
  const int stars = manager->IsInState<gameplay::LevelCompleteState>() ? session->GetStarRating() : -1;
  // Sent before ClearSelection, while the level being reported is still selected.
  game->SendLevelAnalytics(session->moves, session->GetTimeText(), stars);
  game->returningToTitle = true;
  game->ClearSelection();
  // The scene change waits for the clip, since loading at once could cut the click off.
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenLoadScene(ClickClip(), GameManager::TitleSceneIndex()));
}

void GameHud::OnLevelSelectButton() {
  GameManager* game = GameManager::Instance();
  engine::Ref<gameplay::LevelSession> session = levelSession;
  game->SendLevelAnalyticsNoStars(session->moves, session->GetTimeText());
  // These flags must be set before the load, because GameManager is where the next scene can read
  // how the level was left.
  game->levelIntroShown = false;
  game->continueRequested = false;
  game->returnedFromLevel = true;
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenLoadScene(ClickClip(), GameManager::LevelSelectSceneIndex()));
}

void GameHud::OnReplayButton() {
  // The icons are greyed at once, as the restart itself comes only after the click sound.
  barIconB->SetColor(disabledColor);
  barIconA->SetColor(disabledColor);
  GameManager* game = GameManager::Instance();
  game->SaveProgress();
  game->replayCount += 1;
  // Tells the reloaded level that it is a replay; GravityHintArrows then keeps backdrop art that
  // is already loaded.
  game->sameLevelReload = true;
  // Ends in the restart button's handler, so a replay raises the same RestartPressed event as a
  // restart.
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenInvoke(ClickClip(), {this, &GameHud::OnRestartButton}));
}

}  // namespace screens
