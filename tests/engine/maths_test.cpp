/*
 * Pins down the number rules of the engine's scalars, vectors, colours, quaternions and matrices
 * with small literal inputs. The tests share no state. Where a result has one right value they
 * compare exactly, so a change in rounding shows up; where float error is expected they allow a
 * small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"

using namespace engine;

TEST(Maths, VectorEqualityIsApproximateAndEqualsIsExact) {
  Vector3 a(1, 2, 3);
  Vector3 b(1 + 5e-6f, 2, 3);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a.Equals(b));
  // An offset of 5e-6 still counts as equal and one of 1e-4 does not, so the tolerance of == lies
  // between them.
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.0001f, 2, 3));
  EXPECT_TRUE(Vector2().normalized().Equals(Vector2()));
}

TEST(Maths, ScalarRules) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  // At most one bound is applied; applying both in turn would give 5 and 0 the same result.
  EXPECT_EQ(Mathf::Clamp(5.0f, 3.0f, 1.0f), 1.0f);  // min > max
  EXPECT_EQ(Mathf::Clamp(0.0f, 3.0f, 1.0f), 3.0f);
  EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_EQ(Vector3::Lerp(Vector3(), Vector3(1, 1, 1), -1).x, 0);
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::CeilToInt(Mathf::NegativeInfinity), std::numeric_limits<int>::min());
}

TEST(Maths, ColourToBytesClampsAndTruncates) {
  // Scaled by 255, 0.999 is 254.7 and 0.5 is 127.5; rounding would give 255 and 128.
  Color32 c = Color(0.999f, 1.5f, -0.2f, 0.5f);
  EXPECT_EQ(c.r, 254);
  EXPECT_EQ(c.g, 255);
  EXPECT_EQ(c.b, 0);
  EXPECT_EQ(c.a, 127);
}

TEST(Maths, VectorTextHasOneDecimalAndNoNegativeZero) {
  EXPECT_EQ(Vector3(1, -2.5f, 0).ToString(), "(1.0, -2.5, 0.0)");
  EXPECT_EQ(Vector3(-0.0f, -0.01f, 3).ToString(), "(0.0, 0.0, 3.0)");
  EXPECT_EQ(Vector2(-4, 7).ToString(), "(-4.0, 7.0)");
}

TEST(Maths, QuarterTurnsReadBackExactly) {
  for (float z : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f, 450.0f}) {
    Vector3 e = Quaternion::Euler(0, 0, z).eulerAngles();
    // Brings the angle into 0 to 360: -90 gives 270 and 450 gives 90.
    float expected = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    EXPECT_EQ(e.z, expected) << z;
    EXPECT_EQ(e.x, 0.0f);
  }
  // Composed quarter turns stay exact too.
  Quaternion q = Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 0, 90);
  EXPECT_EQ(q.eulerAngles().z, 270.0f);
  Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0);
  EXPECT_NEAR(r.y, 1.0f, 1e-6f);
  EXPECT_NEAR(Quaternion::Euler(0, 0, 37.5f).eulerAngles().z, 37.5f, 1e-4f);
}

TEST(Maths, MatrixInverseRoundTrips) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Vector3 p(0.5f, -1, 2);
  Vector3 back = m.inverse().MultiplyPoint(m.MultiplyPoint(p));
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);
  EXPECT_NEAR(back.z, p.z, 1e-4f);
}
