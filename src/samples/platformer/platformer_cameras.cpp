/*
 * Two ways for a camera to follow a target in 2D, and a trigger that reloads the scene when the
 * player enters it. One follower aims ahead of the target's horizontal motion and damps towards
 * that point; the other stays put until the target leaves a margin, then closes in within fixed
 * bounds. Both keep their own depth apart from the target's plane.
 */
#include "samples/platformer/platformer_cameras.h"

#include <cmath>

#include "engine/assets/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider_2d.h"
#include "samples/platformer/platformer_character.h"

namespace samples {

using engine::Vector3;

// ---- LookAheadFollow2D ----

void LookAheadFollow2D::Describe(engine::TypeInfo<LookAheadFollow2D>& type) {
  type.Field("followed", &LookAheadFollow2D::followed)
      .Field("smoothTime", &LookAheadFollow2D::smoothTime)
      .Field("leadFactor", &LookAheadFollow2D::leadFactor)
      .Field("leadReturnSpeed", &LookAheadFollow2D::leadReturnSpeed)
      .Field("leadMoveThreshold", &LookAheadFollow2D::leadMoveThreshold);
}

void LookAheadFollow2D::Start() {
  previousTargetPosition = followed->position();
  // A camera at z -10 and a target at z 0 give -10, which Update adds back so that the camera
  // never closes in on the target's plane.
  depthOffset = (transform().position() - followed->position()).z;
  // Without a parent, the camera moves only by its own damping and not also with whatever carried
  // it.
  transform().SetParent(nullptr, true);
}

void LookAheadFollow2D::Update() {
  const Vector3 now = followed->position();
  const float dx = now.x - previousTargetPosition.x;
  // The threshold is a distance per frame, not a speed. With a lead factor of 3, a step left
  // beyond it sets the lead to -3 at once; smaller steps let the lead shrink gradually to zero.
  if (std::fabs(dx) > leadMoveThreshold)
    leadPosition = Vector3(leadFactor, 0, 0) * engine::Mathf::Sign(dx);
  else
    leadPosition = Vector3::MoveTowards(leadPosition, Vector3::zero(), engine::Time::deltaTime() * leadReturnSpeed);
  const Vector3 aim = now + leadPosition + Vector3(0, 0, 1) * depthOffset;
  // dampVelocity carries the damping's speed from one frame to the next, so it must persist
  // between calls.
  transform().SetPosition(Vector3::SmoothDamp(transform().position(), aim, dampVelocity, smoothTime));
  previousTargetPosition = followed->position();
}

// ---- MarginFollow2D ----

void MarginFollow2D::Describe(engine::TypeInfo<MarginFollow2D>& type) {
  type.Field("slackX", &MarginFollow2D::slackX)
      .Field("slackY", &MarginFollow2D::slackY)
      .Field("catchUpX", &MarginFollow2D::catchUpX)
      .Field("catchUpY", &MarginFollow2D::catchUpY)
      .Field("maxBounds", &MarginFollow2D::maxBounds)
      .Field("minBounds", &MarginFollow2D::minBounds);
}

void MarginFollow2D::Awake() {
  // The player is looked up once; with no tagged object the pointer is null, and the slack tests
  // and FollowPlayer need it set.
  engine::GameObject* tagged = engine::GameObject::FindGameObjectWithTag(kPlayerTag);
  player = tagged != nullptr ? &tagged->transform() : nullptr;
}

bool MarginFollow2D::BeyondSlackX() const {
  return std::fabs(transform().position().x - player->position().x) > slackX;
}
bool MarginFollow2D::BeyondSlackY() const {
  return std::fabs(transform().position().y - player->position().y) > slackY;
}

void MarginFollow2D::FollowPlayer() {
  const Vector3 own = transform().position();
  float x = own.x, y = own.y;
  const float dt = engine::Time::deltaTime();
  // With own x 0, player x 4, slack 1, catch-up 5 and a frame of 0.02 s, the fraction is 0.1 and x
  // becomes 0.4. Within the slack, x stays.
  if (BeyondSlackX()) x = engine::Mathf::Lerp(own.x, player->position().x, catchUpX * dt);
  if (BeyondSlackY()) y = engine::Mathf::Lerp(own.y, player->position().y, catchUpY * dt);
  // Clamping comes last and applies even when neither axis moved, so the bounds win over
  // following.
  x = engine::Mathf::Clamp(x, minBounds.x, maxBounds.x);
  y = engine::Mathf::Clamp(y, minBounds.y, maxBounds.y);
  transform().SetPosition({x, y, own.z});
}

// ---- RestartOnPlayerTrigger ----

void RestartOnPlayerTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.tag() != kPlayerTag) return;
  engine::SceneManager::LoadScene(engine::SceneManager::GetSceneAt(0).name());
}

}  // namespace samples
