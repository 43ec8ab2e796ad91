#pragma once
// One particle as a system hands it out and takes it back, and the overrides of a hand-made emission.
#include <cstdint>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine {

class ParticleSystem;

struct Particle {
  Vector3 position;         ///< In the system's simulation space (its object's local space, or the world).
  Vector3 velocity;         ///< Units a second, in the same space; what the modules add over the lifetime comes on top.
  float startLifetime = 1;  ///< Seconds.
  float remainingLifetime = 1;  ///< Seconds; the particle dies when it reaches 0.
  float startSize = 1;
  Vector3 startSize3D{1, 1, 1};
  Color32 startColor{255, 255, 255, 255};
  float rotation = 0;         ///< Degrees, clockwise as seen by the camera.
  float angularVelocity = 0;  ///< Degrees a second.
  uint32_t randomSeed = 0;    ///< Picks this particle's values wherever a setting is random between two ends.

  /// 0 at birth, 1 at death.
  float normalizedAge() const;
  /// The start colour as the system's colour over lifetime changes it now.
  Color32 GetCurrentColor(const ParticleSystem& system) const;
  /// The start size as the system's size over lifetime changes it now (x when sizes are per axis).
  float GetCurrentSize(const ParticleSystem& system) const;
  Vector3 GetCurrentSize3D(const ParticleSystem& system) const;
};

/// What ParticleSystem::Emit(params, count) sets instead of the system's settings; unset values come from them.
struct EmitParams {
  std::optional<Vector3> position;  ///< In simulation space; replaces the shape's point unless applyShapeToPosition.
  bool applyShapeToPosition = false;
  std::optional<Vector3> velocity;
  std::optional<float> startLifetime;
  std::optional<float> startSize;
  std::optional<Vector3> startSize3D;
  std::optional<float> rotation;
  std::optional<float> angularVelocity;
  std::optional<Color32> startColor;
  std::optional<uint32_t> randomSeed;
};

}  // namespace engine
