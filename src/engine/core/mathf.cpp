/*
 * Implements the stateful spring behind SmoothDamp; the short overload supplies the frame's delta
 * time and no speed limit.
 */
#include "engine/core/mathf.h"

#include "engine/core/time.h"

namespace engine {

namespace Mathf {
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Polynomial approximation of exp(-x), the decay over this step.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // Shifts the working target to match the clamped distance; `original` keeps the real one.
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float result = target + (change + temp) * e;
  // On overshoot, lands exactly on the target with zero velocity. The deltaTime test avoids 0/0.
  if ((original - current > 0.0f) == (result > original)) {
    result = original;
    velocity = deltaTime > 0 ? (result - original) / deltaTime : 0.0f;
  }
  return result;
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime) {
  return SmoothDamp(current, target, velocity, smoothTime, Infinity, Time::deltaTime());
}
}  // namespace Mathf

}  // namespace engine
