/*
 * Every sampler draws its bits from NextUInt, which steps a four-word state, so each number
 * depends on all draws made before it on that stream. The static Random functions forward to one
 * file-local stream, so an extra draw anywhere shifts what later callers get.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
RandomStream shared;
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void RandomStream::Seed(uint32_t seed) {
  // SplitMix32 spreads one seed over the four words.
  for (uint32_t& word : state_) {
    seed += 0x9E3779B9u;
    uint32_t z = seed;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    word = z ^ (z >> 16);
  }
  // The generator's step maps an all-zero state to itself, so it would return 0 forever.
  if (!(state_[0] | state_[1] | state_[2] | state_[3])) state_[0] = 1;
}

uint32_t RandomStream::NextUInt() {
  uint32_t* s = state_;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  // Taken before s[1] changes below; the later xor into s[2] needs the old word.
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

// 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1.0 reachable.
float RandomStream::value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int. Range(2, 5) has span 3, so a draw of
  // 7 gives 2 + 1 = 3.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

Vector2 RandomStream::insideUnitCircle() {
  float angle = Range(0.0f, 2.0f * Mathf::PI);
  // Area grows with the square of the radius, so the root keeps the density even: 0.25 gives
  // radius 0.5, which encloses a quarter of the disc.
  float r = std::sqrt(value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

Vector3 RandomStream::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = Range(0.0f, 2.0f * Mathf::PI);
  // A uniform z gives equal areas on a sphere; the clamp keeps rounding from handing sqrt a
  // negative number.
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 RandomStream::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

void Random::InitState(uint32_t seed) { shared.Seed(seed); }
uint32_t Random::NextUInt() { return shared.NextUInt(); }
float Random::value() { return shared.value(); }
float Random::Range(float min, float max) { return shared.Range(min, max); }
int Random::Range(int min, int max) { return shared.Range(min, max); }
Vector2 Random::insideUnitCircle() { return shared.insideUnitCircle(); }
Vector3 Random::onUnitSphere() { return shared.onUnitSphere(); }
Vector3 Random::insideUnitSphere() { return shared.insideUnitSphere(); }

Quaternion Random::rotation() {
  return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
