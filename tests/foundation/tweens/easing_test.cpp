// Easing curves at their ends and at chosen points, against the formulas written out by hand.
#include "foundation/tweens/easing.h"

#include <gtest/gtest.h>

#include <cmath>

using foundation::EaseFunction;
using foundation::Easing;

namespace {
constexpr float kPi = 3.14159265358979f;
}

TEST(EasingTest, CurvesStartAndEndWhereTheyShould) {
  struct Curve {
    const char* name;
    EaseFunction f;
    float atOne;  // expected f(2, 6, 1): 6, except the exponential out curve
    float atZero;
  };
  // The exponential term is 2 to the power -10, or 1/1024, at the far end, so those curves miss
  // their ends slightly. Over the distance 4, the in curve starts at 2 + 4/1024, about 2.0039, and
  // the out curve stops at about 5.9961. Each half of the in-out curve covers a distance of 2, so
  // it misses by 2/1024.
  const Curve curves[] = {
      {"Linear", &Easing::Linear, 6, 2},
      {"InQuad", &Easing::EaseInQuad, 6, 2},
      {"OutQuad", &Easing::EaseOutQuad, 6, 2},
      {"InOutQuad", &Easing::EaseInOutQuad, 6, 2},
      {"InCubic", &Easing::EaseInCubic, 6, 2},
      {"OutCubic", &Easing::EaseOutCubic, 6, 2},
      {"InOutCubic", &Easing::EaseInOutCubic, 6, 2},
      {"InQuart", &Easing::EaseInQuart, 6, 2},
      {"OutQuart", &Easing::EaseOutQuart, 6, 2},
      {"InOutQuart", &Easing::EaseInOutQuart, 6, 2},
      {"InQuint", &Easing::EaseInQuint, 6, 2},
      {"OutQuint", &Easing::EaseOutQuint, 6, 2},
      {"InOutQuint", &Easing::EaseInOutQuint, 6, 2},
      {"InSine", &Easing::EaseInSine, 6, 2},
      {"OutSine", &Easing::EaseOutSine, 6, 2},
      {"InOutSine", &Easing::EaseInOutSine, 6, 2},
      // No special cases at the ends of the exponential curves.
      {"InExpo", &Easing::EaseInExpo, 6, 2 + 4.0f / 1024},
      {"OutExpo", &Easing::EaseOutExpo, 2 + 4 * 1023.0f / 1024, 2},
      {"InOutExpo", &Easing::EaseInOutExpo, 2 + 2 * (2 - 1.0f / 1024), 2 + 2.0f / 1024},
      {"InCirc", &Easing::EaseInCirc, 6, 2},
      {"OutCirc", &Easing::EaseOutCirc, 6, 2},
      {"InOutCirc", &Easing::EaseInOutCirc, 6, 2},
      {"InBounce", &Easing::EaseInBounce, 6, 2},
      {"OutBounce", &Easing::EaseOutBounce, 6, 2},
      {"InOutBounce", &Easing::EaseInOutBounce, 6, 2},
      {"InBack", &Easing::EaseInBack, 6, 2},
      {"OutBack", &Easing::EaseOutBack, 6, 2},
      {"InOutBack", &Easing::EaseInOutBack, 6, 2},
      {"InElastic", &Easing::EaseInElastic, 6, 2},
      {"OutElastic", &Easing::EaseOutElastic, 6, 2},
      {"InOutElastic", &Easing::EaseInOutElastic, 6, 2},
      {"Spring", &Easing::Spring, 6, 2},
  };
  for (const Curve& c : curves) {
    // The tolerance is far below the smallest exponential gap, 2/1024 or about 0.002, so a curve
    // that snapped to its exact end would fail here.
    EXPECT_NEAR(c.f(2, 6, 0), c.atZero, 1e-5f) << c.name;
    EXPECT_NEAR(c.f(2, 6, 1), c.atOne, 1e-5f) << c.name;
  }
}

