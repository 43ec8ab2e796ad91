/*
 * Answers questions about boxes relative to gravity: whether one rests on another, where the
 * middle of a face is, and what three parallel rays hit. The side point methods take the face from
 * FacePoint and differ in where the centre comes from: the collider's bounds, the rigidbody or the
 * transform. Variants without a direction read the gravity anew on each call, so two calls can
 * answer differently once gravity has turned.
 */
#include "gameplay/gravity/gravity_aware_behaviour.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/physics2d/physics_2d.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

using engine::Vector2;

namespace {
bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }
}  // namespace

int GravityAwareBehaviour::CurrentGravity() {
  LevelManager* manager = LevelManager::Instance();
  return manager ? manager->gravity : GravityDirection::kDown;
}

// Needs two things: the boxes line up across gravity, and the near edge of a lies beyond the
// centre of b. With gravity down, a unit box at (0, 1) over one at (0, 0) has its lower edge at
// 0.5, above 0, so it rests. Measuring to the centre tolerates some overlap. The gap has no upper
// limit, so the answer only means contact for boxes known to be close.
bool GravityAwareBehaviour::IsRestingOn(const engine::Collider2D& other, bool swap, bool includeTouching) const {
  engine::Bounds a = boxCollider->bounds(), b = other.bounds();
  if (swap) std::swap(a, b);
  const engine::Vector3 aMin = a.min(), aMax = a.max(), bMin = b.min(), bMax = b.max();
  const engine::Vector3 ac = a.center, bc = b.center;
  // Tests both ways, so a small box off the middle of a wide one counts, and so does a wide box on
  // a small one.
  bool crossX = Within(ac.x, bMin.x, bMax.x) || Within(bc.x, aMin.x, aMax.x);
  bool crossY = Within(ac.y, bMin.y, bMax.y) || Within(bc.y, aMin.y, aMax.y);
  bool touchX = false, touchY = false;
  if (includeTouching) {
    // Catches boxes that overlap without either centre inside the other. With unit boxes at x 0
    // and 0.8, b starts at 0.3, before the edge of a at 0.5, and its centre lies past that edge.
    touchX = (bMin.x <= aMax.x && bc.x >= aMax.x) || (bMax.x >= aMin.x && bc.x <= aMin.x);
    touchY = (bMin.y <= aMax.y && bc.y >= aMax.y) || (bMax.y >= aMin.y && bc.y <= aMin.y);
  }
  switch (CurrentGravity()) {
    case GravityDirection::kDown:
      return (crossX || touchX) && aMin.y > bc.y;
    case GravityDirection::kRight:
      return (crossY || touchY) && aMax.x < bc.x;
    case GravityDirection::kUp:
      return (crossX || touchX) && aMax.y < bc.y;
    case GravityDirection::kLeft:
      return (crossY || touchY) && aMin.x > bc.x;
    default:
      return false;
  }
}

// Takes only the size from the box; the centre is the caller's. Centre (2, 3), extents 0.5 and
// edge radius 0.1 give (2, 2.4) for down.
Vector2 GravityAwareBehaviour::FacePoint(const engine::BoxCollider2D& box, Vector2 c, int d) {
  engine::Vector3 e = box.bounds().extents;
  float r = box.edgeRadius();
  switch (d) {
    case GravityDirection::kDown:
      return {c.x, c.y - e.y - r};
    case GravityDirection::kRight:
      return {c.x + e.x + r, c.y};
    case GravityDirection::kUp:
      return {c.x, c.y + e.y + r};
    case GravityDirection::kLeft:
      return {c.x - e.x - r, c.y};
    default:
      return {0, 0};
  }
}

Vector2 GravityAwareBehaviour::GetColliderSidePoint(const engine::BoxCollider2D& box, int d) {
  engine::Vector3 c = box.bounds().center;
  return FacePoint(box, {c.x, c.y}, d);
}

Vector2 GravityAwareBehaviour::GetColliderGravitySidePoint(const engine::BoxCollider2D& box) const {
  return GetColliderSidePoint(box, CurrentGravity());
}

// Uses the rigidbody's position as the centre, so an offset of the box from its body is not
// included.
Vector2 GravityAwareBehaviour::GetBodySidePoint(const engine::BoxCollider2D& box, const engine::Rigidbody2D& body,
                                                int d) {
  return FacePoint(box, body.position(), d);
}

Vector2 GravityAwareBehaviour::GetBodyGravitySidePoint(const engine::BoxCollider2D& box,
                                                       const engine::Rigidbody2D& body) const {
  return GetBodySidePoint(box, body, CurrentGravity());
}

Vector2 GravityAwareBehaviour::GetTransformSidePoint(const engine::BoxCollider2D& box, const engine::Transform& t,
                                                     int d) {
  engine::Vector3 p = t.position();
  return FacePoint(box, {p.x, p.y}, d);
}

Vector2 GravityAwareBehaviour::GetTransformGravitySidePoint(const engine::BoxCollider2D& box,
                                                            const engine::Transform& t) const {
  return GetTransformSidePoint(box, t, CurrentGravity());
}

// Expects a unit axis vector: (0, 2) or a diagonal matches no case.
Vector2 GravityAwareBehaviour::GetBodySidePointToward(const engine::BoxCollider2D& box, const engine::Rigidbody2D& body,
                                                      Vector2 v) {
  if (v == Vector2(0, 1)) return GetBodySidePoint(box, body, GravityDirection::kUp);
  if (v == Vector2(0, -1)) return GetBodySidePoint(box, body, GravityDirection::kDown);
  if (v == Vector2(1, 0)) return GetBodySidePoint(box, body, GravityDirection::kRight);
  if (v == Vector2(-1, 0)) return GetBodySidePoint(box, body, GravityDirection::kLeft);
  return {0, 0};
}

GravityAwareBehaviour::Hits3 GravityAwareBehaviour::CastThreeRays(int d, int mask, Vector2 centre, float halfWidth,
                                                                  float distance) {
  Vector2 g = GravityDirection::ToVector2(d);
  // Swapping the components of an axis vector gives the other axis. The sign follows g, so the
  // order of the hits does too: for down they run right, centre, left, and for up left, centre,
  // right.
  Vector2 across(g.y, g.x);
  // Pulls the outer rays in from the box's edges, 0.49 for a half width of 0.5, so that they do
  // not run flush along a neighbour's side.
  Vector2 offset = across * (halfWidth - 0.01f);
  return {engine::Physics2D::Raycast(centre - offset, g, distance, mask),
          engine::Physics2D::Raycast(centre, g, distance, mask),
          engine::Physics2D::Raycast(centre + offset, g, distance, mask)};
}

GravityAwareBehaviour::Hits3 GravityAwareBehaviour::CastThreeRaysAlongGravity(int mask, Vector2 centre, float halfWidth,
                                                                              float distance) const {
  return CastThreeRays(CurrentGravity(), mask, centre, halfWidth, distance);
}

}  // namespace gameplay
