/*
 * The emitter calls Setup once on its fresh clone, then SetLength while it is on, and switches the
 * object on and off. Layers are worked out from the emitter's direction and the current gravity at
 * setup, on each enable and on the restart notice. Collisions with the solid bar are passed on to
 * the player or the block that touched it.
 */
#include "gameplay/devices/laser_beam.h"

#include <cmath>

#include "engine/assets/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider_2d.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/devices/laser_emitter.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/layers.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
/// How far the looks sit back toward the muzzle, for each started unit of length.
constexpr float kVisualSetBack = -0.15f;

engine::GameObject* Child(engine::Transform& t, std::string_view name) {
  engine::Transform* child = t.Find(name);
  return child ? &child->gameObject() : nullptr;
}

// The tag and the controller must both be on the object the collision names; a tagged object
// without a controller also gives null.
PlayerController* PlayerOf(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject.Get();
  if (!other || !other->CompareTag(names::kPlayerTag)) return nullptr;
  return other->GetComponent<PlayerController>();
}
}  // namespace

void LaserBeam::Describe(engine::TypeInfo<LaserBeam>& type) { type.Method("UpdateLayers", &LaserBeam::UpdateLayers); }

void LaserBeam::OnEnable() {
  GameEventBus::StartListening(GameEvent::LevelRestartNotice, {this, &LaserBeam::UpdateLayers});
  // Gravity may have turned while the beam was off and not listening.
  if (emitter) UpdateLayers();
}

void LaserBeam::OnDisable() {
  GameEventBus::StopListening(GameEvent::LevelRestartNotice, {this, &LaserBeam::UpdateLayers});
}

void LaserBeam::Setup(LaserEmitter& owner, bool variantLook) {
  emitter = &owner;
  variant = variantLook;
  beamRenderer = GetComponent<engine::SpriteRenderer>();
  colliderObject = Child(transform(), names::kBeamColliderChild);
  visualA = Child(transform(), names::kBeamVariantVisualChild);
  visualB = Child(transform(), names::kBeamPlainVisualChild);
  visualA->SetActive(variant);
  visualB->SetActive(!variant);
  // This needs the emitter, the look and the hazard child, so it comes after all of them are set.
  UpdateLayers();
  // The emitter's Update makes the beam active again once it is on.
  gameObject().SetActive(false);
}

void LaserBeam::UpdateLayers() {
  const int up = emitter->upDirection;
  // A beam facing up while gravity points right lies across it; one facing up while gravity points
  // down lies along it. If the emitter faces none of the four directions, the last answer stands.
  const int gravity = GravityAwareBehaviour::CurrentGravity();
  if (up == GravityDirection::kDown || up == GravityDirection::kUp)
    acrossGravity = gravity == GravityDirection::kRight || gravity == GravityDirection::kLeft;
  else if (up == GravityDirection::kRight || up == GravityDirection::kLeft)
    acrossGravity = gravity == GravityDirection::kDown || gravity == GravityDirection::kUp;
  const int beamLayer = engine::LayerMask::NameToLayer(names::kBeamLayer);
  const int passLayer = engine::LayerMask::NameToLayer(names::kBeamPassLayer);
  // One comparison covers all four cases: a variant across gravity (true, true) and a plain beam
  // along it (false, false) get the beam layer, and the two mixed cases get the pass layer.
  const int layer = (variant == acrossGravity) ? beamLayer : passLayer;
  gameObject().SetLayer(layer);
  // A plain beam's hazard keeps the layer it already has, whichever layer the bar moves to.
  if (variant) colliderObject->SetLayer(layer);
}

void LaserBeam::SetLength(float length) {
  length_ = length;
  beamRenderer->size = {beamRenderer->size.x, length};
  auto& hazard = *colliderObject->GetComponent<engine::BoxCollider2D>();
  // The hazard's width stays as it is and also becomes the x scale of both looks, so changing that
  // box's width changes how wide the beam appears.
  const Vector2 s(hazard.size().x, length);
  visualB->transform().SetLocalScale({s.x, s.y, 0});
  visualA->transform().SetLocalScale({s.x, s.y, 0});
  hazard.SetSize(s);
  // The beam starts at its local origin, so its box is centred half way along: length 3 puts the
  // centre at 1.5 and covers 0 to 3.
  hazard.SetOffset({hazard.offset().x, length * 0.5f});
  // The solid bar follows the art's length as well.
  if (auto* bar = GetComponent<engine::BoxCollider2D>()) {
    bar->SetSize({bar->size().x, length});
    bar->SetOffset({bar->offset().x, length * 0.5f});
  }
  // Length is rounded up first, so the set-back moves in steps: 2.3 counts as 3 and gives -0.45,
  // the same as 3.0 does.
  const float setBack = std::ceil(length) * kVisualSetBack;
  visualB->transform().SetLocalPosition({0, setBack, 0});
  visualA->transform().SetLocalPosition({0, setBack, 0});
}

void LaserBeam::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (PlayerController* player = PlayerOf(collision)) {
    player->EnterBeam();
    return;
  }
  engine::GameObject* other = collision.gameObject.Get();
  if (other && layers::IsOn(*other, names::kBlockLayer))
    if (auto* block = other->GetComponent<GravityBlock>()) block->LandOnBeam();
}

void LaserBeam::OnCollisionStay2D(engine::Collision2D& collision) {
  // EnterBeam is repeated for as long as the contact lasts, so it has to bear many calls before
  // one LeaveBeam.
  if (PlayerController* player = PlayerOf(collision)) player->EnterBeam();
}

void LaserBeam::OnCollisionExit2D(engine::Collision2D& collision) {
  if (PlayerController* player = PlayerOf(collision)) player->LeaveBeam();
}

}  // namespace gameplay
