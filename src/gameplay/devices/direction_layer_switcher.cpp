/*
 * Polls the level state each frame and swaps the layers of the shutter and the posts between idle
 * and surface. Awake finds the parts by child name; Update uses both without a null test, so the
 * gate needs them. When a fall runs in another direction neither branch applies and the layers
 * stay as last set.
 */
#include "gameplay/devices/direction_layer_switcher.h"

#include "engine/assets/layer_mask.h"
#include "engine/core/transform.h"
#include "gameplay/content_names.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/pause_menu_state.h"

namespace gameplay {

namespace {
engine::GameObject* Child(engine::Transform& t, std::string_view name) {
  engine::Transform* child = t.Find(name);
  return child ? &child->gameObject() : nullptr;
}

/// A part and the pieces under it move together.
void SetLayerOfPart(engine::GameObject& part, int layer) {
  part.SetLayer(layer);
  for (const auto& piece : part.children()) SetLayerOfPart(*piece, layer);
}
}  // namespace

void DirectionLayerSwitcher::Describe(engine::TypeInfo<DirectionLayerSwitcher>& type) {
  type.Field("closedSprite", &DirectionLayerSwitcher::closedSprite)
      .Field("openSprite", &DirectionLayerSwitcher::openSprite);
}

void DirectionLayerSwitcher::Awake() {
  if (engine::GameObject* base = Child(transform(), names::kDeviceBaseChild))
    baseRenderer = base->GetComponent<engine::SpriteRenderer>();
  markerObject = Child(transform(), names::kGateMarkerChild);
  layerObjectA = Child(transform(), names::kBeamColliderChild);
  layerObjectB = Child(transform(), names::kGateFrameChild);
}

void DirectionLayerSwitcher::Update() {
  LevelManager* manager = LevelManager::Instance();
  const int off = engine::LayerMask::NameToLayer(names::kDeviceIdleLayer);
  const int surface = engine::LayerMask::NameToLayer(names::kSurfaceLayer);
  // Pause shares the fall's branch, so pausing in mid-fall does not open the shutter under the
  // player.
  if (!manager->IsInState<FallingState>() && !manager->IsInState<PauseMenuState>()) {
    SetLayerOfPart(*layerObjectA, off);
    SetLayerOfPart(*layerObjectB, surface);
  } else if (manager->gravity == downDirection) {
    // The pair is switched together, so one part is on the surface layer while the other is idle.
    SetLayerOfPart(*layerObjectA, surface);
    SetLayerOfPart(*layerObjectB, off);
  }
}

}  // namespace gameplay
