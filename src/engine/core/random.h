#pragma once
#include <cstdint>

#include "engine/core/quaternion.h"

namespace engine {

/// One stream of seeded random numbers (xoshiro128**): the same seed gives the same numbers. Random draws from a
/// shared one; a particle system keeps its own, so that one system's numbers do not depend on another's.
class RandomStream {
 public:
  /// The stream Random starts with before any InitState.
  RandomStream() = default;
  explicit RandomStream(uint32_t seed) { Seed(seed); }
  void Seed(uint32_t seed);

  uint32_t NextUInt();
  /// In [0, 1].
  float value();
  /// Inclusive range for floats.
  float Range(float min, float max) { return min + (max - min) * value(); }
  /// Max is exclusive for ints; Range(5, 5) gives 5.
  int Range(int min, int max);
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();

 private:
  uint32_t state_[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
};

/// The engine's seeded random numbers: the same seed gives the same run.
class Random {
 public:
  static void InitState(uint32_t seed);
  /// In [0, 1].
  static float value();
  /// Inclusive range for floats.
  static float Range(float min, float max);
  /// Max is exclusive for ints; Range(5, 5) gives 5.
  static int Range(int min, int max);
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Quaternion rotation();
  static uint32_t NextUInt();
};

}  // namespace engine
