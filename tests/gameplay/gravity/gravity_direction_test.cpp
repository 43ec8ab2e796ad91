// Direction codes turned into vectors, rotations and other codes, inside and outside 0..3.
#include "gameplay/gravity/gravity_direction.h"

#include <gtest/gtest.h>

using engine::Vector2;
using gameplay::GravityDirection;

TEST(GravityDirectionTest, TheFourCodesAndTheirRelations) {
  struct Row {
    int code;
    Vector2 unit;
    float rotationZ, eulerZ;
    int opposite, perpendicular;
  };
  const Row rows[] = {
      {0, {0, -1}, 0, 180, 2, 1}, {1, {1, 0}, 90, 270, 3, 0}, {2, {0, 1}, 180, 0, 0, 1}, {3, {-1, 0}, 270, 90, 1, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_TRUE(GravityDirection::ToVector2(r.code).Equals(r.unit));
    EXPECT_EQ(GravityDirection::ToRotation(r.code).z, r.rotationZ);
    EXPECT_EQ(GravityDirection::ToEuler(r.code).z, r.eulerZ);
    // A body turned by ToEuler(d) has its up along d: the same rotation as ToRotation of the opposite.
    EXPECT_EQ(GravityDirection::ToEuler(r.code).z, GravityDirection::ToRotation(r.opposite).z);
    EXPECT_EQ(GravityDirection::Opposite(r.code), r.opposite);
    EXPECT_EQ(GravityDirection::Perpendicular(r.code), r.perpendicular);
    EXPECT_EQ(GravityDirection::DirectionIndex(r.unit), r.code);
    EXPECT_EQ(GravityDirection::FromAngle(static_cast<int>(r.rotationZ), true), r.code);
    EXPECT_EQ(GravityDirection::FromAngle(static_cast<int>(r.rotationZ)), r.opposite);
  }
}

TEST(GravityDirectionTest, CodesOutsideTheRangeHaveDefinedResults) {
  EXPECT_EQ(GravityDirection::Opposite(4), 0);
  EXPECT_EQ(GravityDirection::Opposite(-1), 0);
  EXPECT_EQ(GravityDirection::Perpendicular(9), 0);
  EXPECT_TRUE(GravityDirection::ToVector2(4).Equals(Vector2(0, 0)));
  EXPECT_EQ(GravityDirection::ToRotation(4).z, 360);
  EXPECT_EQ(GravityDirection::ToRotation(-1).z, -90);
  EXPECT_EQ(GravityDirection::ToEuler(7).z, 0);
  EXPECT_EQ(GravityDirection::FromAngle(89, true), 0);
  EXPECT_EQ(GravityDirection::FromAngle(89, false), 0);
  // Anything that is not up, right or down reads as left.
  EXPECT_EQ(GravityDirection::DirectionIndex({0.7f, 0.7f}), 3);
}

TEST(GravityDirectionTest, Round4RoundsHalvesToTheEvenHundredth) {
  engine::Color c = GravityDirection::Round4(0.125f, 0.375f, 0.5f, 1);
  EXPECT_FLOAT_EQ(c.r, 0.12f);
  EXPECT_FLOAT_EQ(c.g, 0.38f);
  EXPECT_FLOAT_EQ(c.b, 0.5f);
  EXPECT_FLOAT_EQ(c.a, 1);
}
