#pragma once
// The base of everything in a level whose geometry is read relative to gravity: it holds the
// object's box and answers whether one box lies on another along gravity, where the middle of a
// box's face is, and what three short parallel rays from a face hit. Questions that name no
// direction use the level manager's current gravity at the time of the call.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/raycast_hit_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace gameplay {

class GravityAwareBehaviour : public engine::Behaviour {
 public:
  using Hits3 = std::array<engine::RaycastHit2D, 3>;

  /// Whether this box lies on `other` along gravity (with `swap`, whether `other` lies on this one).
  /// With `includeTouching`, a box that only meets the other's side by at most half its width counts.
  bool IsRestingOn(const engine::Collider2D& other, bool swap, bool includeTouching) const;
  bool IsRestingOnDefault(const engine::Collider2D& other, bool swap) const { return IsRestingOn(other, swap, false); }

  /// The middle of the box's face toward d, edge radius included; (0, 0) for a code outside 0..3.
  static engine::Vector2 GetColliderSidePoint(const engine::BoxCollider2D& box, int d);
  engine::Vector2 GetColliderGravitySidePoint(const engine::BoxCollider2D& box) const;
  static engine::Vector2 GetBodySidePoint(const engine::BoxCollider2D& box, const engine::Rigidbody2D& body, int d);
  engine::Vector2 GetBodyGravitySidePoint(const engine::BoxCollider2D& box, const engine::Rigidbody2D& body) const;
  static engine::Vector2 GetTransformSidePoint(const engine::BoxCollider2D& box, const engine::Transform& t, int d);
  engine::Vector2 GetTransformGravitySidePoint(const engine::BoxCollider2D& box, const engine::Transform& t) const;
  /// The face toward v, when v is up, down, right or left; else (0, 0).
  static engine::Vector2 GetBodySidePointToward(const engine::BoxCollider2D& box, const engine::Rigidbody2D& body,
                                                engine::Vector2 v);

  /// Three rays along d from the centre and from either side of it, `halfWidth` less 0.01 across.
  static Hits3 CastThreeRays(int d, int mask, engine::Vector2 centre, float halfWidth, float distance);
  Hits3 CastThreeRaysAlongGravity(int mask, engine::Vector2 centre, float halfWidth, float distance) const;

  /// The current gravity direction of the level (down without a level manager).
  static int CurrentGravity();

  engine::Ref<engine::BoxCollider2D> boxCollider;

 private:
  static engine::Vector2 FacePoint(const engine::BoxCollider2D& box, engine::Vector2 centre, int d);
};

}  // namespace gameplay
