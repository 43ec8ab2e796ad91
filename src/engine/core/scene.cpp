/*
 * Lists a scene's roots as a snapshot of raw pointers; the scene keeps ownership.
 */
#include "engine/core/scene.h"

#include <vector>

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace engine
