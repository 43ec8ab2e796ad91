/*
 * Drives one entry of the world list: its label, star counter, icon and tap. The list calls Setup
 * on a new entry, which binds the components, fills the texts and starts an asynchronous icon
 * load. While enabled, the button refreshes its counter on every view toggle. The loaded sprite is
 * owned by the button and goes back to the loader through ReleaseIcon, and a tap moves both the
 * screen and the world pager.
 */
#include "screens/selection/world_button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/random_clip_player.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/selection_names.h"
#include "screens/selection/world_list_pager.h"

namespace screens {

using foundation::AssetLoader;
using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::GameManager;

void WorldButton::Describe(engine::TypeInfo<WorldButton>& type) {
  type.Field("progressText", &WorldButton::progressText)
      .Method("OnClick", &WorldButton::OnClick)
      .Method("UpdateProgress", &WorldButton::UpdateProgress);
}

void WorldButton::OnEnable() {
  GameEventBus::StartListening(GameEvent::VariantToggled, {this, &WorldButton::UpdateProgress});
}

void WorldButton::OnDisable() {
  GameEventBus::StopListening(GameEvent::VariantToggled, {this, &WorldButton::UpdateProgress});
}

void WorldButton::Bind() {
  if (bound) return;
  // Set before the lookups, so Awake and Setup together do them once, whichever comes first.
  bound = true;
  if (engine::Transform* number = transform().Find(selection::kNumberText))
    labelText = number->GetComponent<engine::ui::Text>();
  button = GetComponent<engine::ui::Button>();
  screen = engine::FindObjectOfType<ChapterSelectScreen>();
}

void WorldButton::Start() { pager = engine::FindObjectOfType<WorldListPager>(); }

void WorldButton::Setup(const std::string& label, int worldNumber) {
  Bind();
  labelText->SetText(label);
  // Must be set before UpdateProgress and the icon key below, which both read it.
  world = worldNumber;
  button->onClick.AddListener({this, &WorldButton::PlayClick});
  UpdateProgress();
  (void)LoadIconAsync(
      this, std::string(selection::kBackgroundPrefix) + GameManager::Instance()->LevelCatalog().GetWorldKey(world));
}

// Takes a Ref instead of using this, because the button can be destroyed during the load; the key
// is passed by value so that it lives in the coroutine.
engine::Task<> WorldButton::LoadIconAsync(engine::Ref<WorldButton> owner, std::string key) {
  engine::Transform* iconChild = owner->transform().Find(selection::kIconPath);
  if (!iconChild)
    throw engine::NullReferenceError("WorldButton: " + owner->DebugPath() + " has no icon at " +
                                     std::string(selection::kIconPath));
  engine::Ref<engine::ui::Image> image = iconChild->GetComponent<engine::ui::Image>();
  engine::Ref<engine::Sprite> sprite = co_await AssetLoader::LoadAsync<engine::Sprite>(key);
  if (!sprite) co_return;
  // The button or its image went away during the wait. Nobody would own the sprite, so it is
  // released here.
  if (!owner || !image) {
    AssetLoader::Release(sprite);
    co_return;
  }
  // Gives back an icon from an earlier Setup before its reference is overwritten.
  owner->ReleaseIcon();
  owner->icon = sprite;
  image->SetSprite(sprite.Get());
}

void WorldButton::ReleaseIcon() {
  if (!icon) return;
  AssetLoader::Release(icon);
  // Clearing the reference makes a second call harmless: the list releases icons before destroying
  // its buttons, and OnDestroy calls this again.
  icon = nullptr;
}

void WorldButton::PlayClick() {
  if (engine::GameObject* clicks = engine::GameObject::Find(selection::kClickPlayerObject))
    if (auto* player = clicks->GetComponent<foundation::RandomClipPlayer>()) player->PlayRandom();
}

// Both numbers follow the current view, so a toggle changes the maximum as well as the sum. A sum
// of 12 out of 30 reads "12/30".
void WorldButton::UpdateProgress() {
  foundation::ProgressQueries& progress = GameManager::Instance()->ProgressQueries();
  const bool variant = GameManager::Instance()->worldVariant;
  progressText->SetText(std::to_string(progress.SumStarsInWorld(world, variant)) +
                        std::string(selection::kCounterSeparator) +
                        std::to_string(progress.GetMaxStarsInWorld(world, variant)));
}

void WorldButton::OnClick() {
  // The popup sets this flag on the screen when a world is chosen there. The next world button
  // click only clears it, and later clicks work as usual.
  if (screen->SuppressWorldButtonClick()) {
    screen->SetSuppressWorldButtonClick(false);
    return;
  }
  screen->ShowPage(world);
  // The pager is optional: without one in the scene the screen still changes.
  if (pager) pager->GoToWorld(world);
}

}  // namespace screens
