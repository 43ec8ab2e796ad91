/*
 * Drives the title menu scene from its start to the load of the next scene. GameManager's
 * returningToTitle picks the path: when set, StartAsync hides the intro and opens the menu itself;
 * otherwise UpdateSplash does so once the title's Animator reports ready. The menu keeps no state
 * variable of its own: which of subPanel, mainPanel and titlePanel is active tells Back and the
 * back key what to do. Scene changes go through LoadAfterClick, and what the next scene needs to
 * know is written to GameManager before that call.
 */
#include "screens/title/title_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/progress/game_manager.h"
#include "foundation/tuning/remote_tuning.h"
#include "screens/title/themed_background.h"
#include "screens/title/title_names.h"

namespace screens {

using foundation::GameManager;
namespace names = title_names;

void TitleScreen::Describe(engine::TypeInfo<TitleScreen>& type) {
  type.Field("backgroundObject", &TitleScreen::backgroundObject)
      .Field("backgroundCover", &TitleScreen::backgroundCover)
      .Field("introAnimatedObject", &TitleScreen::introAnimatedObject)
      .Field("titleObject", &TitleScreen::titleObject)
      .Field("introStaticObject", &TitleScreen::introStaticObject)
      .Field("titlePanel", &TitleScreen::titlePanel)
      .Field("mainPanel", &TitleScreen::mainPanel)
      .Field("buttonBar", &TitleScreen::buttonBar)
      .Field("clickSource", &TitleScreen::clickSource)
      .Field("subPanel", &TitleScreen::subPanel)
      .Field("quitDialog", &TitleScreen::quitDialog)
      .Method("ShowMainPanel", &TitleScreen::ShowMainPanel)
      .Method("OpenLevelSelect", &TitleScreen::OpenLevelSelect)
      .Method("OpenPages", &TitleScreen::OpenPages)
      .Method("Continue", &TitleScreen::Continue)
      .Method("Back", &TitleScreen::Back);
}

engine::Task<> TitleScreen::StartAsync() {
  engine::Ref<foundation::RemoteTuning> tuning = foundation::RemoteTuning::Instance();
  tuning->Start();
  engine::Ref<GameManager> game = GameManager::Instance();
  // Clears a request left from an earlier visit, so that only a Continue pressed on this visit can
  // set it.
  game->continueRequested = false;
  if (game->returningToTitle) {
    // Alpha 0 hides the title while its object stays active; UpdateSplash reads that object's
    // Animator each frame.
    const engine::Color clear{1, 1, 1, 0};
    engine::Ref<engine::ui::Image> titleImage = titleObject->GetComponent<engine::ui::Image>();
    // The title's text must stay on the first child of titleObject, as it is found by position.
    engine::Ref<engine::ui::Text> titleText = titleObject->transform().GetChild(0).GetComponent<engine::ui::Text>();
    titleImage->SetColor(clear);
    titleText->SetColor(clear);
    introAnimatedObject->SetActive(false);
    introStaticObject->SetActive(false);
    titlePanel->SetActive(true);
    buttonBar->SetActive(true);
    SetPanelInteractable(true);
  }
  engine::Ref<ThemedBackground> background = backgroundObject->GetComponent<ThemedBackground>();
  // The menu objects are already set up by now; what follows waits until the background has
  // loaded.
  co_await background->LoadAsync();
  // The flag is read again after the wait instead of being kept across it. On a return the cover
  // goes and the reveal is triggered here, without waiting for the intro; on a first visit
  // UpdateSplash sets the same trigger.
  if (engine::Ref<GameManager>(GameManager::Instance())->returningToTitle) {
    backgroundCover->SetActive(false);
    engine::Ref<engine::Animator>(backgroundObject->GetComponent<engine::Animator>())
        ->SetTrigger(names::kBackgroundTrigger);
  }
  // Both paths reach this, so the overlay stays up until the background is loaded, whether or not
  // the intro plays.
  engine::Ref<foundation::LoadingOverlay>(foundation::LoadingOverlay::Instance())->Release();
}

void TitleScreen::Update() {
  UpdateBackKey();
  UpdateSplash();
}

void TitleScreen::UpdateBackKey() {
  if (engine::Application::Platform() != engine::RuntimePlatform::Android) return;
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // With a panel open, the key runs the click listeners of the bar's first child, so the order of
  // the bar's children matters. With none open, one press shows the quit dialog and the next hides
  // it.
  if (subPanel->activeSelf() || mainPanel->activeSelf()) {
    engine::Ref<engine::ui::Button> first = buttonBar->transform().GetChild(0).GetComponent<engine::ui::Button>();
    first->onClick.Invoke();
  } else {
    quitDialog->SetActive(!quitDialog->activeSelf());
  }
}

void TitleScreen::UpdateSplash() {
  // The engine shows no splash screen of its own, so only the intro's ready flag is waited for.
  engine::Ref<engine::Animator> title = titleObject->GetComponent<engine::Animator>();
  if (!title->GetBool(names::kReadyBool)) return;
  engine::Ref<engine::Animator> intro = introAnimatedObject->GetComponent<engine::Animator>();
  engine::Ref<engine::Animator> background = backgroundObject->GetComponent<engine::Animator>();
  intro->SetTrigger(names::kShowTrigger);
  title->SetTrigger(names::kShowTrigger);
  background->SetTrigger(names::kBackgroundTrigger);
  // The first visit gets its usable menu here; on a return StartAsync has already done it.
  SetPanelInteractable(true);
}

// Swaps the two panels; the mainPanel branch of Back undoes it.
void TitleScreen::ShowMainPanel() {
  mainPanel->SetActive(true);
  titlePanel->SetActive(false);
}

void TitleScreen::OpenLevelSelect() { LoadAfterClick(GameManager::LevelSelectSceneIndex()); }

void TitleScreen::OpenPages() {
  // Stored before the load is queued, so the title is on record as the scene to return to when the
  // pages menu opens.
  engine::Ref<GameManager>(GameManager::Instance())->returnScene = GameManager::TitleSceneIndex();
  LoadAfterClick(GameManager::PagesMenuSceneIndex());
}

void TitleScreen::Continue() {
  engine::Ref<GameManager> game = GameManager::Instance();
  // Only world 0 with level 0 counts as nothing to resume. World 0 with level 3 sets the flag, and
  // so does world 2 with level 0; for 0 and 0 it keeps the false from StartAsync, and the
  // selection opens either way.
  if (game->ResumeWorld() != 0 || game->ResumeLevel() != 0) game->continueRequested = true;
  LoadAfterClick(GameManager::LevelSelectSceneIndex());
}

// Undoes one step per call, innermost first: with subPanel and mainPanel both active, the first
// call closes subPanel and the second returns to titlePanel.
void TitleScreen::Back() {
  if (subPanel->activeSelf()) {
    subPanel->SetActive(false);
  } else if (mainPanel->activeSelf()) {
    mainPanel->SetActive(false);
    SetPanelInteractable(true);
    titlePanel->SetActive(true);
  } else if (titlePanel->activeSelf()) {
    engine::Transform* back = buttonBar->transform().Find(names::kBackButtonChild);
    engine::Ref<engine::ui::Button> button = back ? back->GetComponent<engine::ui::Button>() : nullptr;
    // The load waits for the click sound, so the button is disabled first to keep further clicks
    // from queuing another load.
    button->SetInteractable(false);
    SetPanelInteractable(false);
    // Must be false before the scene reloads, or StartAsync would skip the intro again.
    engine::Ref<GameManager>(GameManager::Instance())->returningToTitle = false;
    LoadAfterClick(GameManager::TitleSceneIndex());
  }
}

// Returns at once: the coroutine does the waiting, and this scene goes on updating until the load.
void TitleScreen::LoadAfterClick(int buildIndex) {
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenLoadScene(clickSource->clip(), buildIndex));
}

// Covers titlePanel only. The button bar is separate, which is why Back disables its button on its
// own.
void TitleScreen::SetPanelInteractable(bool interactable) {
  engine::Ref<engine::ui::CanvasGroup> group = titlePanel->GetComponent<engine::ui::CanvasGroup>();
  group->SetInteractable(interactable);
}

}  // namespace screens
