/*
 * Slides three backdrop layers by different distances, which gives an impression of depth, and
 * loads and assigns their sprites. Start binds the child transforms, subscribes and launches the
 * load. Gravity events then go through Slide, which checks that sliding is allowed and turns
 * offsets into targets for the SlideTo coroutine. The load runs alongside and ends by setting
 * arrowsReady on the level manager, whether or not a std::exception was caught on the way.
 */
#include "screens/gameplay/gravity_hint_arrows.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/level_catalog.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/playing_state.h"

namespace screens {

using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;

void GravityHintArrows::Describe(engine::TypeInfo<GravityHintArrows>& type) {
  type.Field("basePosition", &GravityHintArrows::basePosition);
}

Vector3 GravityHintArrows::ScaleFor(int screenWidth, int screenHeight) {
  // Integer division drops the fraction, so only a full 2 counts as tall: 1080 by 1920 gives 1 and
  // the even scale, 1080 by 2160 gives 2 and the narrow one. A width of zero or less yields 0 and
  // avoids dividing by zero.
  const int ratio = screenWidth > 0 ? screenHeight / screenWidth : 0;
  return ratio >= 2 ? Vector3{1.5f, 2.0f, 1} : Vector3{1.8f, 1.8f, 1};
}

void GravityHintArrows::Start() {
  engine::Transform& self = transform();
  // The children are bound by sibling order, so reordering them in the scene changes which layer
  // moves how far and which sprite it gets.
  arrow1 = &self.GetChild(0);
  arrow2 = &self.GetChild(1);
  arrow3 = &self.GetChild(2);
  const Vector3 scale = ScaleFor(engine::Screen::width(), engine::Screen::height());
  for (engine::Transform* arrow : {arrow1.Get(), arrow2.Get(), arrow3.Get()}) {
    arrow->SetPosition(basePosition);
    arrow->SetLocalScale(scale);
  }
  // Comes after the arrows are bound, since both the slides and the art load use them.
  AddListeners();
  (void)StartAsync();
}

void GravityHintArrows::OnDisable() { RemoveListeners(); }

void GravityHintArrows::AddListeners() {
  listening = true;
  GameEventBus::StartListening(GameEvent::GravityLeftRequested, {this, &GravityHintArrows::SlidePositiveX});
  GameEventBus::StartListening(GameEvent::GravityRightRequested, {this, &GravityHintArrows::SlideNegativeX});
  GameEventBus::StartListening(GameEvent::GravityUpRequested, {this, &GravityHintArrows::SlideNegativeY});
  GameEventBus::StartListening(GameEvent::GravityDownRequested, {this, &GravityHintArrows::SlidePositiveY});
  GameEventBus::StartListening(GameEvent::GameplayStarted, {this, &GravityHintArrows::SlideForCurrentGravity});
}

void GravityHintArrows::RemoveListeners() {
  // OnDisable can run on an object whose Start never did; the flag makes that call, or a repeated
  // one, do nothing.
  if (!listening) return;
  listening = false;
  GameEventBus::StopListening(GameEvent::GravityLeftRequested, {this, &GravityHintArrows::SlidePositiveX});
  GameEventBus::StopListening(GameEvent::GravityRightRequested, {this, &GravityHintArrows::SlideNegativeX});
  GameEventBus::StopListening(GameEvent::GravityUpRequested, {this, &GravityHintArrows::SlideNegativeY});
  GameEventBus::StopListening(GameEvent::GravityDownRequested, {this, &GravityHintArrows::SlidePositiveY});
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &GravityHintArrows::SlideForCurrentGravity});
}

bool GravityHintArrows::SlidesNow() {
  if (!foundation::GameManager::Instance()->GravityArrowsEnabled()) return false;
  gameplay::LevelManager* manager = gameplay::LevelManager::Instance();
  return manager && manager->IsInState<gameplay::PlayingState>();
}

// Targets are measured from basePosition, so repeated requests do not push the layers further out.
// With the base at (0, 3, 0), SlidePositiveY sends them to y = 4, 3.5 and 5.
void GravityHintArrows::Slide(Vector3 offset1, Vector3 offset2, Vector3 offset3) {
  if (!SlidesNow()) return;
  StartCoroutine(SlideTo(basePosition + offset1, basePosition + offset2, basePosition + offset3));
}

