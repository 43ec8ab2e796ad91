/*
 * Turns gravity toward the switch's facing when the player enters it while it is on. Update
 * advances the timer and copies the on state to the colliders, the animator and the marker. On
 * entry the switch first raises a request event for its direction, then checks whether the level
 * manager's gravity has changed; if not, it sets gravity itself and raises the change events. The
 * playerInside flag, set on entry and cleared on exit, keeps repeated entries from triggering it
 * again unless an obstacle lies ahead.
 */
#include "gameplay/devices/gravity_switch.h"

#include "engine/assets/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/tweens/transform_tweens.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/player_contact.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/pause_menu_state.h"

namespace gameplay {

using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
/// How far beyond the face the obstacle ray starts.
constexpr float kProbeSkin = 0.01f;
}  // namespace

void GravitySwitch::Describe(engine::TypeInfo<GravitySwitch>& type) {
  type.Base<TimedToggleElement>()
      .Field("animator", &GravitySwitch::animator)
      .Field("landingPoint", &GravitySwitch::landingPoint)
      .Field("edgeAnchorObject", &GravitySwitch::edgeAnchorObject)
      .Method("OnGameplayStarted", &GravitySwitch::OnGameplayStarted);
}

void GravitySwitch::OnEnable() {
  GameEventBus::StartListening(GameEvent::GameplayStarted, {this, &GravitySwitch::OnGameplayStarted});
}

void GravitySwitch::OnDisable() {
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &GravitySwitch::OnGameplayStarted});
  // Ends the routine that waits for the player's move onto the landing point, if it is still
  // running.
  StopAllCoroutines();
}

void GravitySwitch::Start() {
  // The base class's start is overridden here, so it has to be called explicitly.
  TimedToggleElement::Start();
  boxCollider = GetComponent<engine::BoxCollider2D>();
  if (engine::Transform* marker = transform().Find(names::kSwitchOnMarkerChild)) onMarker = &marker->gameObject();
  if (engine::Transform* base = transform().Find(names::kDeviceBaseChild))
    baseRenderer = base->GetComponent<engine::SpriteRenderer>();
  if (engine::Transform* inner = transform().Find(names::kSwitchInnerChild))
    innerCollider = inner->GetComponent<engine::BoxCollider2D>();
  switchSound = GetComponent<engine::AudioSource>();
  // Off until play begins, from the first physics step on.
  boxCollider->SetEnabled(false);
  if (innerCollider) innerCollider->SetEnabled(false);
  if (edgeAnchorObject) edgeAnchor = edgeAnchorObject->GetComponent<OrientedEdgeAnchor>();
  if (edgeAnchor) edgeAnchor->SetDirection(upDirection);
  SetDurations(kDurations);
  LoadDurations();
}

void GravitySwitch::OnGameplayStarted() {
  if (engine::GameObject* found = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag))
    player = found->GetComponent<PlayerController>();
  // Runs once per enabling: the handler removes itself after the lookup, and OnEnable registers it
  // again.
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &GravitySwitch::OnGameplayStarted});
}

void GravitySwitch::Update() {
  // The timer advances first, so the colliders and art below show this frame's state and not the
  // last one's.
  Tick();
  boxCollider->SetEnabled(isOn);
  if (innerCollider) innerCollider->SetEnabled(isOn);
  // The trigger is set every frame; the other one is dropped so that a stale one cannot undo it.
  if (isOn) {
    if (animator) {
      animator->ResetTrigger(names::kSwitchOffTrigger);
      animator->SetTrigger(names::kSwitchOnTrigger);
    }
    if (onMarker) onMarker->SetActive(true);
  } else {
    if (onMarker) onMarker->SetActive(false);
    if (animator) {
      animator->ResetTrigger(names::kSwitchOnTrigger);
      animator->SetTrigger(names::kSwitchOffTrigger);
    }
  }
}

// One offset, half a cell sideways and a full cell plus the skin forward, turned with the facing.
// At position (3, 2), facing up gives (3.5, 3.01) and facing down gives (2.5, 0.99). An unknown
// direction falls back to the position itself.
Vector2 GravitySwitch::GetProbePoint() const {
  const engine::Vector3 p = transform().position();
  switch (upDirection) {
    case GravityDirection::kDown:
      return {p.x - 0.5f, p.y - 1 - kProbeSkin};
    case GravityDirection::kRight:
      return {p.x + 1 + kProbeSkin, p.y - 0.5f};
    case GravityDirection::kUp:
      return {p.x + 0.5f, p.y + 1 + kProbeSkin};
    case GravityDirection::kLeft:
      return {p.x - 1 - kProbeSkin, p.y + 0.5f};
    default:
      return {p.x, p.y};
  }
}

