/*
 * The timer inherited from the toggle element decides when the beam shows, and a ray cast from the
 * muzzle decides how long it is. Start sets the on and off times and spawns one beam, which is
 * reused for every on phase. Update then advances the timer, sizes the beam and shows or hides it,
 * in that order. The base art is set separately, when the level's objects are ready.
 */
#include "gameplay/devices/laser_emitter.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/laser_beam.h"
#include "gameplay/gravity/gravity_direction.h"

namespace gameplay {

using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

void LaserEmitter::Describe(engine::TypeInfo<LaserEmitter>& type) {
  type.Base<TimedToggleElement>()
      .Field("beamOrigin", &LaserEmitter::beamOrigin)
      .Field("variant", &LaserEmitter::variant)
      .Field("beamPrefab", &LaserEmitter::beamPrefab)
      .Field("ignoreLayers", &LaserEmitter::ignoreLayers)
      .Method("ApplyBaseSprite", &LaserEmitter::ApplyBaseSprite);
}

void LaserEmitter::OnEnable() {
  GameEventBus::StartListening(GameEvent::LevelObjectsReady, {this, &LaserEmitter::ApplyBaseSprite});
}

void LaserEmitter::OnDisable() {
  GameEventBus::StopListening(GameEvent::LevelObjectsReady, {this, &LaserEmitter::ApplyBaseSprite});
}

void LaserEmitter::Start() {
  TimedToggleElement::Start();
  SetDurations(kDurations);
  LoadDurations();
  beamObject = SpawnBeam();
  onSound = GetComponent<engine::AudioSource>();
}

engine::GameObject* LaserEmitter::SpawnBeam() {
  engine::Transform& muzzle = beamOrigin->transform();
  // The clone becomes a child of the muzzle, so the beam's local y axis follows the muzzle's
  // rotation.
  engine::GameObject& clone = engine::Instantiate(*beamPrefab, muzzle.position(), muzzle.rotation(), &muzzle);
  beam = clone.GetComponent<LaserBeam>();
  beam->Setup(*this, variant);
  return &clone;
}

void LaserEmitter::Update() {
  if (Tick() && onSound) onSound->Play();
  // Sizing comes before activation, so a beam that has just come on does not appear with the
  // length left from its last on phase.
  if (isOn) UpdateBeam();
  if (beamObject) beamObject->SetActive(isOn);
}

float LaserEmitter::DistanceToLevelBound(Vector2 origin, int d) {
  foundation::GameManager* game = foundation::GameManager::Instance();
  // With no game manager a fixed box stands in: from y 3 facing down, the distance is 3 - (-11) =
  // 14.
  const Vector2 lo = game ? game->BoundsMin() : Vector2(-8, -11);
  const Vector2 hi = game ? game->BoundsMax() : Vector2(8, 12);
  switch (d) {
    case GravityDirection::kDown:
      return origin.y - lo.y;
    case GravityDirection::kRight:
      return hi.x - origin.x;
    case GravityDirection::kUp:
      return hi.y - origin.y;
    case GravityDirection::kLeft:
      return origin.x - lo.x;
    default:
      return 0;
  }
}

void LaserEmitter::UpdateBeam() {
  if (!beamObject || !beamOrigin || !beam) return;
  const engine::Vector3 p = beamOrigin->transform().position();
  const Vector2 origin(p.x, p.y);
  const Vector2 direction = GravityDirection::ToVector2(upDirection);
  // ignoreLayers names what the beam passes through while the cast wants what it may hit, hence
  // the inversion. The level's edge is used only when the cast hits nothing.
  engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(origin, direction, engine::Physics2D::kInfinity, ~ignoreLayers.value);
  // An obstacle on the muzzle (a block slid against the emitter) still leaves a sliver of beam, so that
  // its boxes keep an area.
  beam->SetLength(hit ? std::max(hit.distance, kShortestBox) : DistanceToLevelBound(origin, upDirection));
}

void LaserEmitter::ApplyBaseSprite() {
  foundation::ThemeContentCatalog* theme = foundation::ThemeContentCatalog::Instance();
  engine::Transform* base = transform().Find(names::kDeviceBaseChild);
  if (!theme || !base) return;
  const auto& sprites = theme->laserSprites();
  // The theme's list holds the plain look at 0 and the variant at 1; if it is too short, the base
  // keeps the art it has.
  const size_t index = variant ? 1 : 0;
  if (index >= sprites.size()) return;
  if (auto* renderer = base->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprites[index];
}

}  // namespace gameplay
