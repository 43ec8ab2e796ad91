/*
 * Loads the current level's reward picture and reacts to the player touching it. Start launches
 * LoadSprite without waiting for it; that task builds the key through SpriteKey, loads the sprite,
 * hands it to LevelManager and shows it on this object's renderer. OnTriggerEnter2D reports the
 * pick-up over the event bus, plays the sound source found by LoadSprite and destroys the object.
 */
#include "gameplay/level/level_goal.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/collider_2d.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/completion_queries.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/content_names.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
/// The level whose pick-up teaches the collectible, in world 0.
constexpr int kRewardLessonLevel = 4;
}  // namespace

void LevelGoal::Describe(engine::TypeInfo<LevelGoal>& type) {
  type.Field("collectedMarker", &LevelGoal::collectedMarker)
      .Method("ShowCollectedMarker", &LevelGoal::ShowCollectedMarker);
}

void LevelGoal::Start() { (void)LoadSprite(); }

std::string LevelGoal::SpriteKey() {
  foundation::GameManager* game = foundation::GameManager::Instance();
  const foundation::LevelDefinition* definition = game->CompletionQueries().GetCurrentLevelDefinition();
  // LoadSprite asks for the key first, so a level without a definition throws before any picture
  // load begins.
  if (!definition)
    throw std::out_of_range(
        fmt::format("LevelGoal: level {} of world {} has no definition", game->currentLevel, game->currentWorld));
  // World 2 with sprite index 5 gives "rewards/2-5".
  return fmt::format(fmt::runtime(kSpriteKeyFormat), game->currentWorld, definition->spriteIndex);
}

engine::Task<> LevelGoal::LoadSprite() {
  engine::Ref<engine::GameObject> audioObject = engine::GameObject::Find(names::kPickupAudioObject);
  pickupAudio = audioObject->GetComponent<engine::AudioSource>();
  const std::string key = SpriteKey();
  // The catalogue keeps the picture while the level is played again, so that a restart reads it no more.
  if (foundation::ThemeContentCatalog* catalog = foundation::ThemeContentCatalog::Instance())
    co_await catalog->LoadLevelPictureAsync(key);
  engine::Ref<engine::Sprite> sprite = co_await foundation::AssetLoader::LoadAsync<engine::Sprite>(key);
  // After a failed load the manager keeps the sprite it had and the renderer is left as it was.
  if (!sprite) co_return;
  // From here the manager owns this load and releases it, because this object is destroyed at
  // pick-up.
  LevelManager::Instance()->SetGoalSprite(sprite.Get());
  engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>())->sprite = sprite;
}

void LevelGoal::ShowCollectedMarker() { collectedMarker->SetActive(true); }

void LevelGoal::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag(names::kPlayerTag)) return;
  LevelManager* manager = LevelManager::Instance();
  GameEventBus::TriggerEvent(GameEvent::RewardPicked);
  // Only a level not completed before raises the flag; ResetState in LevelManager clears it ahead
  // of the next build.
  if (!foundation::GameManager::Instance()->CompletionQueries().IsCurrentLevelCompleted())
    manager->firstCompletion = true;
  if (manager->world == 0 && manager->level == kRewardLessonLevel)
    GameEventBus::TriggerEvent(GameEvent::TutorialRewardPicked);
  GameEventBus::TriggerEvent(GameEvent::RewardPicked);
  // The source was found by name on a scene object, so the sound does not depend on this object,
  // which goes next.
  pickupAudio->Play();
  engine::Destroy(gameObject());
}

}  // namespace gameplay
