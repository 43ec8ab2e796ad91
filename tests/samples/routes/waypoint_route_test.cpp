// Routes through waypoints, sampled by distance, and the follower that keeps a target ahead on them.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "engine/graphics/gizmos.h"
#include "samples/routes/waypoint_follower.h"
#include "samples/routes/waypoint_route.h"
#include "support/log_guard.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Vector3;

class RouteTest : public fallwise::testing::WorldTest {
 protected:
  void TearDown() override {
    engine::Gizmos::SetShown(false);
    WorldTest::TearDown();
  }
  /// A route through the points, woken once they are in place; a missing point is a destroyed waypoint.
  WaypointRoute& MakeRoute(std::initializer_list<Vector3> points, bool curve = false, int missing = -1) {
    GameObject& object = GameObject::Create("Route");
    object.SetActive(false);
    auto& route = object.AddComponent<WaypointRoute>();
    route.useCurve = curve;
    int index = 0;
    for (const Vector3& p : points) {
      GameObject& waypoint = GameObject::Create("Waypoint " + std::to_string(index));
      waypoint.transform().SetPosition(p);
      waypoint.transform().SetParent(&object.transform());
      route.waypointSet.transforms.emplace_back(&waypoint.transform());
      if (index++ == missing) engine::DestroyImmediate(&waypoint);
    }
    object.SetActive(true);
    return route;
  }
  /// A square of side 10 in the x-z plane: (0, 0, 0), (10, 0, 0), (10, 0, 10), (0, 0, 10).
  WaypointRoute& Square(bool curve = false) {
    return MakeRoute({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, curve);
  }
};

// The square loop: its distances, wrapping of any distance, the closing segment, and the heading.
TEST_F(RouteTest, StraightSegmentsRunRoundTheLoop) {
  WaypointRoute& route = Square();
  ASSERT_EQ(route.loopDistances.size(), 5u);
  const float distances[] = {0, 10, 20, 30, 40};
  for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(route.loopDistances[i], distances[i]);
  EXPECT_TRUE(route.loopPoints[4] == route.loopPoints[0]);
  EXPECT_EQ(route.pointCount, 4);
  EXPECT_EQ(route.LoopLength(), 0);  // filled in by the first query

  struct Case {
    float dist;
    Vector3 expected;
  };
  const Case cases[] = {{5, {5, 0, 0}},  {45, {5, 0, 0}},  {-5, {0, 0, 5}}, {0, {0, 0, 0}},
                        {40, {0, 0, 0}}, {25, {5, 0, 10}}, {-85, {0, 0, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dist);
    EXPECT_TRUE(route.PositionAtDistance(c.dist) == c.expected);
  }
  EXPECT_FLOAT_EQ(route.LoopLength(), 40);
  const WaypointRoute::RouteSample sample = route.SampleRoutePoint(13);
  EXPECT_TRUE(sample.point == Vector3(10, 0, 3));
  EXPECT_TRUE(sample.heading == Vector3(0, 0, 1));
}

// The smooth route passes through every waypoint, where it meets the straight one, and bulges between them.
TEST_F(RouteTest, TheCurveMeetsTheStraightRouteAtEveryWaypoint) {
  WaypointRoute& curved = Square(true);
  WaypointRoute& straight = Square(false);
  for (float dist : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}) {
    SCOPED_TRACE(dist);
    EXPECT_TRUE(curved.PositionAtDistance(dist) == straight.PositionAtDistance(dist));
  }
  // Halfway along the first side, the curve bows out of the square: 0.5 × (2·p1 + (p2 - p0)/2 ...) gives z -1.25.
  EXPECT_TRUE(curved.PositionAtDistance(5) == Vector3(5, 0, -1.25f));
  EXPECT_TRUE(WaypointRoute::CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.25f) == Vector3(1.25f, 0, 0));
}

