/*
 * Fills one page of the level panel and starts its level. Setup binds the child objects, composes
 * the title and shows the stored result; it must run before LoadAsync, which uses the level and
 * image references it sets. LoadAsync fetches the sprites separately, so a page can exist without
 * its pictures. Play hands the page's level to the game manager and leaves for the gameplay scene.
 */
#include "screens/selection/level_panel_header.h"

#include <fmt/format.h>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/localisation/localized_text_root.h"
#include "foundation/progress/completion_queries.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "screens/results/level_result_panel.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/selection_names.h"

namespace screens {

using foundation::AssetLoader;
using foundation::GameManager;

void LevelPanelHeader::Describe(engine::TypeInfo<LevelPanelHeader>& type) {
  type.Method("Play", &LevelPanelHeader::Play);
}

void LevelPanelHeader::Setup(const std::string& levelName, int levelNumber) {
  GameManager* game = GameManager::Instance();
  screen = engine::FindObjectOfType<ChapterSelectScreen>();
  resultPanelTransform = transform().Find(selection::kResultChild);
  if (resultPanelTransform) resultPanel = resultPanelTransform->GetComponent<LevelResultPanel>();
  if (engine::Transform* frame = transform().Find(selection::kPictureFrame); frame && frame->childCount() > 0)
    pictureImage = frame->GetChild(0).GetComponent<engine::ui::Image>();
  titleText = transform().Find(selection::kTitleText)->GetComponent<engine::ui::Text>();
  if (engine::Transform* reward = transform().Find(selection::kRewardPath)) {
    rewardObject = &reward->gameObject();
    if (engine::Transform* icon = reward->Find(selection::kRewardIcon))
      rewardImage = icon->GetComponent<engine::ui::Image>();
  }
  if (engine::Transform* caption = transform().Find(selection::kCaptionPath))
    caption->GetComponent<engine::ui::Text>()->SetText(foundation::LocalizedStrings::GetLevelPanelCaption());
  level = levelNumber;
  const int world = game->currentWorld;
  std::string title;
  // In world 2 with 10 main levels, level 12 is numbered 3 after the extra separator, and level 4
  // is numbered 5 after the level separator. World 0 does not tell extra levels apart, so its
  // level 12 is numbered 13.
  if (world != 0 && game->LevelCatalog().IsExtraLevelInCurrentWorld(level)) {
    title = std::to_string(world) + std::string(selection::kExtraSeparator) +
            std::to_string(level - game->ProgressQueries().GetMainLevelCountInCurrentWorld() + 1);
  } else if (world != 0) {
    title = std::to_string(world) + std::string(selection::kLevelSeparator) + std::to_string(level + 1);
  } else {
    title = std::string(selection::kWorldZeroTitle) + std::to_string(level + 1);
  }
  titleText->SetText(title + std::string(selection::kTitleJoiner) + levelName);
  if (auto* root = GetComponentInParent<foundation::LocalizedTextRoot>(true)) root->ApplyRecursive(transform());
  // The result panel shows the stored result of the level, saving nothing.
  resultPanel->Rebind();
  resultPanel->ShowLevel(level);
}

engine::Task<> LevelPanelHeader::LoadAsync() {
  if (loadStarted) co_return;
  // Set before the first wait, so a second call during loading starts nothing twice and returns at
  // once, even if the pictures are still on their way. A failure does not reset it, so the page is
  // not tried again.
  loadStarted = true;
  GameManager* game = GameManager::Instance();
  const int world = game->currentWorld;
  // Copied before any wait, so that the log names the page that was asked for.
  const int shownLevel = level;
  try {
    const std::string key = fmt::format(fmt::runtime(selection::kPictureKeyFormat), world, shownLevel);
    engine::Ref<engine::Sprite> picture = co_await AssetLoader::LoadForAsync<engine::Sprite>(this, key);
    // Stored before it is shown, so OnDestroy can return it even when the page has no picture
    // image.
    pictureSprite = picture;
    if (pictureImage) pictureImage->SetSprite(picture.Get());
    if (game->CompletionQueries().HasRewardInCurrentWorld(level)) {
      // An uncompleted level gets the loaded reward sprite; a completed one keeps the icon the
      // page came with.
      if (!game->CompletionQueries().IsLevelCompletedInCurrentWorld(level)) {
        engine::Ref<engine::Sprite> reward =
            co_await AssetLoader::LoadForAsync<engine::Sprite>(this, std::string(selection::kPageRewardKey));
        rewardSprite = reward;
        if (rewardImage) rewardImage->SetSprite(reward.Get());
      }
    } else if (rewardObject) {
      rewardObject->SetActive(false);
    }
  } catch (const std::exception&) {
    // The exception ends here, so LevelListPanel::BuildAsync still goes on to the other pages when
    // a picture fails.
    engine::Debug::Log(std::string(kLoadFailed) + std::to_string(world) + kLoadFailed2 + std::to_string(shownLevel));
  }
}

void LevelPanelHeader::Play() {
  // The page's own level is played, whatever the current level was left at: a change of world or view can leave
  // it at a level this world does not have.
  GameManager::Instance()->currentLevel = level;
  engine::Ref<foundation::RandomClipPlayer> clicks = screen->ClickPlayer();
  // Played before LastClip is read, because the scene change waits for the clip which that call
  // returns.
  clicks->PlayRandom();
  StartCoroutine(
      foundation::GameFlowUtil::WaitForClipThenLoadScene(clicks->LastClip(), GameManager::GameplaySceneIndex()));
}

void LevelPanelHeader::OnDestroy() {
  AssetLoader::Release(pictureSprite);
  AssetLoader::Release(rewardSprite);
  pictureSprite = nullptr;
  rewardSprite = nullptr;
}

}  // namespace screens
