/*
 * Keeps one program-wide list of raycasters, which OnEnable appends to and OnDisable erases from,
 * so the list order is the order of enabling.
 */
#include "engine/ui/events/base_raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine::ui {

namespace {
std::vector<BaseRaycaster*>& Registered() {
  static std::vector<BaseRaycaster*> raycasters;
  return raycasters;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::all() { return Registered(); }

void BaseRaycaster::OnEnable() { Registered().push_back(this); }

void BaseRaycaster::OnDisable() { std::erase(Registered(), this); }

BaseRaycaster* BaseRaycaster::rootRaycaster() const {
  const BaseRaycaster* root = this;
  // The walk goes on to the top instead of stopping at the first match, so the highest enabled
  // raycaster wins.
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* r = o->GetComponent<BaseRaycaster>(); r && r->isActiveAndEnabled()) root = r;
  return const_cast<BaseRaycaster*>(root);
}

}  // namespace engine::ui
