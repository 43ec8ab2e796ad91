/*
 * Computes the easing curves as plain functions without state. Each scales a shape over t by the
 * change e - s and adds s. The out curves mirror the in curves, and the in-out ones double t and
 * join two half-size pieces at the middle. Apart from Spring, none clamps t, so callers keep it
 * within 0 to 1.
 */
#include "foundation/tweens/easing.h"

#include <algorithm>
#include <cmath>

namespace foundation {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
// A quarter period shifts the sine to -1 where its argument t is 0, which makes the elastic curves
// meet their start or end value there.
constexpr float kElasticPhase = kElasticPeriod / 4;  // amplitude equal to the change
}  // namespace

float Easing::Linear(float s, float e, float t) { return s + (e - s) * t; }

float Easing::Spring(float s, float e, float t) {
  // Needed for more than range: above 1, u would be negative and its power 2.2 NaN.
  t = std::clamp(t, 0.0f, 1.0f);
  float u = 1 - t;
  // The sine swings faster as t grows, while the power of u fades it out. At t = 1, u is 0 and the
  // whole factor is 1, so the curve lands on e.
  t = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(u, 2.2f) + t) * (1 + 1.2f * u);
  return s + (e - s) * t;
}

float Easing::EaseInQuad(float s, float e, float t) { return (e - s) * t * t + s; }
float Easing::EaseOutQuad(float s, float e, float t) { return -(e - s) * t * (t - 2) + s; }
float Easing::EaseInOutQuad(float s, float e, float t) {
  float c = e - s;
  t *= 2;
  if (t < 1) return c / 2 * t * t + s;
  // The second half is an ease-out over 0 to 1. For t = 0.75 it becomes 0.5, the bracket is -1.75,
  // and the result is s + 0.875c.
  t -= 1;
  return -c / 2 * (t * (t - 2) - 1) + s;
}

float Easing::EaseInCubic(float s, float e, float t) { return (e - s) * t * t * t + s; }
float Easing::EaseOutCubic(float s, float e, float t) {
  t -= 1;
  return (e - s) * (t * t * t + 1) + s;
}
float Easing::EaseInOutCubic(float s, float e, float t) {
  float c = e - s;
  t *= 2;
  if (t < 1) return c / 2 * t * t * t + s;
  // Now t runs from -1 to 0, so the cube rises from -1 to 0 and the bracket from 1 to 2: the half
  // starts at c / 2 and ends at c.
  t -= 2;
  return c / 2 * (t * t * t + 2) + s;
}

float Easing::EaseInQuart(float s, float e, float t) { return (e - s) * t * t * t * t + s; }
float Easing::EaseOutQuart(float s, float e, float t) {
  t -= 1;
  // An even power loses the sign of t - 1, hence the negated form, unlike cubic and quint. At t =
  // 0.5 it gives -(0.0625 - 1) = 0.9375 of the change.
  return -(e - s) * (t * t * t * t - 1) + s;
}
float Easing::EaseInOutQuart(float s, float e, float t) {
  float c = e - s;
  t *= 2;
  if (t < 1) return c / 2 * t * t * t * t + s;
  t -= 2;
  return -c / 2 * (t * t * t * t - 2) + s;
}

float Easing::EaseInQuint(float s, float e, float t) { return (e - s) * t * t * t * t * t + s; }
float Easing::EaseOutQuint(float s, float e, float t) {
  t -= 1;
  return (e - s) * (t * t * t * t * t + 1) + s;
}
float Easing::EaseInOutQuint(float s, float e, float t) {
  float c = e - s;
  t *= 2;
  if (t < 1) return c / 2 * t * t * t * t * t + s;
  t -= 2;
  return c / 2 * (t * t * t * t * t + 2) + s;
}

float Easing::EaseInSine(float s, float e, float t) {
  float c = e - s;
  return -c * std::cos(t * (kPi / 2)) + c + s;
}
float Easing::EaseOutSine(float s, float e, float t) { return (e - s) * std::sin(t * (kPi / 2)) + s; }
float Easing::EaseInOutSine(float s, float e, float t) { return -(e - s) / 2 * (std::cos(kPi * t) - 1) + s; }

// At t = 0 the power is 2^-10, so the curve starts 1/1024 of the change away from s: from 0 to 100
// it begins near 0.098. EaseOutExpo misses e by the same share at t = 1.
float Easing::EaseInExpo(float s, float e, float t) { return (e - s) * std::pow(2.0f, 10 * (t - 1)) + s; }
float Easing::EaseOutExpo(float s, float e, float t) { return (e - s) * (-std::pow(2.0f, -10 * t) + 1) + s; }
float Easing::EaseInOutExpo(float s, float e, float t) {
  float c = e - s;
  t *= 2;
  if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1)) + s;
  t -= 1;
  // At the end t is 1 and the bracket is 2 - 1/1024, which leaves the result 1/2048 of the change
  // short of e.
  return c / 2 * (-std::pow(2.0f, -10 * t) + 2) + s;
}

