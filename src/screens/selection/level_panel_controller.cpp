/*
 * Turns a button's place in its grid into a level and dresses it from stored progress. SetupAsync
 * works out the level and palette, wires the click and hides a locked button, then loads the
 * reward sprite if the level is completed and goes on to the stars. Both loads keep their sprite
 * in a field until ReleaseSprites hands it back. Setup and LoadStars drop the task, so callers do
 * not wait for the pictures.
 */
#include "screens/selection/level_panel_controller.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/completion_queries.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/progress_queries.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/selection_names.h"

namespace screens {

using foundation::AssetLoader;
using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::GameManager;

void LevelPanelController::Describe(engine::TypeInfo<LevelPanelController>& type) {
  type.Field("extraPalette", &LevelPanelController::extraPalette)
      .Field("mainPalette", &LevelPanelController::mainPalette);
}

void LevelPanelController::OnEnable() {
  GameEventBus::StartListening(GameEvent::SceneLeaving, {this, &LevelPanelController::ReleaseSprites});
}

void LevelPanelController::OnDisable() {
  GameEventBus::StopListening(GameEvent::SceneLeaving, {this, &LevelPanelController::ReleaseSprites});
}

void LevelPanelController::ReleaseSprites() {
  AssetLoader::Release(rewardSprite);
  AssetLoader::Release(starSprite);
  // Cleared so that a later call, such as OnDestroy after SceneLeaving, does not hand the same
  // sprite back twice.
  rewardSprite = nullptr;
  starSprite = nullptr;
}

void LevelPanelController::OnClick() {
  screen->OpenLevel(level);
  clickPlayer->PlayRandom();
}

engine::Task<> LevelPanelController::SetupAsync(int world) {
  GameManager* game = GameManager::Instance();
  container = transform().parent();
  palette = mainPalette;
  if (container && container->gameObject().name().find(selection::kExtraMarker) != std::string::npos) {
    inExtraContainer = true;
    palette = extraPalette;
  }
  level = transform().GetSiblingIndex();
  // Extra levels count on from the main ones: with 10 main levels, the third extra button has
  // sibling index 2, becomes level 12 and shows the number 3.
  if (inExtraContainer) level += game->ProgressQueries().GetMainLevelCount(world);
  screen = engine::FindObjectOfType<ChapterSelectScreen>();
  if (engine::GameObject* clicks = engine::GameObject::Find(selection::kClickPlayerObject))
    clickPlayer = clicks->GetComponent<foundation::RandomClipPlayer>();
  // Each run adds another listener, so a button should be set up once.
  GetComponent<engine::ui::Button>()->onClick.AddListener({this, &LevelPanelController::OnClick});
  // Set before the first wait for a sprite; the connector lines read it through Unlocked().
  unlocked = game->ProgressQueries().IsLevelUnlocked(world, level);
  if (!unlocked) gameObject().SetActive(false);
  gameObject().SetName(std::to_string(level));
  const int shown = inExtraContainer ? transform().GetSiblingIndex() + 1 : level + 1;
  numberText = transform().Find(selection::kNumberText)->GetComponent<engine::ui::Text>();
  numberText->SetText(std::to_string(shown));
  rewardMarker = &transform().Find(selection::kRewardMarker)->gameObject();
  engine::Ref<engine::ui::Image> marker = rewardMarker->GetComponent<engine::ui::Image>();
  marker->SetColor(palette[1]);
  // A level without a reward hides the mark, an uncompleted one leaves it in palette[1], and a
  // completed one gets the loaded sprite in palette[0].
  if (!game->CompletionQueries().HasReward(world, level)) {
    rewardMarker->SetActive(false);
  } else if (game->CompletionQueries().IsLevelCompleted(world, level)) {
    engine::Ref<engine::Sprite> sprite =
        co_await AssetLoader::LoadForAsync<engine::Sprite>(this, std::string(selection::kRewardKey));
    AssetLoader::Release(rewardSprite);
    rewardSprite = sprite;
    marker->SetSprite(sprite.Get());
    marker->SetColor(palette[0]);
  }
  LoadStars(world);
}

// Relies on SetupAsync having set palette and numberText.
engine::Task<> LevelPanelController::LoadStarsAsync(int world) {
  engine::Transform* row = transform().Find(selection::kStarContainer);
  engine::Ref<engine::ui::Image> stars[3];
  for (int i = 0; i < 3; ++i) stars[i] = row->Find(selection::kStarNames[i])->GetComponent<engine::ui::Image>();
  engine::Ref<engine::Sprite> sprite =
      co_await AssetLoader::LoadForAsync<engine::Sprite>(this, std::string(selection::kStarKey));
  AssetLoader::Release(starSprite);
  starSprite = sprite;
  // GetStars takes the level before the world, the reverse of IsLevelUnlocked and HasReward.
  const int rating = GameManager::Instance()->ProgressQueries().GetStars(level, world);
  for (int i = 0; i < 3; ++i) {
    stars[i]->SetSprite(starSprite.Get());
    // A rating of 2 puts stars 0 and 1 in palette[1] and star 2 in palette[2]; a rating of 4 puts
    // all three in the highlight colour.
    stars[i]->SetColor(rating == 4 ? palette[0] : i < rating ? palette[1] : palette[2]);
  }
  GetComponent<engine::ui::Image>()->SetColor(palette[3]);
  numberText->SetColor(palette[1]);
  if (rating == 4) {
    numberText->SetColor(palette[0]);
    GetComponent<engine::ui::Image>()->SetColor(palette[0]);
  }
}

}  // namespace screens
