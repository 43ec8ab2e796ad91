/*
 * Reacts to blocks that enter a gravity switch, choosing between a kill, a push and a move by the
 * switch's state, the direction of gravity and whether the block is grounded. The entering block
 * is remembered for the indicator, the timed release and the gravity-turn event. The switch comes
 * from the parent object, and its edge anchor supplies the destination of every push and move.
 */
#include "gameplay/devices/transporter_device.h"

#include "engine/assets/layer_mask.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/devices/gravity_switch.h"
#include "gameplay/devices/oriented_edge_anchor.h"
#include "gameplay/devices/player_kill.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

void TransporterDevice::Describe(engine::TypeInfo<TransporterDevice>& type) {
  type.Method("OnTransporterActivate", &TransporterDevice::OnTransporterActivate);
}

void TransporterDevice::OnEnable() {
  GameEventBus::StartListening(GameEvent::TransporterActivate, {this, &TransporterDevice::OnTransporterActivate});
}

void TransporterDevice::OnDisable() {
  GameEventBus::StopListening(GameEvent::TransporterActivate, {this, &TransporterDevice::OnTransporterActivate});
}

void TransporterDevice::Start() {
  if (engine::Transform* parent = transform().parent()) gravitySwitch = parent->GetComponent<GravitySwitch>();
  if (transform().childCount() > 0) indicator = transform().GetChild(0).GetComponent<engine::Behaviour>();
}

void TransporterDevice::Update() {
  if (!indicator) return;
  bool resting = false;
  if (block && block->isSliding && gravitySwitch && gravitySwitch->EdgeAnchor()) {
    if (engine::Transform* anchor = gravitySwitch->EdgeAnchor()->Anchor()) {
      const engine::Vector3 a = anchor->position();
      // Exact equality, so the indicator stays off until the block's body is precisely on the
      // anchor.
      resting = block->Body()->position() == Vector2(a.x, a.y);
    }
  }
  indicator->SetEnabled(resting);
}

void TransporterDevice::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Rigidbody2D* body = other.attachedRigidbody();
  engine::GameObject& object = body ? body->gameObject() : other.gameObject();
  if (object.layer() != engine::LayerMask::NameToLayer(names::kBlockLayer)) return;
  GravityBlock* entering = object.GetComponent<GravityBlock>();
  GravitySwitch* s = gravitySwitch.Get();
  if (!entering || !s || !s->EdgeAnchor() || !s->EdgeAnchor()->Anchor()) return;
  block = entering;
  const engine::Vector3 a = s->EdgeAnchor()->Anchor()->position();
  const int g = LevelManager::Instance()->gravity;
  // Tested first, so an activated switch kills whatever way gravity points and the block is not
  // moved.
  if (s->Activated()) {
    killing::KillPlayer(false, gameObject());
    return;
  }
  // A stopped switch pushes without starting TransportRoutine, so no timed release follows.
  if (s->stopped && g == s->downDirection) {
    entering->TryPush(s->upDirection, true, a.x, a.y);
    return;
  }
  if (entering->isGrounded && g == s->downDirection) {
    if (entering->TryPush(s->upDirection, false, a.x, a.y)) {
      // The hold lasts for what is left on the switch's timer, and starts only if the push was
      // accepted.
      StartCoroutine(TransportRoutine(s->Timer()));
      return;
    }
  }
  // Gravity along the switch's own axis ends here, including an ungrounded block or a refused
  // push.
  if (g == s->upDirection || g == s->downDirection) return;
  // Gravity runs across the switch.
  if (entering->isGrounded) {
    entering->TryMoveFromHere(s->upDirection, a.x, a.y, kMoveFromRestSeconds);
  } else {
    // The move starts one step from the anchor toward the switch's floor: with the anchor at (4,
    // 6) and a floor direction of (0, -1), it starts at (4, 5).
    const Vector2 start = Vector2(a.x, a.y) + GravityDirection::ToVector2(s->downDirection);
    entering->TryMove(s->upDirection, a.x, a.y, kMoveInSeconds, start.x, start.y);
  }
}

void TransporterDevice::OnTransporterActivate() {
  // While gravity still points at the switch's floor, the hold and its timer carry on.
  if (!gravitySwitch || LevelManager::Instance()->gravity == gravitySwitch->downDirection) return;
  // Ends a pending TransportRoutine, so its delayed StopMove cannot reach a block that enters
  // later.
  StopAllCoroutines();
  block = nullptr;
}

engine::Coroutine TransporterDevice::TransportRoutine(float duration) {
  co_await engine::WaitForSeconds(duration);
  co_await engine::WaitForFixedUpdate();
  if (block) block->StopMove();
}

}  // namespace gameplay
