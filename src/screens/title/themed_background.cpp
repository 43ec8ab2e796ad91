/*
 * Loads a far and a near background sprite for the resume world and puts them on two images.
 * LoadAsync builds the keys and awaits LoadLayer for slot 0, then slot 1; `loaded` records what
 * has to be released, which ReleaseSprites does on leaving or destruction.
 */
#include "screens/title/themed_background.h"

#include <stdexcept>
#include <string>

#include "foundation/assets/asset_loader.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "screens/title/title_names.h"
#include "screens/title/world_background_table.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

void ThemedBackground::Describe(engine::TypeInfo<ThemedBackground>& type) {
  type.Field("firstLayerImage", &ThemedBackground::firstLayerImage)
      .Field("secondLayerImage", &ThemedBackground::secondLayerImage);
}

void ThemedBackground::OnEnable() {
  GameEventBus::StartListening(GameEvent::SceneLeaving, {this, &ThemedBackground::ReleaseSprites});
}

void ThemedBackground::OnDisable() {
  GameEventBus::StopListening(GameEvent::SceneLeaving, {this, &ThemedBackground::ReleaseSprites});
}

engine::Task<> ThemedBackground::LoadAsync() {
  world = engine::Ref<foundation::GameManager>(foundation::GameManager::Instance())->ResumeWorld();
  const std::string prefix =
      std::string(title_names::kBackgroundPrefix) + std::string(WorldBackgroundTable::NameOf(world));
  // The near layer is not asked for until the far one is shown, so a missing far layer throws
  // before the near load begins.
  co_await LoadLayer(prefix + std::string(title_names::kBackgroundFarSuffix), firstLayerImage, 0);
  co_await LoadLayer(prefix + std::string(title_names::kBackgroundNearSuffix), secondLayerImage, 1);
}

engine::Task<> ThemedBackground::LoadLayer(std::string key, engine::Ref<engine::ui::Image> image, int slot) {
  engine::Ref<engine::Sprite> sprite = co_await foundation::AssetLoader::LoadAsync<engine::Sprite>(key);
  // Thrown before the slot or the image is touched, so an earlier layer stays loaded and shown.
  if (!sprite) throw std::runtime_error("ThemedBackground: no background under " + key);
  // A second load into the same slot hands the first one back.
  foundation::AssetLoader::Release(loaded[slot]);
  // No wait lies between the release above and SetSprite below, so the image does not keep a
  // returned sprite across a suspension.
  loaded[slot] = sprite;
  image->SetSprite(sprite.Get());
}

void ThemedBackground::ReleaseSprites() {
  for (engine::Ref<engine::Sprite>& sprite : loaded) {
    foundation::AssetLoader::Release(sprite);
    sprite = nullptr;
  }
}

}  // namespace screens
