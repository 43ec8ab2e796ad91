/*
 * Forwards animation events: landing goes out on the event bus, while a footstep goes straight to
 * the controller found on the parent at Start. Landing and reset also put the sprite back on its
 * parent's origin.
 */
#include "gameplay/player/player_anim_event_relay.h"

#include "engine/core/transform.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

void PlayerAnimEventRelay::Describe(engine::TypeInfo<PlayerAnimEventRelay>& type) {
  type.Method("OnLandEvent", &PlayerAnimEventRelay::OnLandEvent)
      .Method("OnResetEvent", &PlayerAnimEventRelay::OnResetEvent)
      .Method("OnFootstepEvent", &PlayerAnimEventRelay::OnFootstepEvent);
}

void PlayerAnimEventRelay::Start() {
  engine::Transform* parent = transform().parent();
  // Stays null without a parent or a controller on it, and footstep events then do nothing.
  player = parent ? parent->GetComponent<PlayerController>() : nullptr;
}

void PlayerAnimEventRelay::OnLandEvent() {
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::PlayerLanded);
  transform().SetLocalPosition({0, 0, 0});
}

void PlayerAnimEventRelay::OnResetEvent() { transform().SetLocalPosition({0, 0, 0}); }

void PlayerAnimEventRelay::OnFootstepEvent() {
  if (player) player->PlayFootstep();
}

}  // namespace gameplay
