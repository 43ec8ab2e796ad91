#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "ui_graphics/curves/bezier_spline.h"
#include "ui_graphics/curves/catenary_curve.h"
#include "ui_graphics/curves/ellipse_path.h"

using engine::Vector2;
using ui_graphics::BezierSpline;
using ui_graphics::CatenaryCurve;
using ui_graphics::EllipsePath;

namespace {

BezierSpline Spline(std::vector<Vector2> controlPoints) {
  BezierSpline spline;
  spline.SetControlPoints(controlPoints);
  return spline;
}

float PathLength(const std::vector<Vector2>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Vector2::Distance(points[i - 1], points[i]);
  return length;
}

TEST(BezierSplineTest, PointsFollowTheCubicAndACurvePastTheControlPointsThrows) {
  const BezierSpline spline = Spline({{0, 0}, {0, 3}, {3, 3}, {3, 0}, {3, -3}, {6, -3}, {6, 0}});
  EXPECT_EQ(spline.curveCount(), 2);
  EXPECT_TRUE(spline.CalculateBezierPoint(0, 0).Equals({0, 0}));
  EXPECT_TRUE(spline.CalculateBezierPoint(0, 1).Equals({3, 0}));
  EXPECT_TRUE(spline.CalculateBezierPoint(1, 1).Equals({6, 0}));
  // Halfway: (p0 + 3 p1 + 3 p2 + p3) / 8.
  EXPECT_EQ(spline.CalculateBezierPoint(0, 0.5f), Vector2(1.5f, 2.25f));
  EXPECT_EQ(spline.CalculateBezierPoint(1, 0.5f), Vector2(4.5f, -2.25f));
  EXPECT_THROW(spline.CalculateBezierPoint(2, 0.5f), engine::IndexOutOfRangeError);
  EXPECT_THROW(spline.CalculateBezierPoint(-1, 0.5f), engine::IndexOutOfRangeError);
}

TEST(BezierSplineTest, AdaptiveSamplingHalvesOnlyWhereTheCurveBends) {
  // A straight curve is halved once, at t = 0.5, and every span after that is straight.
  const std::vector<Vector2> straight = Spline({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).SampleAdaptive();
  ASSERT_EQ(straight.size(), 3u);
  EXPECT_EQ(straight[0], Vector2(0, 0));
  EXPECT_EQ(straight[1], Vector2(1.5f, 0));
  EXPECT_EQ(straight[2], Vector2(3, 0));

  // A bend gets more points, in order along t, and two curves share their joining point once.
  const BezierSpline arches = Spline({{0, 0}, {0, 3}, {3, 3}, {3, 0}, {3, -3}, {6, -3}, {6, 0}});
  const std::vector<Vector2> points = arches.SampleAdaptive();
  const std::vector<Vector2> first = arches.SubdivideCurve(0);
  EXPECT_GT(first.size(), 5u);
  EXPECT_EQ(points.size(), first.size() + arches.SubdivideCurve(1).size() - 1);
  for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].x, points[i - 1].x - 1e-4f) << i;
  EXPECT_EQ(std::count_if(points.begin(), points.end(), [](Vector2 p) { return p.Equals({3, 0}); }), 1);
}

