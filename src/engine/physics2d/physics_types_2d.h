#pragma once
// Enumerations and small records shared by the 2D physics components and queries.
#include <cstdint>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/field_codec.h"

namespace engine {

/// How a body moves: pushed by forces and contacts, driven by code, or not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// Per-axis freezing, as bit flags. Scenes and code may pass any int: only the three low bits count.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
  return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Force: newtons over the coming step. Impulse: an instant change of momentum.
enum class ForceMode2D { Force = 0, Impulse = 1 };

/// Continuous detection keeps fast bodies from passing through thin ones.
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

/// How a body is drawn between fixed steps.
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };

/// Surface properties shared by colliders (or given to a whole body).
class PhysicsMaterial2D final : public Asset {
 public:
  PhysicsMaterial2D() = default;
  explicit PhysicsMaterial2D(std::string name, float friction_ = 0.4f, float bounciness_ = 0.0f)
      : Asset(std::move(name)), friction(friction_), bounciness(bounciness_) {}

  float friction = 0.4f;    ///< Coulomb friction coefficient, usually 0..1.
  float bounciness = 0.0f;  ///< Restitution, 0 (no bounce) .. 1 (full bounce).
};

}  // namespace engine