// A route of no length gives its first waypoint wherever it is asked; a missing waypoint keeps the origin and adds
// no length; fewer than two waypoints cache nothing and a query is a null-reference error.
TEST_F(RouteTest, DegenerateRoutes) {
  for (bool curve : {false, true}) {
    SCOPED_TRACE(curve);
    WaypointRoute& still = MakeRoute({{3, 1, 2}, {3, 1, 2}, {3, 1, 2}}, curve);
    for (float dist : {0.0f, 7.0f, -3.0f}) EXPECT_TRUE(still.PositionAtDistance(dist) == Vector3(3, 1, 2));
    EXPECT_EQ(still.LoopLength(), 0);
  }
  WaypointRoute& holed = MakeRoute({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false, 1);
  // Only the segment from waypoint 2 back to 0 has both ends, and the entry after it, with waypoint 1 gone,
  // keeps zero: the loop has no length.
  EXPECT_TRUE(holed.loopPoints[1] == Vector3::zero());
  EXPECT_TRUE(holed.loopPoints[2] == Vector3(10, 0, 10));
  EXPECT_FLOAT_EQ(holed.loopDistances[3], 0);
  EXPECT_TRUE(holed.PositionAtDistance(12) == Vector3::zero());
  WaypointRoute& lone = MakeRoute({{1, 1, 1}});
  EXPECT_TRUE(lone.loopPoints.empty());
  EXPECT_THROW(lone.PositionAtDistance(1), engine::NullReferenceError);
}

// Gizmos: straight lines between waypoints, or the curve in pieces; any count of substeps below 1 draws one piece.
TEST_F(RouteTest, GizmosDrawTheRoute) {
  engine::Gizmos::SetShown(true);
  WaypointRoute& route = Square();
  engine::Gizmos::Collect();
  EXPECT_EQ(engine::Gizmos::lines().size(), 4u);
  EXPECT_TRUE(route.waypointSet.owner.Get() == &route);
  EXPECT_FLOAT_EQ(route.LoopLength(), 40);
  route.useCurve = true;
  struct Case {
    float substeps;
    size_t lines;
  };
  for (const Case& c : {Case{100, 101}, Case{3, 4}, Case{0, 2}, Case{-7, 2}, Case{2.5f, 4}}) {
    SCOPED_TRACE(c.substeps);
    route.gizmoSubsteps = c.substeps;
    engine::Gizmos::Collect();
    EXPECT_EQ(engine::Gizmos::lines().size(), c.lines);
    EXPECT_TRUE(engine::Gizmos::lines().back().to == Vector3::zero());
  }
}

class FollowerTest : public RouteTest {
 protected:
  WaypointFollower& MakeFollower(WaypointRoute& route, ProgressMode mode) {
    GameObject& object = GameObject::Create("Walker");
    auto& follower = object.AddComponent<WaypointFollower>();
    follower.route = &route;
    follower.progressMode = mode;
    return follower;
  }
};

// Along the route: standing still at the start keeps the progress; once past the progress point it moves on by
// half the gap each frame; the target keeps its lead ahead and looks along the route further on.
TEST_F(FollowerTest, AlongTheRouteProgressTrailsTheFollower) {
  WaypointRoute& route = Square();
  WaypointFollower& follower = MakeFollower(route, ProgressMode::AlongRoute);
  Frames(3);
  ASSERT_NE(follower.target.Get(), nullptr);
  EXPECT_EQ(follower.target->gameObject().name(), "Walker Target");
  EXPECT_EQ(follower.distanceReached, 0);
  EXPECT_TRUE(follower.target->position() == Vector3(5, 0, 0));
  EXPECT_TRUE(follower.target->forward() == Vector3(0, 0, 1));  // 10 along: the corner, heading up the next side

  follower.measuredSpeed = 0;
  follower.transform().SetPosition({4, 0, 0});
  follower.previousPosition = {4, 0, 0};
  Frames(1);
  EXPECT_FLOAT_EQ(follower.distanceReached, 2);
  Frames(1);
  EXPECT_FLOAT_EQ(follower.distanceReached, 3);
  EXPECT_TRUE(follower.progressSample.point == Vector3(2, 0, 0));
}

// Waypoint to waypoint: within reach of the target the next waypoint becomes it, and after the last comes the
// first; without waypoints the follower fails with an index error each frame.
TEST_F(FollowerTest, WaypointToWaypointAimsAtEachInTurn) {
  WaypointRoute& route = Square();
  WaypointFollower& follower = MakeFollower(route, ProgressMode::WaypointToWaypoint);
  follower.transform().SetPosition({0, 0, 30});
  Frames(1);
  EXPECT_EQ(follower.waypointIndex, 0);
  const int expected[] = {1, 2, 3, 0, 1};
  const Vector3 stops[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}};
  for (size_t i = 0; i < 5; ++i) {
    follower.transform().SetPosition(stops[i] + Vector3(3.9f, 0, 0));  // just within reach
    Frames(1);
    EXPECT_EQ(follower.waypointIndex, expected[i]);
    EXPECT_TRUE(follower.target->position() ==
                route.WaypointTransforms()[static_cast<size_t>(expected[i])]->position());
  }

  WaypointRoute& empty = MakeRoute({});
  follower.route = &empty;
  fallwise::testing::ExpectLog error("the route has no waypoint");
  Frames(1);
}

}  // namespace
}  // namespace samples
