#include "engine/core/random.h"

#include <cmath>

namespace engine {

namespace {
uint32_t state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::InitState(uint32_t seed) {
  // SplitMix32 spreads one seed over the four words.
  for (uint32_t& word : state) {
    seed += 0x9E3779B9u;
    uint32_t z = seed;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    word = z ^ (z >> 16);
  }
  if (!(state[0] | state[1] | state[2] | state[3])) state[0] = 1;
}

uint32_t Random::NextUInt() {
  uint32_t result = Rotl(state[1] * 5, 7) * 9;
  uint32_t t = state[1] << 9;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 11);
  return result;
}

float Random::value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

Vector2 Random::insideUnitCircle() {
  float angle = Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
  return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
