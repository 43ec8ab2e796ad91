#pragma once
// Turns a collider's local outline into Box2D fixtures on a body, refusing whatever Box2D would
// abort on: pieces with no area, corners that weld together, more than eight corners.
#include <array>
#include <string>
#include <vector>

#include "engine/physics2d/collider_shape_2d.h"

class b2Body;
class b2Fixture;

namespace engine {
class Collider2D;
}

namespace engine::detail {

/// Box2D keeps polygons and edges this far apart beyond their outlines while solving; queries
/// and messages never see it.
constexpr float kSolverSkin = 0.01f;

/// A 2D affine map (x' = a x + b y + tx, y' = c x + d y + ty), stored as {a, b, c, d, tx, ty}.
using Frame2D = std::array<float, 6>;

struct FixtureMaterial {
  float friction = 0.4f;
  float bounciness = 0;
  bool sensor = false;
};

/// Creates one fixture per usable piece of `shape`, mapped by `frame` into the body's space.
/// Returns the number of pieces that had to be dropped (with `error` saying why).
int BuildFixtures(const ColliderShape2D& shape, const Frame2D& frame, b2Body& body, const FixtureMaterial& material,
                  Collider2D& owner, std::vector<b2Fixture*>& fixtures, float& outlineRadius, std::string& error);

/// The collider that a fixture made by BuildFixtures belongs to.
Collider2D& OwnerOf(b2Fixture& fixture);

}  // namespace engine::detail
