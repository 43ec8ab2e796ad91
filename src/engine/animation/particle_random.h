#pragma once
// Each particle's own random picks: one number from its seed for each purpose, so that a particle reads the same
// pick every time it is looked at.
#include <cstdint>

namespace engine::detail {

/// What each particle's own random pick is for: one number per particle and purpose.
enum Salt : uint32_t {
  kPickColour = 1,
  kPickSize,
  kPickRotation,
  kPickVelocity,
  kPickForce = kPickVelocity + 3,
  kPickFrame = kPickForce + 3,
  kPickStartFrame,
  kPickRow,
  kPickLimit,
  kPickGravity
};

inline float SeedRandom(uint32_t seed, uint32_t salt) {
  uint32_t x = seed ^ (salt * 0x9E3779B9u);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

/// The shortest loop that still ends: a duration of zero would never move on.
constexpr float kMinParticleLoop = 0.01f;

}  // namespace engine::detail
