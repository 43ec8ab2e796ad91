/*
 * Puts the player into surface mode through the trigger callbacks and takes it out again.
 * OnGameplayStarted looks up the player by tag, and until then the callbacks have no effect; Start
 * fits the face trigger and the plate to the drawn length. The three callbacks share
 * IsPlayerFacingMatch, so a player turned another way neither enters nor leaves.
 */
#include "gameplay/devices/contact_element.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/player_kill.h"
#include "gameplay/gravity/gravity_direction.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
/// Stretches a box drawn for one cell along the surface's length.
void StretchAlong(engine::BoxCollider2D& box, float w) {
  // Size and offset scale together, so the box keeps its near end: width 1 at offset 0.5 with w =
  // 3 becomes width 3 at offset 1.5, covering 0 to 3 rather than -1 to 2.
  box.SetSize({box.size().x * w, box.size().y});
  box.SetOffset({box.offset().x * w, box.offset().y});
}
}  // namespace

void ContactElement::OnEnable() {
  GameEventBus::StartListening(GameEvent::GameplayStarted, {this, &ContactElement::OnGameplayStarted});
}

void ContactElement::OnDisable() {
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &ContactElement::OnGameplayStarted});
}

void ContactElement::OnGameplayStarted() {
  if (engine::GameObject* found = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag))
    player = found->GetComponent<PlayerController>();
  // One start is enough to find the player; enabling the object again registers anew.
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &ContactElement::OnGameplayStarted});
}

void ContactElement::Start() {
  GravityAlignedObject::Start();
  ownRenderer = GetComponent<engine::SpriteRenderer>();
  if (engine::Transform* face = transform().Find(kFaceChild))
    surfaceCollider = face->GetComponent<engine::BoxCollider2D>();
  const float w = ownRenderer->size.x;
  StretchAlong(*surfaceCollider, w);
  if (engine::Transform* plate = transform().Find(kPlateChild))
    if (auto* solid = plate->GetComponent<engine::BoxCollider2D>()) StretchAlong(*solid, w);
}

bool ContactElement::IsPlayerFacingMatch(const engine::Collider2D& other) const {
  if (!killing::IsPlayer(other)) return false;
  const float z = other.transform().root().eulerAngles().z;
  return engine::Mathf::RoundToInt(z) == engine::Mathf::RoundToInt(GravityDirection::ToEuler(upDirection).z);
}

void ContactElement::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsPlayerFacingMatch(other) && player) player->EnterSurface(downDirection);
}

void ContactElement::OnTriggerStay2D(engine::Collider2D& other) {
  // Covers a player that turns upright while already inside, where no new entry is reported; the
  // SurfaceMode test keeps it from entering again on later calls.
  if (IsPlayerFacingMatch(other) && player && !player->SurfaceMode()) player->EnterSurface(downDirection);
}

void ContactElement::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerFacingMatch(other) || !player) return;
  if (player->isActiveAndEnabled()) {
    player->LeaveSurface();
    return;
  }
  // The player is being switched off (a portal takes it, the scene ends): it leaves the surface
  // without starting a fall that it could not run; once back it falls from where it comes out.
  player->UseThemeFootsteps();
  player->surfaceMode = false;
  player->useGravity = true;
  player->leftSurface = true;
}

}  // namespace gameplay
