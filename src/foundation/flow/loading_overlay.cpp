#include "foundation/flow/loading_overlay.h"

#include "engine/assets/scene_manager.h"
#include "engine/core/world.h"
#include "foundation/progress/game_manager.h"

namespace foundation {

void LoadingOverlay::Awake() {
  if (instance_) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
  Hide();
}

void LoadingOverlay::Update() {
  if (held_) return;
  if (tracking_ && operation_.isDone()) Hide();
}

void LoadingOverlay::ShowForOperation(engine::AsyncOperation operation, int buildIndex) {
  const bool titleReloadsItself = buildIndex == GameManager::TitleSceneIndex() &&
                                  engine::SceneManager::GetActiveScene().buildIndex() == GameManager::TitleSceneIndex();
  if (!titleReloadsItself) gameObject().SetActive(true);
  operation_ = std::move(operation);
  tracking_ = true;
}

void LoadingOverlay::ShowUntilReleased() {
  gameObject().SetActive(true);
  operation_ = {};
  held_ = true;
}

void LoadingOverlay::Release() {
  gameObject().SetActive(false);
  operation_ = {};
  held_ = false;
}

void LoadingOverlay::Hide() {
  gameObject().SetActive(false);
  operation_ = {};
  tracking_ = false;
}

}  // namespace foundation
