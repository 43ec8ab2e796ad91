/*
 * Puts the player on the conveyor while it touches the belt's trigger and gravity points into the
 * belt, and takes it off when it leaves. Enter and stay callbacks share one handler, so a gravity
 * change while the player is already touching takes effect at the next stay. The player found when
 * gameplay starts is preferred; until then the touching one is used. The belt's sound follows
 * contact and also stops when the pause menu opens.
 */
#include "gameplay/devices/gravity_pad.h"

#include "engine/animation/animator.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/player_contact.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
const foundation::BusBinding<GravityPad> kHandlers[] = {
    {GameEvent::GameplayStarted, &GravityPad::OnGameplayStarted},
    {GameEvent::PauseOpened, &GravityPad::StopSound},
};

/// Keeps a box's thickness and its distance from the belt's base; stretches it along the belt.
void Stretch(engine::BoxCollider2D& box, float length) {
  box.SetSize({length, box.size().y});
  // Half the length as offset keeps the near end of the box at the object's origin: a length of 4
  // puts the centre at 2, so the box spans 0 to 4.
  box.SetOffset({length * 0.5f, box.offset().y});
}
}  // namespace

void GravityPad::Describe(engine::TypeInfo<GravityPad>& type) {
  type.Field("beltDirection", &GravityPad::beltDirection)
      .Field("beltSpeed", &GravityPad::beltSpeed)
      .Method("StopSound", &GravityPad::StopSound);
}

void GravityPad::OnEnable() { GameEventBus::StartListening(this, kHandlers); }

void GravityPad::OnDisable() { GameEventBus::StopListening(this, kHandlers); }

void GravityPad::Start() {
  ReadOrientation();
  if (engine::Transform* parent = transform().parent())
    if (engine::Transform* sound = parent->Find(names::kBeltSoundChild))
      beltSound = sound->GetComponent<engine::AudioSource>();
  // Any direction whose sign is not -1 plays the forward state.
  if (auto* animator = GetComponent<engine::Animator>())
    animator->Play(engine::Mathf::Sign(static_cast<float>(beltDirection)) != -1 ? names::kPadForwardState
                                                                                : names::kPadBackwardState);
  FitToArt();
}

void GravityPad::FitToArt() {
  auto* art = GetComponent<engine::SpriteRenderer>();
  // Art no wider than one unit leaves both boxes at the size they were set up with.
  if (!art || art->size.x <= 1) return;
  if (auto* trigger = GetComponent<engine::BoxCollider2D>()) Stretch(*trigger, art->size.x);
  if (engine::Transform* parent = transform().parent())
    if (auto* belt = parent->GetComponent<engine::BoxCollider2D>()) Stretch(*belt, art->size.x);
}

void GravityPad::OnPlayerContact(engine::Collider2D& other) {
  if (LevelManager::Instance()->gravity != downDirection) return;
  PlayerController* touching = PlayerOfCollider(other);
  if (!touching) return;
  // Stay callbacks repeat this call, so the sound is started only when silent; otherwise it would
  // restart over and over.
  if (beltSound && !beltSound->isPlaying()) beltSound->Play();
  PlayerController* target = player ? player.Get() : touching;
  target->EnterConveyor(beltDirection, beltSpeed);
}

// Gravity is not tested here, unlike on contact, so a player who leaves after gravity has turned
// away is still released and the sound still stops.
void GravityPad::OnTriggerExit2D(engine::Collider2D& other) {
  PlayerController* touching = PlayerOfCollider(other);
  if (!touching) return;
  StopSound();
  PlayerController* target = player ? player.Get() : touching;
  if (touching->onConveyor) target->LeaveConveyor();
}

void GravityPad::StopSound() {
  if (beltSound) beltSound->Stop();
}

void GravityPad::OnGameplayStarted() {
  if (engine::GameObject* found = engine::GameObject::FindGameObjectWithTag(names::kPlayerTag))
    player = found->GetComponent<PlayerController>();
  // The lookup is needed once per enabling, so the handler removes itself; OnEnable registers it
  // again.
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &GravityPad::OnGameplayStarted});
}

}  // namespace gameplay
