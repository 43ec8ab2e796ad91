/*
 * Swaps the parent gate's sprite and toggles its marker object as the player enters, stays in or
 * leaves the trigger. Both the sprites and the two axis directions come from the gate found in
 * Start, so the trigger callbacks depend on Start having run. Colliders that do not belong to the
 * player change nothing.
 */
#include "gameplay/devices/gravity_gate_sprite.h"

#include "engine/core/transform.h"
#include "gameplay/devices/direction_layer_switcher.h"
#include "gameplay/devices/player_contact.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/landed_state.h"

namespace gameplay {

void GravityGateSprite::Start() {
  engine::Transform* parent = transform().parent();
  gate = parent ? parent->GetComponent<DirectionLayerSwitcher>() : nullptr;
  gateRenderer = gate->baseRenderer;
}

bool GravityGateSprite::FallingAlongAxis() const {
  LevelManager* manager = LevelManager::Instance();
  const int g = manager->gravity;
  return manager->IsInState<FallingState>() && (g == gate->upDirection || g == gate->downDirection);
}

void GravityGateSprite::Open() {
  open_ = true;
  if (gateRenderer) gateRenderer->sprite = gate->openSprite;
  if (gate->markerObject) gate->markerObject->SetActive(false);
}

void GravityGateSprite::Close() {
  open_ = false;
  if (gateRenderer) gateRenderer->sprite = gate->closedSprite;
  if (gate->markerObject) gate->markerObject->SetActive(true);
}

void GravityGateSprite::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!PlayerOfCollider(other) || FallingAlongAxis()) return;
  Open();
}

// Checked again on each stay callback, so a fall along the axis that begins inside the gate still
// shuts it, and landing inside opens it again. In other states the gate keeps the look it had.
void GravityGateSprite::OnTriggerStay2D(engine::Collider2D& other) {
  if (!PlayerOfCollider(other)) return;
  if (FallingAlongAxis())
    Close();
  else if (LevelManager::Instance()->IsInState<LandedState>())
    Open();
}

void GravityGateSprite::OnTriggerExit2D(engine::Collider2D& other) {
  if (PlayerOfCollider(other)) Close();
}

}  // namespace gameplay
