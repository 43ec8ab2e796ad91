/*
 * Shows the finished level's texts, records its completion and carries out the player's choice of
 * where to go. Next, Menu and Replay all pass through the latch in Choose, which nothing here
 * resets. Next and Menu turn to the final overlay when LevelManager's allWorldsFinished is set;
 * the overlay then leaves by its timer or by a skip, and overlayRunning tells the skip whether
 * there is a timer to stop.
 */
#include "screens/hud/level_complete_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/progress/game_manager.h"
#include "foundation/save/save_data.h"
#include "gameplay/level/level_manager.h"
#include "screens/results/level_result_panel.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::GameManager;

namespace {
/// The world's own entry among its levels.
constexpr int kWorldEntry = foundation::LevelKey::kWorldEntry;
}  // namespace

// The overlay routine is registered under the same constant that StartCoroutine and StopCoroutine
// are given, so the three must keep sharing it.
void LevelCompletePanel::Describe(engine::TypeInfo<LevelCompletePanel>& type) {
  type.Base<GameHud>()
      .Field("levelNameText", &LevelCompletePanel::levelNameText)
      .Field("completedBadge", &LevelCompletePanel::completedBadge)
      .Field("subPanel", &LevelCompletePanel::subPanel)
      .Field("finalOverlay", &LevelCompletePanel::finalOverlay)
      .Field("captionText", &LevelCompletePanel::captionText)
      .Method("OnNextButton", &LevelCompletePanel::OnNextButton)
      .Method("OnMenuButton", &LevelCompletePanel::OnMenuButton)
      .Method("OnReplayButton", &LevelCompletePanel::OnReplayButton)
      .Method("OpenSubPanel", &LevelCompletePanel::OpenSubPanel)
      .Method("SkipFinalOverlay", &LevelCompletePanel::SkipFinalOverlay)
      .Method("ShowFinalOverlay", &LevelCompletePanel::ShowFinalOverlay)
      .Method(std::string(kFinalOverlayRoutine), &LevelCompletePanel::FinalOverlayRoutine);
}

void LevelCompletePanel::Start() {
  contentPicker = engine::FindObjectOfType<gameplay::WorldContentPicker>();
  engine::Ref<gameplay::LevelManager> manager = gameplay::LevelManager::Instance();
  levelNameText->SetText(manager->levelName);
  captionText->SetText(foundation::LocalizedStrings::GetLevelEndCaption());
  foundation::CompletionQueries& completion = GameManager::Instance()->CompletionQueries();
  // Marked before the query below, so that a first completion can show its badge at once.
  if (manager->firstCompletion) completion.MarkCurrentLevelCompleted();
  if (completion.IsCurrentLevelCompleted()) completedBadge->SetActive(true);
  // Levels count from 0: with 10 main levels, finishing level 9 also marks the world's own entry.
  if (manager->mainLevelCount == manager->level + 1) completion.MarkLevelCompleted(kWorldEntry);
}

// Takes its strings from the same sources as Start, so that what is laid out early is what gets
// shown. The result panel is optional.
void LevelCompletePanel::PreparePanelTexts() {
  levelNameText->Prepare(gameplay::LevelManager::Instance()->levelName);
  captionText->Prepare(foundation::LocalizedStrings::GetLevelEndCaption());
  if (LevelResultPanel* result = GetComponentInChildren<LevelResultPanel>(true)) result->PrepareTexts();
}

// The HUD's UpdateBackKey is not virtual, so this class's Update is what selects this version; it
// clicks back without checking for open panels.
void LevelCompletePanel::UpdateBackKey() {
  if (BackKeyPressed()) backButton->onClick.Invoke();
}

bool LevelCompletePanel::Choose() {
  if (chosen) return false;
  chosen = true;
  return true;
}

void LevelCompletePanel::OnNextButton() {
  // Comes first, so that a repeated press neither sends the analytics twice nor asks for the next
  // level again.
  if (!Choose()) return;
  engine::Ref<gameplay::LevelSession> session = levelSession;
  GameManager::Instance()->SendLevelAnalytics(session->moves, session->GetTimeText(), session->GetStarRating());
  contentPicker->ResetHistory();
  if (gameplay::LevelManager::Instance()->allWorldsFinished)
    ShowFinalOverlay();
  else
    GameEventBus::TriggerEvent(GameEvent::NextLevelRequested);
}

void LevelCompletePanel::OnMenuButton() {
  if (!Choose()) return;
  GameManager* game = GameManager::Instance();
  engine::Ref<gameplay::LevelSession> session = levelSession;
  game->SendLevelAnalytics(session->moves, session->GetTimeText(), session->GetStarRating());
  // These flags are set ahead of the branch because the overlay and the direct way both end in the
  // level selection.
  game->levelIntroShown = false;
  game->continueRequested = false;
  game->returnedFromLevel = true;
  game->SetSkipNextResumePoint(true);
  if (gameplay::LevelManager::Instance()->allWorldsFinished)
    ShowFinalOverlay();
  else
    StartCoroutine(
        foundation::GameFlowUtil::WaitForClipThenLoadScene(ClickClip(), GameManager::LevelSelectSceneIndex()));
}

void LevelCompletePanel::OnReplayButton() {
  if (!Choose()) return;
  GameManager* game = GameManager::Instance();
  // A replay after success puts the count back to 0, whereas the one in StatCountingPanel adds 1.
  game->replayCount = 0;
  game->sameLevelReload = true;
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenInvoke(
      ClickClip(), {static_cast<GameHud*>(this), &GameHud::OnRestartButton}));
}

void LevelCompletePanel::OpenSubPanel() {
  subPanel->SetActive(true);
  // Switching off the parent, not just this panel, closes whatever else sits under it too.
  engine::Ref<engine::Transform> parent = transform().parent();
  parent->gameObject().SetActive(false);
}

void LevelCompletePanel::ShowFinalOverlay() {
  finalOverlay->SetActive(true);
  overlayRunning = true;
  StartCoroutine(kFinalOverlayRoutine);
}

void LevelCompletePanel::LeaveThroughOverlay() {
  // While this flag stays set, Next and Menu choose the overlay; clearing it gives later
  // completions their usual way on.
  gameplay::LevelManager::Instance()->allWorldsFinished = false;
  GameManager::Instance()->levelIntroShown = false;
}

engine::Coroutine LevelCompletePanel::FinalOverlayRoutine() {
  // Waits in real time, so a stopped game clock does not hold the overlay open.
  co_await engine::WaitForSecondsRealtime(kFinalOverlayTime);
  // The timer has run out, so a skip from here on has no routine to stop.
  overlayRunning = false;
  if (foundation::ThemeContentCatalog* catalog = foundation::ThemeContentCatalog::Instance()) catalog->UnloadAll();
  LeaveThroughOverlay();
  foundation::SceneLoader::LoadLevel(GameManager::LevelSelectSceneIndex());
}

void LevelCompletePanel::SkipFinalOverlay() {
  // Left running, the timer could end during the click sound and load the selection on its own.
  if (overlayRunning) StopCoroutine(kFinalOverlayRoutine);
  overlayRunning = false;
  LeaveThroughOverlay();
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenLoadScene(ClickClip(), GameManager::LevelSelectSceneIndex()));
}

}  // namespace screens
