#include "gameplay/devices/timed_extender.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/laser_emitter.h"
#include "gameplay/devices/player_kill.h"
#include "gameplay/gravity/gravity_direction.h"

namespace gameplay {

using engine::Vector2;

namespace {
/// A ray that starts on an obstacle still leaves a sliver of bar.
constexpr float kMinLength = 0.001f;
/// How far the cap sits back toward the base, for each started unit of length.
constexpr float kCapSetBack = -0.15f;
}  // namespace

void TimedExtender::Describe(engine::TypeInfo<TimedExtender>& type) {
  type.Base<TimedToggleElement>()
      .Field("extensionOrigin", &TimedExtender::extensionOrigin)
      .Field("extensionPrefab", &TimedExtender::extensionPrefab)
      .Field("ignoreLayers", &TimedExtender::ignoreLayers);
}

void TimedExtender::Start() {
  TimedToggleElement::Start();
  extension = SpawnExtension();
  extensionRenderer = extension->GetComponent<engine::SpriteRenderer>();
  engine::Transform* cap = extension->transform().Find(names::kExtenderCapChild);
  extensionCap = cap ? &cap->gameObject() : nullptr;
  SetDurations(kDurations);
  LoadDurations();
  pushSound = GetComponent<engine::AudioSource>();
}

engine::GameObject* TimedExtender::SpawnExtension() {
  engine::Transform& origin = extensionOrigin->transform();
  return &engine::Instantiate(*extensionPrefab, origin.position(), origin.rotation(), &origin);
}

void TimedExtender::Update() {
  if (Tick() && pushSound) pushSound->Play();
  if (isOn) {
    gameObject().SetLayer(engine::LayerMask::NameToLayer(names::kDeviceActiveLayer));
    ExtendTo();
    if (extension) extension->SetActive(true);
  } else {
    gameObject().SetLayer(engine::LayerMask::NameToLayer(names::kDeviceIdleLayer));
    if (extension) extension->SetActive(false);
  }
}

void TimedExtender::ExtendTo() {
  if (!extension || !extensionOrigin) return;
  auto* box = extension->GetComponent<engine::BoxCollider2D>();
  // The bar runs along its local y, so its half width across the facing is its local x extent.
  const float half = box ? box->size().x * 0.5f * std::fabs(extension->transform().lossyScale().x) : 0.5f;
  const engine::Vector3 p = extensionOrigin->transform().position();
  const Vector2 origin(p.x, p.y);
  Hits3 hits = CastThreeRays(upDirection, ~ignoreLayers.value, origin, half, engine::Physics2D::kInfinity);
  float length = engine::Physics2D::kInfinity;
  for (const engine::RaycastHit2D& hit : hits)
    if (hit) length = std::min(length, hit.distance == 0 ? kMinLength : hit.distance);
  if (length == engine::Physics2D::kInfinity) length = LaserEmitter::DistanceToLevelBound(origin, upDirection);
  if (extensionRenderer) {
    extensionRenderer->size = {extensionRenderer->size.x, length};
    if (extensionCap) {
      extensionCap->transform().SetLocalScale({extensionRenderer->size.x, extensionRenderer->size.y, 0});
      extensionCap->transform().SetLocalPosition({0, std::ceil(length) * kCapSetBack, 0});
    }
  }
  // The bar's box follows its art, so what it reaches it touches; a sliver of bar keeps a box that has a shape.
  if (box) {
    const float boxLength = std::max(length, kShortestBox);
    box->SetSize({box->size().x, boxLength});
    box->SetOffset({box->offset().x, boxLength * 0.5f});
  }
  length_ = length;
}

void TimedExtender::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject.Get();
  if (other && other->CompareTag(names::kPlayerTag)) killing::KillPlayer(true, gameObject());
}

}  // namespace gameplay