// Horizontal offsets are half the vertical ones: the screen is narrower than it is tall.
void GravityHintArrows::SlidePositiveX() { Slide({0.5f, 0, 0}, {0.25f, 0, 0}, {1, 0, 0}); }
void GravityHintArrows::SlideNegativeX() { Slide({-0.5f, 0, 0}, {-0.25f, 0, 0}, {-1, 0, 0}); }
void GravityHintArrows::SlidePositiveY() { Slide({0, 1, 0}, {0, 0.5f, 0}, {0, 2, 0}); }
void GravityHintArrows::SlideNegativeY() { Slide({0, -1, 0}, {0, -0.5f, 0}, {0, -2, 0}); }

// Gravity 0 is down, 1 right, 2 up and 3 left, and each case slides the opposite way, matching the
// request handlers. Any other value moves nothing.
void GravityHintArrows::SlideForCurrentGravity() {
  switch (gameplay::LevelManager::Instance()->gravity) {
    case 0:
      SlidePositiveY();
      break;
    case 1:
      SlideNegativeX();
      break;
    case 2:
      SlideNegativeY();
      break;
    case 3:
      SlidePositiveX();
      break;
    default:
      break;
  }
}

engine::Coroutine GravityHintArrows::SlideTo(Vector3 target1, Vector3 target2, Vector3 target3) {
  slideTarget1 = target1;
  slideTarget2 = target2;
  slideTarget3 = target3;
  // The slide starts from where the layers are now, so a request in the middle of a slide causes
  // no jump.
  slideStart1 = arrow1->position();
  slideStart2 = arrow2->position();
  slideStart3 = arrow3->position();
  // Local copies keep this slide's start points even when a later slide overwrites the members.
  const Vector3 from1 = slideStart1, from2 = slideStart2, from3 = slideStart3;
  float t = 0;
  // The slide completes at half the routine's time and then holds.
  while (t <= 1) {
    t += engine::Time::deltaTime();
    // At t = 0.25 s, u is 0.5 and each layer is halfway to its target.
    const float u = engine::Mathf::Clamp01(t / kSlideTime);
    arrow1->SetPosition(Vector3::Lerp(from1, target1, u));
    arrow2->SetPosition(Vector3::Lerp(from2, target2, u));
    arrow3->SetPosition(Vector3::Lerp(from3, target3, u));
    co_await engine::NextFrame();
  }
}

engine::Task<> GravityHintArrows::StartAsync() {
  try {
    foundation::GameManager* game = foundation::GameManager::Instance();
    foundation::ThemeContentCatalog* catalog = foundation::ThemeContentCatalog::Instance();
    if (!catalog) throw std::runtime_error("the scene has no theme content catalogue");
    // Copied into the coroutine's own frame, so the list stays valid while the load is awaited.
    std::vector<std::string> keys = game->LevelCatalog().GetCurrentLevel().hintArrowNames;
    // A replay keeps the art already loaded, unless an earlier load left the catalogue without any.
    const auto* loaded = catalog->hintArrowSprites();
    if (!game->sameLevelReload || !loaded || loaded->empty()) co_await catalog->LoadWorldContentAsync(keys);
    DressArrows();
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string(kLoadFailed) + error.what());
  }
  // Outside the try block, so a caught failure still releases the level start, only without new
  // art.
  gameplay::LevelManager::Instance()->arrowsReady = true;
}

void GravityHintArrows::DressArrows() {
  const std::vector<foundation::SpriteRef>& sprites = *foundation::ThemeContentCatalog::Instance()->hintArrowSprites();
  // The exception is caught and logged in StartAsync. The check comes before the loop, so a short
  // list changes no layer; sprites beyond the third are ignored.
  if (sprites.size() < kArrowCount)
    throw std::out_of_range("the catalogue holds " + std::to_string(sprites.size()) + " of the three layers");
  // The farthest layer is the last sprite.
  engine::Ref<engine::Transform> arrows[kArrowCount] = {arrow1, arrow2, arrow3};
  for (int i = 0; i < kArrowCount; ++i) {
    engine::Ref<engine::SpriteRenderer> renderer = arrows[i]->GetComponent<engine::SpriteRenderer>();
    // Reverses the order: arrow1 gets sprite 2, arrow2 sprite 1 and arrow3 sprite 0.
    renderer->sprite = sprites[static_cast<size_t>(kArrowCount - 1 - i)];
  }
}

}  // namespace screens