// Only the ground and block layers count, so the player standing at the switch is not taken for an
// obstacle unless it is on one of those layers.
bool GravitySwitch::HasObstacleAhead() const {
  const int mask = engine::LayerMask::GetMask(names::kGroundLayer, names::kBlockLayer);
  return static_cast<bool>(
      engine::Physics2D::Raycast(GetProbePoint(), GravityDirection::ToVector2(upDirection), kObstacleReach, mask));
}

// Waits frame by frame until the tween reference turns empty, which is how the routine learns that
// the tween is gone. The target must be set, as it is dereferenced at once.
engine::Coroutine GravitySwitch::MoveOntoRoutine(engine::Ref<engine::Transform> target, float x, float y, float z,
                                                 float duration) {
  engine::Ref<foundation::TweenPosition> tween =
      &foundation::TweenExtensions::MoveTo(*target, &foundation::Easing::EaseOutQuad, x, y, z, duration);
  while (tween) co_await engine::NextFrame();
}

void GravitySwitch::RequestGravity() const {
  switch (upDirection) {
    case GravityDirection::kDown:
      GameEventBus::TriggerEvent(GameEvent::GravityDownRequested);
      break;
    case GravityDirection::kRight:
      GameEventBus::TriggerEvent(GameEvent::GravityRightRequested);
      break;
    case GravityDirection::kUp:
      GameEventBus::TriggerEvent(GameEvent::GravityUpRequested);
      break;
    case GravityDirection::kLeft:
      GameEventBus::TriggerEvent(GameEvent::GravityLeftRequested);
      break;
    default:
      break;
  }
}

void GravitySwitch::OnTriggerEnter2D(engine::Collider2D& other) {
  PlayerController* touching = PlayerOfCollider(other);
  if (!touching) return;
  LevelManager* manager = LevelManager::Instance();
  engine::Transform* root = &touching->transform();
  // Gravity already pointing this way ends the call here, which is what lets the same comparison
  // further down mean that the request has just been carried out.
  if (manager->gravity == upDirection || touching->isTurning || touching->surfaceMode) return;
  // A further entry without an exit in between counts only while something blocks the way ahead.
  if (playerInside && !HasObstacleAhead()) return;
  // Set before the request so that whatever handles it can already see the flag; it is cleared
  // again only when the switch changes gravity itself.
  touching->skipTurnClip = true;
  if (switchSound) switchSound->Play();
  if (landingPoint) {
    const engine::Vector3 to = landingPoint->position();
    StartCoroutine(MoveOntoRoutine(root, to.x, to.y, to.z, kMoveOntoSeconds));
  }
  activated = true;
  playerInside = true;
  // In these states the sound, the move onto the landing point and the flags have already taken
  // effect; only the gravity change is held back.
  if (manager->IsInState<LevelFailedState>() || manager->IsInState<LevelCompleteState>() ||
      manager->IsInState<PauseMenuState>())
    return;
  RequestGravity();
  // Gravity differed from this direction above, so a match now means it changed while the request
  // was being raised. One move is then taken off the session's count, and the change events below
  // are not raised a second time from here.
  if (manager->gravity == upDirection) {
    if (LevelSession* session = manager->CurrentLevelSession()) session->AddMoves(-1);
    return;
  }
  touching->skipTurnClip = false;
  // Gravity is written before the events go out, so handlers that read it from the level manager
  // get the new direction. With gravity down and a switch facing up, they already see up.
  manager->gravity = upDirection;
  manager->gravityChangePending = true;
  GameEventBus::TriggerEvent(GameEvent::GravitySetNotice);
  GameEventBus::TriggerEvent(GameEvent::GravityChanged);
  GameEventBus::TriggerEvent(GameEvent::GravityChangedCarriers);
  GameEventBus::TriggerEvent(GameEvent::GravitySwitchUsed);
  GameEventBus::TriggerEvent(GameEvent::PlayStartNotice);
}

// Clearing playerInside arms the switch again, so the next entry no longer needs an obstacle
// ahead.
void GravitySwitch::OnTriggerExit2D(engine::Collider2D& other) {
  if (!PlayerOfCollider(other)) return;
  playerInside = false;
  activated = false;
}

}  // namespace gameplay
