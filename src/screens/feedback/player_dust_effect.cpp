/*
 * Keeps a single dust object, made in Start, and moves and replays it for each puff instead of
 * creating new ones. Bus events drive it: GameplayStarted finds the player, GravityTurnFinished
 * moves the timer on and PlayerLanded asks for a puff. DustRoutine needs the player to have been
 * found and reads the level's gravity as it runs. The dust is a separate object that this one
 * owns, so OnDestroy removes it.
 */
#include "screens/feedback/player_dust_effect.h"

#include "engine/assets/resources.h"
#include "engine/core/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/level/level_manager.h"

namespace screens {

using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
/// Where the dust waits before its first puff, and its depth in front of the level.
constexpr Vector3 kRestPosition{0, 3, -5};
constexpr float kDepth = -5;
/// How far from the player's centre the puff rises, toward the floor.
constexpr float kSideOffset = 0.5f;
}  // namespace

void PlayerDustEffect::Describe(engine::TypeInfo<PlayerDustEffect>& type) {
  type.Field("cooldown", &PlayerDustEffect::cooldown);
}

void PlayerDustEffect::Start() {
  engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(kDustPath);
  // DustRoutine later changes only the object's position and the shape's rotation, so this turn of
  // -90 degrees about x stays for good.
  engine::GameObject& dust = engine::Instantiate(*prefab, kRestPosition, engine::Quaternion::Euler(-90, 0, 0));
  dustObject = &dust;
  dustSystem = dust.GetComponent<engine::ParticleSystem>();
  // Stopped at once, so that a prefab set to play by itself emits nothing while it waits for a
  // landing.
  dustSystem->Stop();
}

void PlayerDustEffect::OnEnable() {
  GameEventBus::StartListening(GameEvent::PlayerLanded, {this, &PlayerDustEffect::PlayDust});
  GameEventBus::StartListening(GameEvent::GravityTurnFinished, {this, &PlayerDustEffect::AdvanceTimer});
  GameEventBus::StartListening(GameEvent::GameplayStarted, {this, &PlayerDustEffect::FindPlayer});
}

void PlayerDustEffect::OnDisable() {
  GameEventBus::StopListening(GameEvent::PlayerLanded, {this, &PlayerDustEffect::PlayDust});
  GameEventBus::StopListening(GameEvent::GravityTurnFinished, {this, &PlayerDustEffect::AdvanceTimer});
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &PlayerDustEffect::FindPlayer});
}

void PlayerDustEffect::OnDestroy() {
  // The reference is still empty if Start never ran.
  if (dustObject) engine::Destroy(dustObject.Get());
}

void PlayerDustEffect::FindPlayer() { player = engine::GameObject::FindGameObjectWithTag(gameplay::names::kPlayerTag); }

void PlayerDustEffect::AdvanceTimer() { cooldownTimer += engine::Time::deltaTime(); }

void PlayerDustEffect::PlayDust() {
  if (cooldownTimer > cooldown)
    StartCoroutine(DustRoutine());
  else
    cooldownTimer = 0;
}

engine::Coroutine PlayerDustEffect::DustRoutine() {
  dustSystem->Stop();
  const int gravity = engine::Ref<gameplay::LevelManager>(gameplay::LevelManager::Instance())->gravity;
  const Vector3 at = player->transform().position();
  engine::Transform& dust = dustObject->transform();
  // The player's own centre is the fallback for a gravity outside 0 to 3; each case below replaces
  // it with an offset point.
  dust.SetPosition({at.x, at.y, kDepth});
  // The offset follows the pull: 0 is down, 1 right, 2 up and 3 left. With the player at (2, 5),
  // gravity 1 puts the dust at (2.5, 5, -5) and gravity 2 at (2, 5.5, -5). The shape's y angle
  // changes with the side.
  switch (gravity) {
    case 0:
      dust.SetPosition({at.x, at.y - kSideOffset, kDepth});
      dustSystem->shape.rotation = {1, 0, 0};
      break;
    case 1:
      dust.SetPosition({at.x + kSideOffset, at.y, kDepth});
      dustSystem->shape.rotation = {1, -90, 0};
      break;
    case 2:
      dust.SetPosition({at.x, at.y + kSideOffset, kDepth});
      dustSystem->shape.rotation = {1, 180, 0};
      break;
    case 3:
      dust.SetPosition({at.x - kSideOffset, at.y, kDepth});
      dustSystem->shape.rotation = {1, 90, 0};
      break;
    default:
      break;
  }
  dustSystem->Play();
  // Nothing follows this wait, but without a co_ keyword the function would not be a coroutine and
  // would lack a return value.
  co_await engine::NextFrame();
}

}  // namespace screens
