#pragma once
// Easing curves: each takes (start, end, t) and gives start at t = 0 and end at t = 1 (the
// overshooting ones go beyond in between). They are the classic easing equations for a duration
// of 1, except that the exponential curves have no special cases at their ends and the in-out
// elastic curve uses the period 0.3 like the other two.
namespace foundation {

using EaseFunction = float (*)(float start, float end, float t);

class Easing {
 public:
  static float Linear(float start, float end, float t);
  static float Spring(float start, float end, float t);
  static float EaseInQuad(float start, float end, float t);
  static float EaseOutQuad(float start, float end, float t);
  static float EaseInOutQuad(float start, float end, float t);
  static float EaseInCubic(float start, float end, float t);
  static float EaseOutCubic(float start, float end, float t);
  static float EaseInOutCubic(float start, float end, float t);
  static float EaseInQuart(float start, float end, float t);
  static float EaseOutQuart(float start, float end, float t);
  static float EaseInOutQuart(float start, float end, float t);
  static float EaseInQuint(float start, float end, float t);
  static float EaseOutQuint(float start, float end, float t);
  static float EaseInOutQuint(float start, float end, float t);
  static float EaseInSine(float start, float end, float t);
  static float EaseOutSine(float start, float end, float t);
  static float EaseInOutSine(float start, float end, float t);
  static float EaseInExpo(float start, float end, float t);
  static float EaseOutExpo(float start, float end, float t);
  static float EaseInOutExpo(float start, float end, float t);
  static float EaseInCirc(float start, float end, float t);
  static float EaseOutCirc(float start, float end, float t);
  static float EaseInOutCirc(float start, float end, float t);
  static float EaseInBounce(float start, float end, float t);
  static float EaseOutBounce(float start, float end, float t);
  static float EaseInOutBounce(float start, float end, float t);
  static float EaseInBack(float start, float end, float t);
  static float EaseOutBack(float start, float end, float t);
  static float EaseInOutBack(float start, float end, float t);
  /// A decaying shake of `amplitude`: 0 at t = 0 and t = 1.
  static float Punch(float amplitude, float t);
  static float EaseInElastic(float start, float end, float t);
  static float EaseOutElastic(float start, float end, float t);
  static float EaseInOutElastic(float start, float end, float t);
};

}  // namespace foundation
