/*
 * Lets one asynchronous scene load run at a time and passes it to the loading overlay when one
 * exists.
 */
#include "foundation/flow/scene_loader.h"

#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"
#include "foundation/flow/loading_overlay.h"

namespace foundation {

bool SceneLoader::IsLoading() {
  // If the load began at frame 500, a count of 3 means a restart, so it no longer blocks.
  return pending_.IsValid() && !pending_.isDone() && engine::Time::frameCount() >= pendingFrame_;
}

void SceneLoader::LoadLevel(int buildIndex) {
  if (IsLoading()) return;
  pending_ = engine::SceneManager::LoadSceneAsync(buildIndex);
  pendingFrame_ = engine::Time::frameCount();
  if (LoadingOverlay* overlay = LoadingOverlay::Instance()) overlay->ShowForOperation(pending_, buildIndex);
}

}  // namespace foundation
