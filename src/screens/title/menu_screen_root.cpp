/*
 * Holds a shared instance and two sprites. Start launches a coroutine that claims the instance and
 * loads the sprites; the leaving event and destruction both end in ReleaseSprites.
 */
#include "screens/title/menu_screen_root.h"

#include <string>

#include "engine/core/world.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/events/game_event_bus.h"
#include "screens/title/title_names.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

void MenuScreenRoot::OnEnable() {
  GameEventBus::StartListening(GameEvent::SceneLeaving, {this, &MenuScreenRoot::ReleaseSprites});
}

void MenuScreenRoot::OnDisable() {
  GameEventBus::StopListening(GameEvent::SceneLeaving, {this, &MenuScreenRoot::ReleaseSprites});
}

engine::Task<> MenuScreenRoot::StartAsync() {
  // A duplicate leaves before loading, so it has no sprites to hand back.
  if (instance_ && instance_.Get() != this) {
    engine::Destroy(&gameObject());
    co_return;
  }
  instance_ = this;
  firstSprite = co_await foundation::AssetLoader::LoadAsync<engine::Sprite>(std::string(title_names::kBadgeSprite));
  secondSprite = co_await foundation::AssetLoader::LoadAsync<engine::Sprite>(std::string(title_names::kStarSprite));
}

void MenuScreenRoot::ReleaseSprites() {
  foundation::AssetLoader::Release(firstSprite);
  foundation::AssetLoader::Release(secondSprite);
  // Nulled so that the second of the two release paths finds nothing left.
  firstSprite = nullptr;
  secondSprite = nullptr;
}

}  // namespace screens
