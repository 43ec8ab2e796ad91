#pragma once
#include <cstdint>

#include "engine/core/quaternion.h"

namespace engine {

/// The engine's seeded random numbers (xoshiro128**): the same seed gives the same run.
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