// A quarter circle: t = 0.6 gives a root of 0.8 and so 0.2 of the change. Beyond t = 1 the root's
// argument is negative and the result NaN.
float Easing::EaseInCirc(float s, float e, float t) { return -(e - s) * (std::sqrt(1 - t * t) - 1) + s; }
float Easing::EaseOutCirc(float s, float e, float t) {
  t -= 1;
  return (e - s) * std::sqrt(1 - t * t) + s;
}
float Easing::EaseInOutCirc(float s, float e, float t) {
  float c = e - s;
  t *= 2;
  if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + s;
  t -= 2;
  return c / 2 * (std::sqrt(1 - t * t) + 1) + s;
}

// Four parabolas of the same steepness, 7.5625 being 2.75 squared. The first reaches e at t =
// 1/2.75. Each later one is centred by the subtraction and lifted so that both its edges touch e:
// the second has half-width 0.5/2.75, which adds 0.25 to its 0.75.
float Easing::EaseOutBounce(float s, float e, float t) {
  float c = e - s;
  if (t < 1 / 2.75f) return c * (7.5625f * t * t) + s;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return c * (7.5625f * t * t + 0.75f) + s;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return c * (7.5625f * t * t + 0.9375f) + s;
  }
  t -= 2.625f / 2.75f;
  return c * (7.5625f * t * t + 0.984375f) + s;
}
float Easing::EaseInBounce(float s, float e, float t) {
  float c = e - s;
  // The out curve run backwards and upside down. It is computed from 0, so s is added just once.
  return c - EaseOutBounce(0, c, 1 - t) + s;
}
float Easing::EaseInOutBounce(float s, float e, float t) {
  float c = e - s;
  // Both halves are computed from 0 for the same reason: passing s in would halve it as well.
  if (t < 0.5f) return EaseInBounce(0, c, t * 2) * 0.5f + s;
  return EaseOutBounce(0, c, t * 2 - 1) * 0.5f + c * 0.5f + s;
}

// The bracket is negative until t is about 0.63, so the curve first backs away from s, by about
// 10% of the change near t = 0.42.
float Easing::EaseInBack(float s, float e, float t) {
  return (e - s) * t * t * ((kBackOvershoot + 1) * t - kBackOvershoot) + s;
}
float Easing::EaseOutBack(float s, float e, float t) {
  t -= 1;
  return (e - s) * (t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1) + s;
}
float Easing::EaseInOutBack(float s, float e, float t) {
  // Each half is scaled by c / 2, which would halve the overshoot too; the larger factor keeps it
  // near 10% of the whole change.
  constexpr float k = kBackOvershoot * 1.525f;
  float c = e - s;
  t *= 2;
  if (t < 1) return c / 2 * (t * t * ((k + 1) * t - k)) + s;
  t -= 2;
  return c / 2 * (t * t * ((k + 1) * t + k) + 2) + s;
}

float Easing::Punch(float amplitude, float t) {
  // The formula leaves a small remainder at t = 1, so a shaken value would not return exactly to
  // rest. One swing takes 0.3 of t; at t = 0.075 the sine is 1 and the result about 0.59 of the
  // amplitude.
  if (t == 0 || t == 1) return 0;
  return amplitude * std::pow(2.0f, -10 * t) * std::sin(t * (2 * kPi) / kElasticPeriod);
}

float Easing::EaseInElastic(float s, float e, float t) {
  float c = e - s;
  if (t == 0) return s;
  if (t == 1) return s + c;
  t -= 1;
  return -(c * std::pow(2.0f, 10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod)) + s;
}
float Easing::EaseOutElastic(float s, float e, float t) {
  float c = e - s;
  if (t == 0) return s;
  // Without this the curve would end about 1/2048 of the change beyond e, because the wave has not
  // fully died out.
  if (t == 1) return s + c;
  return c * std::pow(2.0f, -10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod) + c + s;
}
float Easing::EaseInOutElastic(float s, float e, float t) {
  float c = e - s;
  if (t == 0) return s;
  if (t == 1) return s + c;
  t *= 2;
  // Runs from -1 to 1 with the middle at 0. There the wave is -1, and both branches give s + c /
  // 2, so the halves join without a jump.
  float u = t - 1;
  float wave = std::sin((u - kElasticPhase) * (2 * kPi) / kElasticPeriod);
  if (t < 1) return -0.5f * (c * std::pow(2.0f, 10 * u) * wave) + s;
  return c * std::pow(2.0f, -10 * u) * wave * 0.5f + c + s;
}

}  // namespace foundation
