/*
 * Implements the vector functions too long for the header, together with the text forms of the
 * vectors and of Rect. The clamped Lerp functions limit t to 0..1, and the Vector2 and Vector3
 * ones then hand over to LerpUnclamped. Functions that divide by a length first test for a tiny or
 * zero one, so degenerate input gives a defined result instead of NaN. SmoothDamp keeps its state
 * in the caller's velocity, which has to be passed back in on the next call.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/core/rect.h"
#include "engine/core/time.h"
#include "engine/core/vector.h"

namespace engine {

namespace {
// One decimal without the locale, and never "-0.0".
std::string OneDecimal(float v) {
  // A small negative such as -0.04 rounds to "-0.0", which the next line turns into "0.0"; -0.06
  // stays "-0.1".
  std::string s = fmt::format("{:.1f}", v);
  if (s == "-0.0") s = "0.0";
  return s;
}
}  // namespace

Vector2 Vector2::normalized() const {
  float m = magnitude();
  // A vector no longer than 1e-5 becomes zero, since dividing by so small a length would blow up
  // rounding noise.
  return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
}
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  Vector2 d = target - current;
  float dist = d.magnitude();
  // Returning the target itself prevents overshoot and lands on it exactly. The zero test matters
  // for a negative maxDelta, where equal points would otherwise divide 0 by 0. From (0, 0) to (3,
  // 4) with maxDelta 2 the result is (1.2, 1.6).
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}
float Vector2::Angle(Vector2 from, Vector2 to) {
  float denom = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
  // NaN, hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // Each axis is smoothed alone with its own part of velocity, so maxSpeed is applied per axis and
  // not to the length of the movement.
  return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
          Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime)};
}
std::string Vector2::ToString() const { return "(" + OneDecimal(x) + ", " + OneDecimal(y) + ")"; }
std::string Vector2Int::ToString() const { return fmt::format("({}, {})", x, y); }

Vector3 Vector3::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
}
float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 d = target - current;
  float dist = d.magnitude();
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}
float Vector3::Angle(Vector3 from, Vector3 to) {
  float denom = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  float la = a.magnitude(), lb = b.magnitude();
  // A near-zero vector has no direction to turn from or to, so the blend falls back to a straight
  // line.
  if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 na = a / la, nb = b / lb;
  float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // Removing from nb its part along na leaves the direction at right angles to na in the plane of
  // the turn. For parallel inputs this is zero, and dir stays na.
  Vector3 rel = (nb - na * dot).normalized();
  Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
  // Direction and length are blended separately. From (1, 0, 0) to (0, 2, 0) at t 0.5 the turn is
  // 45 degrees and the length 1.5, giving about (1.06, 1.06, 0).
  return dir * Mathf::LerpUnclamped(la, lb, t);
}
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
          Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
          Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
}
std::string Vector3::ToString() const {
  return "(" + OneDecimal(x) + ", " + OneDecimal(y) + ", " + OneDecimal(z) + ")";
}
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}
std::string Vector4::ToString() const {
  return "(" + OneDecimal(x) + ", " + OneDecimal(y) + ", " + OneDecimal(z) + ", " + OneDecimal(w) + ")";
}

std::string Rect::ToString() const {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime) {
  // Takes the time step from the engine clock and sets no speed limit, so it suits one call per
  // frame for each velocity variable.
  return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, Time::deltaTime());
}

}  // namespace engine
