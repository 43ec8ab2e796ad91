/*
 * Holds the routines that let a sound finish before the next step, and a check of the screen's
 * shape. The scene change runs in a fixed order: wait, drop out if a load is under way, unload
 * theme content, announce the departure, load.
 */
#include "foundation/flow/game_flow_util.h"

#include "engine/assets/scene_manager.h"
#include "engine/graphics/camera.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/game_manager.h"

namespace foundation {

engine::Coroutine GameFlowUtil::WaitForClipThenLoadScene(engine::Ref<engine::AudioClip> clip, int buildIndex) {
  if (engine::AudioClip* c = clip.Get()) co_await engine::WaitForSecondsRealtime(c->length());
  // Tested after the wait, because another load may have begun meanwhile, and before the unload
  // and the event, so that a dropped request has no effects.
  if (SceneLoader::IsLoading()) co_return;  // a second request while a scene loads
  const int active = engine::SceneManager::GetActiveScene().buildIndex();
  // Restarting the gameplay scene from itself keeps the theme content loaded.
  if (active == GameManager::GameplaySceneIndex() && buildIndex != GameManager::GameplaySceneIndex()) {
    if (ThemeContentCatalog* catalog = ThemeContentCatalog::Instance()) catalog->UnloadAll();
  }
  GameEventBus::TriggerEvent(GameEvent::SceneLeaving);
  SceneLoader::LoadLevel(buildIndex);
}

engine::Coroutine GameFlowUtil::WaitForClipThenInvoke(engine::Ref<engine::AudioClip> clip, engine::Action<> action) {
  if (engine::AudioClip* c = clip.Get()) co_await engine::WaitForSecondsRealtime(c->length());
  action();
}

// The comparison is strict: a 1920 by 1080 view, about 1.78, is below 1.8, while an aspect equal
// to the limit is not below it.
bool GameFlowUtil::IsScreenAspectBelow(float limit) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) throw engine::NullReferenceError("GameFlowUtil: there is no main camera");
  return camera->aspect() < limit;
}

}  // namespace foundation
