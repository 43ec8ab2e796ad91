#include "screens/hud/stat_counting_panel.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/level/level_manager.h"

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
  const std::string& word = foundation::LocalizedStrings::GetTranslationTable3().at(std::string(kMovesKey));
  engine::Ref<gameplay::LevelSession> session = levelSession;
  movesText->SetText(word + std::string(kSeparator) + session->GetMovesText());
  captionText->SetText(foundation::LocalizedStrings::GetResultsCaption());
  levelNameText->SetText(gameplay::LevelManager::Instance()->levelName);
}

void StatCountingPanel::Update() {
  if (BackKeyPressed()) backButton->onClick.Invoke();
}

void StatCountingPanel::OnReplayButton() {
  foundation::GameManager* game = foundation::GameManager::Instance();
  game->replayCount += 1;
  game->sameLevelReload = true;
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenInvoke(
      ClickClip(), {static_cast<GameHud*>(this), &GameHud::OnRestartButton}));
}

void StatCountingPanel::ClearFailedFlag() { gameplay::LevelManager::Instance()->playerFailed = false; }

}  // namespace screens
