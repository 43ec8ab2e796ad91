/*
 * Fills a results panel with the level's name, a caption and a moves line, and restarts the level
 * on replay. PreparePanelTexts lays out the same strings while the panel is closed, and Start sets
 * them; both build the moves line from MovesPrefix, so the prepared text and the shown text agree.
 */
#include "screens/hud/stat_counting_panel.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/level/level_manager.h"
#include "screens/common/prepared_counts.h"

namespace screens {

void StatCountingPanel::Describe(engine::TypeInfo<StatCountingPanel>& type) {
  type.Base<GameHud>()
      .Field("levelNameText", &StatCountingPanel::levelNameText)
      .Field("captionText", &StatCountingPanel::captionText)
      .Method("OnReplayButton", &StatCountingPanel::OnReplayButton)
      .Method("ClearFailedFlag", &StatCountingPanel::ClearFailedFlag);
}

void StatCountingPanel::Start() {
  levelSession = engine::FindObjectOfType<gameplay::LevelSession>();
  engine::Ref<engine::Transform> child = transform().Find(kMovesChild);
  movesText = child->GetComponent<engine::ui::Text>();
  engine::Ref<gameplay::LevelSession> session = levelSession;
  movesText->SetText(MovesPrefix() + session->GetMovesText());
  captionText->SetText(foundation::LocalizedStrings::GetResultsCaption());
  levelNameText->SetText(gameplay::LevelManager::Instance()->levelName);
}

// With "Moves" as the translated word the prefix is "Moves: ", and a count of 12 then makes the
// line "Moves: 12".
std::string StatCountingPanel::MovesPrefix() {
  const std::string& word = foundation::LocalizedStrings::GetTranslationTable3().at(std::string(kMovesKey));
  return word + std::string(kSeparator);
}

void StatCountingPanel::PreparePanelTexts() {
  // Looked up again here because movesText is bound only in Start, which a panel that is still
  // closed may not have reached.
  engine::Ref<engine::Transform> child = transform().Find(kMovesChild);
  PrepareCounts(*engine::Ref<engine::ui::Text>(child->GetComponent<engine::ui::Text>()), MovesPrefix());
  captionText->Prepare(foundation::LocalizedStrings::GetResultsCaption());
  levelNameText->Prepare(gameplay::LevelManager::Instance()->levelName);
}

// Replaces the HUD's Update, so the back key clicks here without the HUD's condition that no panel
// is open.
void StatCountingPanel::Update() {
  if (BackKeyPressed()) backButton->onClick.Invoke();
}

void StatCountingPanel::OnReplayButton() {
  foundation::GameManager* game = foundation::GameManager::Instance();
  // Raised before the restart, which runs only after the click clip.
  game->replayCount += 1;
  game->sameLevelReload = true;
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenInvoke(
      ClickClip(), {static_cast<GameHud*>(this), &GameHud::OnRestartButton}));
}

void StatCountingPanel::ClearFailedFlag() { gameplay::LevelManager::Instance()->playerFailed = false; }

}  // namespace screens