TEST(EasingTest, InnerPointsFollowTheirFormulas) {
  const float s = 1;
  // This is the distance from start to end, 4 - 1. The curves take the end value itself, so
  // passing 3 in its place would shift every result.
  const float c = 3;  // end 4
  auto at = [](EaseFunction f, float t) { return f(1, 4, t); };
  const float k = 1.70158f;
  // The in-out back curve scales the overshoot by 1.525, to about 2.595, while the plain in and
  // out curves use k as it is.
  const float k2 = k * 1.525f;
  struct Point {
    const char* name;
    float got;
    float want;
  };
  // In-out curves are sampled inside a half, where the time is rescaled. For the quadratic at 0.75
  // a rescaled remainder of 0.5 is left, giving 1 + 3 * (1 - 0.5 * 0.25) = 3.625. For the elastic
  // curve, 0.4 becomes 0.8 - 1 = -0.2, so its factor is 2 to the power -2. The bounce samples sit
  // on either side of the seams: 0.2 lies below 1/2.75 and 0.95 above 2.5/2.75. Punch takes an
  // amplitude and a time and swings around 0, with no start or end value.
  const Point points[] = {
      {"InQuad", at(&Easing::EaseInQuad, 0.3f), s + c * 0.09f},
      {"OutQuad", at(&Easing::EaseOutQuad, 0.3f), s + c * (1 - 0.49f)},
      {"InOutQuad", at(&Easing::EaseInOutQuad, 0.75f), s + c * (1 - 0.5f * 0.25f)},
      {"InOutCubic", at(&Easing::EaseInOutCubic, 0.25f), s + c * 4 * 0.015625f},
      {"OutQuart", at(&Easing::EaseOutQuart, 0.5f), s + c * (1 - 0.0625f)},
      {"InOutQuint", at(&Easing::EaseInOutQuint, 0.75f), s + c * (1 - 16 * std::pow(0.25f, 5.0f))},
      {"InSine", at(&Easing::EaseInSine, 0.5f), s + c - c * std::cos(kPi / 4)},
      {"InOutSine", at(&Easing::EaseInOutSine, 0.25f), s - c / 2 * (std::cos(kPi / 4) - 1)},
      {"InExpo", at(&Easing::EaseInExpo, 0.5f), s + c * std::pow(2.0f, -5.0f)},
      {"InOutExpo", at(&Easing::EaseInOutExpo, 0.75f), s + c / 2 * (2 - std::pow(2.0f, -5.0f))},
      {"InOutCirc", at(&Easing::EaseInOutCirc, 0.25f), s - c / 2 * (std::sqrt(0.75f) - 1)},
      {"OutBounce first arc", at(&Easing::EaseOutBounce, 0.2f), s + c * 7.5625f * 0.04f},
      {"OutBounce last arc", at(&Easing::EaseOutBounce, 0.95f),
       s + c * (7.5625f * std::pow(0.95f - 2.625f / 2.75f, 2.0f) + 0.984375f)},
      {"InBack", at(&Easing::EaseInBack, 0.5f), s + c * 0.25f * ((k + 1) * 0.5f - k)},
      {"OutBack", at(&Easing::EaseOutBack, 0.5f), s + c * (0.25f * ((k + 1) * -0.5f + k) + 1)},
      {"InOutBack", at(&Easing::EaseInOutBack, 0.25f), s + c / 2 * 0.25f * ((k2 + 1) * 0.5f - k2)},
      {"InElastic", at(&Easing::EaseInElastic, 0.5f),
       s - c * std::pow(2.0f, -5.0f) * std::sin((-0.5f - 0.075f) * 2 * kPi / 0.3f)},
      {"OutElastic", at(&Easing::EaseOutElastic, 0.25f),
       s + c + c * std::pow(2.0f, -2.5f) * std::sin((0.25f - 0.075f) * 2 * kPi / 0.3f)},
      // The in-out elastic curve keeps the period 0.3.
      {"InOutElastic", at(&Easing::EaseInOutElastic, 0.4f),
       s - 0.5f * c * std::pow(2.0f, -2.0f) * std::sin((-0.2f - 0.075f) * 2 * kPi / 0.3f)},
      {"InOutElastic late", at(&Easing::EaseInOutElastic, 0.6f),
       s + c + 0.5f * c * std::pow(2.0f, -2.0f) * std::sin((0.2f - 0.075f) * 2 * kPi / 0.3f)},
      {"Spring", at(&Easing::Spring, 0.5f),
       s + c * (1 + 1.2f * 0.5f) * (0.5f + std::pow(0.5f, 2.2f) * std::sin(kPi * 0.5f * (0.2f + 2.5f * 0.125f)))},
      {"Spring clamps", at(&Easing::Spring, 1.5f), 4},
      {"Punch", Easing::Punch(2, 0.1f), 2 * std::pow(2.0f, -1.0f) * std::sin(0.1f * 2 * kPi / 0.3f)},
      {"Punch at 0", Easing::Punch(2, 0), 0},
      {"Punch at 1", Easing::Punch(2, 1), 0},
  };
  // The curves were already evaluated while the table was built, so this loop only compares. The
  // name in the message is what identifies a failing row.
  for (const Point& p : points) EXPECT_NEAR(p.got, p.want, 1e-5f) << p.name;
}

TEST(EasingTest, BounceIsContinuousAtItsSeams) {
  // The out bounce is made of four parabolic arcs, and at each of these times both neighbours
  // should reach 1. At the first seam the earlier arc gives 7.5625 * (1/2.75) squared = 1, since
  // 2.75 squared is 7.5625, and the later one gives 0.25 + 0.75 = 1.
  for (float seam : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) {
    // Stepping to the next float below the seam makes the earlier arc answer while staying as
    // close as a float allows, so a real gap cannot be confused with the slope of the curve.
    float before = Easing::EaseOutBounce(0, 1, std::nextafter(seam, 0.0f));
    float after = Easing::EaseOutBounce(0, 1, seam);
    EXPECT_NEAR(before, after, 1e-4f) << seam;
  }
  EXPECT_FLOAT_EQ(Easing::EaseOutBounce(0, 1, 1), 1);
  // The two halves of the in-out curve meet at the middle, where half of the distance must be
  // covered: 0.5 of 1.
  EXPECT_NEAR(Easing::EaseInOutBounce(0, 1, 0.5f), 0.5f, 1e-6f);
}