TEST(BezierSplineTest, AClosedLoopStillShowsItsLoop) {
  // Both ends at the origin: the whole curve's ends coincide, yet the loop up to y = 2.25 is sampled.
  const std::vector<Vector2> loop = Spline({{0, 0}, {-3, 3}, {3, 3}, {0, 0}}).SampleAdaptive();
  ASSERT_GT(loop.size(), 8u);
  EXPECT_EQ(loop.front(), Vector2(0, 0));
  EXPECT_EQ(loop.back(), Vector2(0, 0));
  float top = 0;
  for (Vector2 p : loop) top = std::max(top, p.y);
  EXPECT_NEAR(top, 2.25f, 0.01f);
  EXPECT_GT(PathLength(loop), 5.0f);

  // A curve whose every control point is the same place gives its three points and stops.
  EXPECT_EQ(Spline({{1, 1}, {1, 1}, {1, 1}, {1, 1}}).SampleAdaptive().size(), 3u);
  // Without a distance limit such a curve still ends.
  BezierSpline still = Spline({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
  still.minimumSqrDistance = 0;
  EXPECT_LE(still.SampleAdaptive().size(), 65537u);
}

TEST(BezierSplineTest, UniformSamplingGivesAFixedCountACurveFromEitherWalk) {
  const BezierSpline one = Spline({{0, 0}, {1, 2}, {2, 2}, {3, 0}});
  const std::vector<Vector2> samples = one.SampleUniform();
  ASSERT_EQ(samples.size(), 11u);
  EXPECT_TRUE(samples.front().Equals({0, 0}));
  EXPECT_EQ(samples[5], one.CalculateBezierPoint(0, 0.5f));

  // Two curves and a trailing point that completes none: 21 points, the same by both walks.
  BezierSpline two = Spline({{0, 0}, {1, 2}, {2, 2}, {3, 0}, {4, -2}, {5, -2}, {6, 0}, {9, 9}});
  EXPECT_EQ(two.curveCount(), 2);
  const std::vector<Vector2> uniform = two.SampleUniform();
  const std::vector<Vector2> direct = two.SampleUniformDirect();
  ASSERT_EQ(uniform.size(), 21u);
  ASSERT_EQ(direct.size(), 21u);
  for (size_t i = 0; i < uniform.size(); ++i) EXPECT_TRUE(uniform[i].Equals(direct[i])) << i;
  EXPECT_TRUE(uniform.back().Equals({6, 0}));

  // A segment count below 1 samples nothing.
  for (int segments : {0, -3}) {
    two.segmentsPerCurve = segments;
    EXPECT_TRUE(two.SampleUniform().empty()) << segments;
    EXPECT_TRUE(two.SampleUniformDirect().empty()) << segments;
  }
}

TEST(BezierSplineTest, FewerThanFourControlPointsSampleNothing) {
  for (size_t count = 0; count < 4; ++count) {
    const BezierSpline spline = Spline(std::vector<Vector2>(count, Vector2(1, 2)));
    EXPECT_EQ(spline.curveCount(), 0) << count;
    EXPECT_TRUE(spline.SampleAdaptive().empty()) << count;
    EXPECT_TRUE(spline.SampleUniform().empty()) << count;
    EXPECT_TRUE(spline.SampleUniformDirect().empty()) << count;
  }
}

TEST(BezierSplineTest, BuildingFromPointsPassesThroughThemWithSmoothHandles) {
  BezierSpline spline;
  const std::vector<Vector2> through{{0, 0}, {4, 4}, {8, 0}};
  spline.BuildFromPoints(through, 0.25f);
  const auto& c = spline.GetControlPoints();
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(spline.curveCount(), 2);
  EXPECT_TRUE(c[0].Equals({0, 0}));
  EXPECT_EQ(c[1], Vector2(1, 1));  // a quarter of the way to the next point
  EXPECT_TRUE(c[3].Equals({4, 4}));
  // Around the middle point the handles lie along the line from its neighbours, a quarter of each span long.
  const float reach = 0.25f * std::sqrt(32.0f);
  EXPECT_EQ(c[2], Vector2(4 - reach, 4));
  EXPECT_EQ(c[4], Vector2(4 + reach, 4));
  EXPECT_EQ(c[5], Vector2(7, 1));
  EXPECT_TRUE(c[6].Equals({8, 0}));
  const std::vector<Vector2> path = spline.SampleUniform();
  EXPECT_TRUE(path[10].Equals({4, 4}));

  // Fewer than two points leave no curves, also after an earlier build.
  for (std::vector<Vector2> few : {std::vector<Vector2>{}, std::vector<Vector2>{{1, 1}}}) {
    spline.BuildFromPoints(through, 0.25f);
    spline.BuildFromPoints(few, 0.25f);
    EXPECT_TRUE(spline.GetControlPoints().empty());
    EXPECT_EQ(spline.curveCount(), 0);
    EXPECT_TRUE(spline.SampleAdaptive().empty());
  }
}

TEST(BezierSplineTest, BuildingFromSamplesThinsATrailAndRunsItBackwards) {
  // A dense trail along x from 0 to 10, a point every 0.1; points are kept about 1 apart.
  std::vector<Vector2> trail;
  for (int i = 0; i <= 100; ++i) trail.emplace_back(i * 0.1f, 0);
  BezierSpline spline;
  spline.BuildFromSamples(trail, 0.001f, 1.0f, 0.3f);
  const auto& c = spline.GetControlPoints();
  ASSERT_GE(spline.curveCount(), 4);
  EXPECT_LE(spline.curveCount(), 11);
  EXPECT_TRUE(c.front().Equals({10, 0}));  // from the last source point ...
  EXPECT_TRUE(c.back().Equals({0, 0}));    // ... back to the first
  for (Vector2 p : spline.SampleAdaptive()) EXPECT_NEAR(p.y, 0, 1e-5f);

  // Too few points change nothing; a trail too short to keep anything is a straight run.
  spline.BuildFromSamples(std::vector<Vector2>{{5, 5}}, 0.001f, 1.0f, 0.3f);
  EXPECT_TRUE(spline.GetControlPoints().front().Equals({10, 0}));
  spline.BuildFromSamples(std::vector<Vector2>{{0, 0}, {0.1f, 0}, {0.2f, 0}}, 0.001f, 1.0f, 0.3f);
  EXPECT_EQ(spline.curveCount(), 1);
  EXPECT_TRUE(spline.GetControlPoints().front().Equals({0.2f, 0}));
  EXPECT_TRUE(spline.GetControlPoints().back().Equals({0, 0}));
}

TEST(CatenaryCurveTest, ARopeSagsBetweenItsEndsAndIsAsLongAsAsked) {
  CatenaryCurve rope;
  rope.SetStart({0, 0});
  rope.SetEnd({2, 0});
  rope.SetSlack(1);  // a rope of 3 between points 2 apart
  const std::vector<Vector2>& points = rope.GetPoints();
  ASSERT_EQ(points.size(), 20u);
  EXPECT_FALSE(rope.regenerate());
  EXPECT_NEAR(points.front().y, 0, 1e-3f);
  EXPECT_NEAR(points.back().y, 0, 1e-3f);
  EXPECT_FLOAT_EQ(points.front().x, 0);
  EXPECT_FLOAT_EQ(points.back().x, 2);
  EXPECT_NEAR(PathLength(points), 3, 0.03f);
  float lowest = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    lowest = std::min(lowest, points[i].y);
    EXPECT_NEAR(points[i].y, points[points.size() - 1 - i].y, 1e-3f) << i;  // symmetric
  }
  EXPECT_LT(lowest, -0.8f);

  // Uneven ends: the rope still meets both and keeps its length.
  rope.SetEnd({3, 2});
  rope.SetPointCount(60);
  const std::vector<Vector2>& slanted = rope.GetPoints();
  ASSERT_EQ(slanted.size(), 60u);
  EXPECT_NEAR(slanted.front().y, 0, 2e-3f);
  EXPECT_NEAR(slanted.back().y, 2, 2e-3f);
  EXPECT_NEAR(PathLength(slanted), std::sqrt(13.0f) + 1, 0.02f);
}

TEST(CatenaryCurveTest, PointsAreKeptUntilAnInputReallyChanges) {
  CatenaryCurve rope;
  const std::vector<Vector2>* first = &rope.GetPoints();
  EXPECT_EQ(&rope.GetPoints(), first);
  rope.SetStart(rope.start());
  rope.SetSlack(rope.slack());
  rope.SetPointCount(rope.pointCount());
  EXPECT_FALSE(rope.regenerate());
  const float before = rope.GetPoints()[10].y;
  rope.SetSlack(2);
  EXPECT_TRUE(rope.regenerate());
  EXPECT_LT(rope.GetPoints()[10].y, before);

  // Slack and point count are clamped: -1 is 0 and 0 is 2.
  rope.SetSlack(-1);
  EXPECT_EQ(rope.slack(), 0);
  rope.SetPointCount(0);
  EXPECT_EQ(rope.pointCount(), 2);
  EXPECT_EQ(rope.GetPoints().size(), 2u);

  // A copy takes the other's points, generating them first.
  CatenaryCurve other;
  other.SetEnd({4, 1});
  const CatenaryCurve copy(other);
  EXPECT_FALSE(other.regenerate());
  EXPECT_FALSE(copy.regenerate());
  EXPECT_EQ(copy.GetPoints(), other.GetPoints());
  EXPECT_TRUE(copy.end().Equals({4, 1}));
}

TEST(CatenaryCurveTest, EndsOneAboveTheOtherGiveTheEmptyPoints) {
  CatenaryCurve rope(std::vector<Vector2>{{1, 1}, {1, 5}});
  EXPECT_TRUE(rope.start().Equals({1, 1}));
  EXPECT_TRUE(rope.end().Equals({1, 5}));
  const std::vector<Vector2>& points = rope.GetPoints();
  EXPECT_EQ(&points, &CatenaryCurve::emptyPoints());
  ASSERT_EQ(points.size(), 2u);
  EXPECT_TRUE(points[0].Equals({0, 0}) && points[1].Equals({0, 0}));
  EXPECT_TRUE(rope.regenerate());

  EXPECT_THROW(CatenaryCurve(std::vector<Vector2>{{1, 1}}), engine::IndexOutOfRangeError);
}

TEST(CatenaryCurveTest, TheMidPointIsTheMiddleOfThePointsForEveryCount) {
  // Level ends: the middle lies at x = 1 for odd and even counts alike.
  for (int count : {2, 3, 4, 5, 20, 21}) {
    CatenaryCurve rope;
    rope.SetStart({0, 0});
    rope.SetEnd({2, 0});
    rope.SetPointCount(count);
    const std::vector<Vector2>& points = rope.GetPoints();
    const Vector2 mid = rope.MidPoint();
    EXPECT_NEAR(mid.x, 1, 1e-5f) << count;
    if (count % 2 == 1) {
      EXPECT_TRUE(mid.Equals(points[static_cast<size_t>(count / 2)])) << count;
    }
    if (count > 2) {
      EXPECT_LT(mid.y, 0) << count;
    }
  }
  // Before any generation it reads the kept points, which are too few here.
  CatenaryCurve fresh;
  EXPECT_TRUE(fresh.MidPoint().Equals({0, 0}));
}

TEST(EllipsePathTest, StepsGoClockwiseFromTheTop) {
  const EllipsePath ellipse(2.0f, 1.0f, 4);
  EXPECT_TRUE(ellipse.Evaluate(0).Equals({0, 1}));
  EXPECT_EQ(ellipse.Evaluate(1), Vector2(2, 0));
  EXPECT_EQ(ellipse.Evaluate(2), Vector2(0, -1));
  Vector2 out;
  ellipse.Evaluate(3, out);
  EXPECT_EQ(out, Vector2(-2, 0));
  EXPECT_EQ(EllipsePath(2.0f, 1.0f).steps, 10);  // two floats: the radii
  EXPECT_EQ(EllipsePath(2, 1).steps, 1);         // a float and an int: a radius and a step count
  EXPECT_EQ(EllipsePath(3.0f).steps, 1);
  EXPECT_EQ(EllipsePath(3.0f).Evaluate(0.5f), Vector2(0, -3));
  EXPECT_EQ(EllipsePath(3.0f, 8).yRadius, 3);
}

}  // namespace
