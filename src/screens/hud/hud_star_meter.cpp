/*
 * Drives three star images from the session's star rating. The asynchronous start-up binds the
 * session and images, loads one shared picture and fills the sprite and tint lists; RefreshStars
 * then reads those lists, again at each MovesChanged. SceneLeaving or destruction gives the
 * picture back, and the released flag settles the race with a load still under way.
 */
#include "screens/hud/hud_star_meter.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "screens/hud/hud_names.h"
#include "screens/screen_keys.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
// Alpha is left alone: the perfect tint (0, 1, 1, 1) becomes (1, 0, 0, 1), while the grey (0.5,
// 0.5, 0.5, 1) maps onto itself.
engine::Color Inverted(engine::Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
}  // namespace

void HudStarMeter::Describe(engine::TypeInfo<HudStarMeter>& type) {
  type.Method("RefreshStars", &HudStarMeter::RefreshStars).Method("ReleaseSprite", &HudStarMeter::ReleaseSprite);
}

// The lists get their full size here because later code assigns by index and never appends.
HudStarMeter::HudStarMeter() : starImages(kStarCount), starSprites(kStarCount), starColors(2) {}

void HudStarMeter::OnEnable() {
  GameEventBus::StartListening(GameEvent::MovesChanged, {this, &HudStarMeter::RefreshStars});
  GameEventBus::StartListening(GameEvent::SceneLeaving, {this, &HudStarMeter::ReleaseSprite});
}

void HudStarMeter::OnDisable() {
  GameEventBus::StopListening(GameEvent::MovesChanged, {this, &HudStarMeter::RefreshStars});
  GameEventBus::StopListening(GameEvent::SceneLeaving, {this, &HudStarMeter::ReleaseSprite});
}

engine::Task<> HudStarMeter::RefreshAsync() {
  levelSession = engine::FindObjectOfType<gameplay::LevelSession>();
  for (size_t i = 0; i < kStarCount; ++i) {
    engine::Ref<engine::Transform> star = transform().Find(hud_names::kStarNames[i]);
    starImages[i] = star->GetComponent<engine::ui::Image>();
  }
  engine::Ref<engine::Sprite> sprite =
      co_await foundation::AssetLoader::LoadAsync<engine::Sprite>(std::string(screen_keys::kStarSprite));
  // ReleaseSprite may have run during the wait, when there was nothing to give back yet, so the
  // picture is returned here and the images stay untouched.
  if (released) {
    foundation::AssetLoader::Release(sprite);
    co_return;
  }
  loadedSprite = sprite;
  starSprites[2] = loadedSprite;
  starSprites[1] = loadedSprite;
  starSprites[0] = loadedSprite;
  starColors[0] = kPerfectColor;
  starColors[1] = kMissingColor;
  if (foundation::GameManager::Instance()->worldVariant) {
    starColors[0] = Inverted(starColors[0]);
    starColors[1] = Inverted(starColors[1]);
  }
  RefreshStars();
}

void HudStarMeter::RefreshStars() {
  const int rating = levelSession->GetStarRating();
  for (size_t i = 0; i < kStarCount; ++i) {
    engine::Ref<engine::ui::Image> image = starImages[i];
    // 4 means perfect, not a fourth star. With a rating of 2, indexes 0 and 1 turn white and index
    // 2 takes the missing tint.
    if (rating == 4) {
      image->SetSprite(starSprites[0].Get());
      image->SetColor(starColors[0]);
    } else if (static_cast<int>(i) < rating) {
      image->SetSprite(starSprites[1].Get());
      image->SetColor(engine::Color::white());
    } else {
      image->SetSprite(starSprites[2].Get());
      image->SetColor(starColors[1]);
    }
  }
}

void HudStarMeter::ReleaseSprite() {
  // Set before the null check, so that a call made during the load still reaches RefreshAsync.
  released = true;
  if (!loadedSprite) return;
  foundation::AssetLoader::Release(loadedSprite);
  loadedSprite = nullptr;
}

}  // namespace screens
