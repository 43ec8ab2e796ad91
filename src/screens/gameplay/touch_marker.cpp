/*
 * Places a sprite at the point where a touch began. The position is stored on TouchBegan but used
 * only on FirstDrag, so StoreTouch has to run before Show; Hide switches the renderer off and so
 * allows the next placement.
 */
#include "screens/gameplay/touch_marker.h"

#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/playing_state.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

void TouchMarker::Describe(engine::TypeInfo<TouchMarker>& type) {
  type.Field("verticalSprite", &TouchMarker::verticalSprite).Field("horizontalSprite", &TouchMarker::horizontalSprite);
}

void TouchMarker::OnEnable() {
  GameEventBus::StartListening(GameEvent::FirstDrag, {this, &TouchMarker::Show});
  GameEventBus::StartListening(GameEvent::TouchOutsideField, {this, &TouchMarker::Hide});
  GameEventBus::StartListening(GameEvent::TouchBegan, {this, &TouchMarker::StoreTouch});
}

void TouchMarker::OnDisable() {
  GameEventBus::StopListening(GameEvent::FirstDrag, {this, &TouchMarker::Show});
  GameEventBus::StopListening(GameEvent::TouchOutsideField, {this, &TouchMarker::Hide});
  GameEventBus::StopListening(GameEvent::TouchBegan, {this, &TouchMarker::StoreTouch});
}

// Keeps a copy from the moment of contact, because the finger has moved by the time the drag is
// reported.
void TouchMarker::StoreTouch() { currentTouch = engine::Input::GetTouch(0); }

void TouchMarker::Show() {
  gameplay::LevelManager* manager = gameplay::LevelManager::Instance();
  if (!manager || !manager->IsInState<gameplay::PlayingState>()) return;
  engine::Ref<engine::SpriteRenderer> renderer = GetComponent<engine::SpriteRenderer>();
  // Places the marker only while it is hidden, so a further drag event leaves a visible one where
  // it is.
  if (!renderer->enabled()) {
    const int gravity = manager->gravity;
    renderer->sprite = gravity == 0 || gravity == 2 ? verticalSprite : horizontalSprite;
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    // The z given to ScreenToWorldPoint is the distance from the camera; at 0 a perspective camera
    // would return its own position for every touch.
    transform().SetPosition(camera->ScreenToWorldPoint({currentTouch.position.x, currentTouch.position.y, kDepth}));
  }
  renderer->SetEnabled(true);
}

void TouchMarker::Hide() {
  engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>())->SetEnabled(false);
}

}  // namespace screens
