// Rays, casts and overlaps: distances between true outlines, starts inside, odd lengths, order.
#include <array>

#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_fixture.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::ExpectLog;
using fallwise::testing::kGravities;
using fallwise::testing::PhysicsTest;
using fallwise::testing::Turn;
using fallwise::testing::TurnSize;

namespace {
constexpr float kNear = 1e-4f;
}

// A body 0.05 above a floor, swept along gravity, reports 0.05 whatever the floor is made of:
// a plain box, a tile whose outline is a smaller box plus an edge radius, or a rounded tile.
TEST_F(PhysicsTest, SweepAlongGravityReportsTheGapBetweenOutlines) {
  struct Floor {
    const char* what;
    Vector2 size;
    float edgeRadius;
  };
  const Floor floors[] = {{"plain", {3, 1}, 0}, {"tile", {2.99f, 0.99f}, 0.005f}, {"rounded", {2.8f, 0.8f}, 0.1f}};
  for (const auto& gravity : kGravities) {
    for (const Floor& floor : floors) {
      SCOPED_TRACE(std::string(gravity.name) + " " + floor.what);
      World::Get().Reset();
      World::Get().SetActiveScene(World::Get().CreateScene("Test", 0));
      const Vector2 down = Turn({0, -1}, gravity.code);
      Box("Floor", Turn({0, -0.5f}, gravity.code), TurnSize(floor.size, gravity.code), floor.edgeRadius);
      Rigidbody2D& body = BodyBox("Body", Turn({0.3f, 0.55f}, gravity.code), {1, 1});
      body.gameObject().SetLayer(9);  // out of the way of the plain queries below
      const int notBody = ~Physics2D::LayerBit(9);

      std::array<RaycastHit2D, 4> hits;
      ASSERT_EQ(body.Cast(down, hits, 0.12f), 1);
      EXPECT_NEAR(hits[0].distance, 0.05f, kNear);
      EXPECT_NEAR(hits[0].fraction, 0.05f / 0.12f, kNear);
      EXPECT_NEAR(Vector2::Dot(hits[0].normal, -down), 1.0f, kNear);
      EXPECT_EQ(hits[0].collider->name(), "Floor");

      RaycastHit2D boxHit = Physics2D::BoxCast(body.position(), {1, 1}, 0, down, 0.12f, notBody);
      ASSERT_TRUE(boxHit);
      EXPECT_NEAR(boxHit.distance, 0.05f, kNear);
      EXPECT_NEAR(Vector2::Dot(boxHit.centroid - body.position(), down), 0.05f, kNear);

      // Too short a sweep meets nothing; a ray from the body's face sees the same gap.
      EXPECT_EQ(body.Cast(down, hits, 0.049f), 0);
      RaycastHit2D ray = Physics2D::Raycast(body.position() + down * 0.5f, down, 1.0f, notBody);
      ASSERT_TRUE(ray);
      EXPECT_NEAR(ray.distance, 0.05f, kNear);
    }
  }
}

// Rays, box casts and circle casts that start inside an outline hit it at distance 0 with the
// normal against the ray, for every kind of collider; unless told not to.
TEST_F(PhysicsTest, QueriesStartingInsideHitAtZero) {
  Box("Box", {0, 0}, {2, 2});
  Box("Rounded", {5, 0}, {1, 1}, 0.5f);
  GameObject& ball = GameObject::Create("Ball");
  ball.transform().SetPosition(Vector3(10, 0, 0));
  ball.AddComponent<CircleCollider2D>().SetRadius(1);
  GameObject& ell = GameObject::Create("Ell");
  ell.transform().SetPosition(Vector3(15, 0, 0));
  ell.AddComponent<PolygonCollider2D>().SetPoints({{0, 2}, {0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}});
  GameObject& line = GameObject::Create("Line");
  line.transform().SetPosition(Vector3(20, 0, 0));
  auto& edge = line.AddComponent<EdgeCollider2D>();
  edge.SetPoints({{-1, 0}, {1, 0}});
  edge.SetEdgeRadius(0.25f);

  struct Start {
    const char* name;
    Vector2 origin;
  };
  const Start starts[] = {{"Box", {0.5f, 0.9f}},  {"Rounded", {5.95f, 0}}, {"Ball", {10.5f, 0.5f}},
                          {"Ell", {15.2f, 1.8f}}, {"Ell", {15.5f, 0.5f}},  {"Line", {20.5f, 0.2f}}};
  for (const Start& start : starts) {
    SCOPED_TRACE(start.name);
    RaycastHit2D hit = Physics2D::Raycast(start.origin, {0, -1}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), start.name);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.fraction, 0);
    EXPECT_TRUE(hit.point.Equals(start.origin));
    EXPECT_TRUE(hit.normal.Equals(Vector2(0, 1)));
    EXPECT_EQ(Physics2D::CircleCast(start.origin, 0.01f, {1, 0}, 0.5f).distance, 0);
    EXPECT_EQ(Physics2D::BoxCast(start.origin, {0.02f, 0.02f}, 30, {1, 0}, 0.5f).collider->name(), start.name);
  }

  Physics2D::SetQueriesStartInColliders(false);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.9f));
  RaycastHit2D next = Physics2D::Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(next);
  EXPECT_EQ(next.collider->name(), "Rounded");
  EXPECT_NEAR(next.distance, 4, kNear);
  EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {0.5f, 0.5f}, 0, {0, 1}, 0.5f));
}

TEST_F(PhysicsTest, RaysOfZeroAndInfiniteLengthAndBadInput) {
  Box("Near", {0, 0}, {1, 1});
  Box("Far", {5000, 0}, {2, 2});

  EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}, 0));
  RaycastHit2D inside = Physics2D::Raycast({0.2f, 0.1f}, {1, 0}, 0);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.distance, 0);
  EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}, -3));
  EXPECT_TRUE(Physics2D::Linecast({0.1f, 0.1f}, {0.1f, 0.1f}));

  RaycastHit2D far = Physics2D::Raycast({1, 0}, {1, 0});
  ASSERT_TRUE(far);
  EXPECT_EQ(far.collider->name(), "Far");
  EXPECT_NEAR(far.distance, 4998, 1e-2f);
  EXPECT_EQ(far.fraction, 0);
  EXPECT_NEAR(Physics2D::Raycast({1, 0}, {2, 0}, 5000).fraction, 4998.0f / 5000.0f, 1e-5f);
  EXPECT_EQ(Physics2D::RaycastAll({-10, 0}, {1, 0}, Physics2D::kInfinity).size(), 2u);

  // No direction: nothing, quietly. Numbers that are not numbers: nothing, and an error.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10));
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 0}).empty());
  {
    ExpectLog log("not a finite number", 3);
    EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, std::numeric_limits<float>::infinity()}));
    EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}, std::nanf("")));
  }
}

// Every collider once, nearest first, whatever order they were made in; triggers are hit unless
// the settings or the filter say otherwise, and layer masks and depth ranges filter.
TEST_F(PhysicsTest, MultiHitResultsAreSortedOnePerCollider) {
  const float xs[] = {7, 2, 9, 4};
  for (float x : xs) Box("Box" + std::to_string(static_cast<int>(x)), {x, 0}, {1, 1});
  GameObject& ell = GameObject::Create("Ell");  // two convex pieces, one hit
  ell.transform().SetPosition(Vector3(11, -1, 0));
  ell.AddComponent<PolygonCollider2D>().SetPoints({{0, 2}, {0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}});
  BoxCollider2D& trigger = Box("Trigger", {5.5f, 0}, {0.2f, 3});
  trigger.SetIsTrigger(true);
  trigger.gameObject().SetLayer(8);
  trigger.transform().SetPosition(Vector3(5.5f, 0, 3));

  std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0.5f}, {1, 0}, 20);
  std::vector<std::string> names;
  names.reserve(hits.size());
  for (const auto& hit : hits) names.push_back(hit.collider->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Box2", "Box4", "Trigger", "Box7", "Box9", "Ell"}));
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
  EXPECT_NEAR(hits.back().distance, 11, kNear);

  std::array<RaycastHit2D, 3> firstThree;
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0.5f}, {1, 0}, firstThree, 20), 3);
  EXPECT_EQ(firstThree[2].collider->name(), "Trigger");

  EXPECT_EQ(Physics2D::RaycastAll({0, 0.5f}, {1, 0}, 20, ~Physics2D::LayerBit(8)).size(), 5u);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0.5f}, {1, 0}, 20, Physics2D::kAllLayers, 1, 5).size(), 1u);
  std::array<RaycastHit2D, 8> filtered;
  EXPECT_EQ(Physics2D::Raycast({0, 0.5f}, {1, 0}, ContactFilter2D(), filtered, 20), 5);
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0.5f}, {1, 0}, 20).size(), 5u);
  EXPECT_EQ(Physics2D::Raycast({0, 0.5f}, {1, 0}, ContactFilter2D::NoFilter(), filtered, 20), 6);
}

// The four L-shaped tiles: a ray through the missing quarter passes, one through an arm stops at
// the arm's face, and point tests agree.
TEST_F(PhysicsTest, LShapedPolygonsAreHollowInTheirNotch) {
  struct Tile {
    std::vector<Vector2> points;
    Vector2 notch;  ///< Centre of the missing quarter.
  };
  const Tile tiles[] = {
      {{{0, 2}, {0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}, {1.5f, 0.5f}},
      {{{1, 1}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}}, {0.5f, 0.5f}},
      {{{0, 2}, {0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}}, {1.5f, 1.5f}},
      {{{0, 1}, {0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}}, {0.5f, 1.5f}},
  };
  for (const Tile& tile : tiles) {
    SCOPED_TRACE(tile.notch.ToString());
    World::Get().Reset();
    World::Get().SetActiveScene(World::Get().CreateScene("Test", 0));
    GameObject& o = GameObject::Create("Ell");
    o.transform().SetPosition(Vector3(10, 20, 0));
    auto& polygon = o.AddComponent<PolygonCollider2D>();
    polygon.SetPoints(tile.points);
    EXPECT_EQ(polygon.shapeCount(), 2);
    const Vector2 notch = tile.notch + Vector2(10, 20);
    const Vector2 arm = Vector2(10, 20) + Vector2(2, 2) - tile.notch;  // the opposite quarter is solid

    // Out of the notch through its open sides: nothing.
    const Vector2 outward((tile.notch.x > 1) ? 1.0f : -1.0f, (tile.notch.y > 1) ? 1.0f : -1.0f);
    EXPECT_FALSE(Physics2D::Raycast(notch, {outward.x, 0}, 5));
    EXPECT_FALSE(Physics2D::Raycast(notch, {0, outward.y}, 5));
    EXPECT_FALSE(Physics2D::Raycast(notch, outward, 5));
    // Into the notch from outside, it runs on until the inner faces.
    RaycastHit2D inner = Physics2D::Raycast(notch + Vector2(outward.x * 3, 0), {-outward.x, 0}, 10);
    ASSERT_TRUE(inner);
    EXPECT_NEAR(inner.distance, 3.5f, kNear);
    EXPECT_TRUE(inner.normal.Equals(Vector2(outward.x, 0)));
    RaycastHit2D solid = Physics2D::Raycast(arm + Vector2(outward.x * 3, 0), {-outward.x, 0}, 10);
    ASSERT_TRUE(solid);
    EXPECT_NEAR(solid.distance, 1.5f, kNear);

    EXPECT_EQ(Physics2D::OverlapPoint(notch), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint(arm), &polygon);
    EXPECT_FALSE(polygon.OverlapPoint(notch));
  }
}

// A comb of many teeth: more than eight corners, concave, still exact.
TEST_F(PhysicsTest, LargeConcavePolygonsSplitIntoSmallConvexPieces) {
  std::vector<Vector2> comb{{0, 0}, {9, 0}};
  for (int tooth = 4; tooth >= 0; --tooth) {
    const float x = tooth * 2.0f;
    comb.insert(comb.end(), {{x + 1, 1}, {x + 1, 3}, {x, 3}});
    if (tooth > 0) comb.push_back({x, 1});
  }
  GameObject& o = GameObject::Create("Comb");
  auto& polygon = o.AddComponent<PolygonCollider2D>();
  polygon.SetPoints(comb);
  EXPECT_GE(polygon.shapeCount(), 3);
  for (int tooth = 0; tooth < 5; ++tooth) {
    EXPECT_NE(Physics2D::OverlapPoint({tooth * 2.0f + 0.5f, 2}), nullptr) << tooth;
    if (tooth < 4) {
      EXPECT_EQ(Physics2D::OverlapPoint({tooth * 2.0f + 1.5f, 2}), nullptr) << tooth;
    }
  }
  RaycastHit2D hit = Physics2D::Raycast({1.5f, 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 4, kNear);
}

// A body sliding along a row of separate unit tiles, resting on them or 0.01 above, never meets
// a seam; only the wall at the end of the row stops it.
TEST_F(PhysicsTest, SlidingAlongARowOfTilesFindsNoSeams) {
  struct Row {
    const char* what;
    Vector2 size;
    float edgeRadius;
  };
  const Row rows[] = {{"sharp", {1, 1}, 0}, {"tile", {0.99f, 0.99f}, 0.005f}};
  const float gaps[] = {0.01f, 0};
  for (const auto& gravity : kGravities) {
    for (const Row& row : rows) {
      for (float gap : gaps) {
        SCOPED_TRACE(std::string(gravity.name) + " " + row.what + " gap " + std::to_string(gap));
        World::Get().Reset();
        World::Get().SetActiveScene(World::Get().CreateScene("Test", 0));
        const int g = gravity.code;
        for (int i = 0; i < 12; ++i) Box("Tile", Turn({i + 0.5f, -0.5f}, g), TurnSize(row.size, g), row.edgeRadius);
        Box("Wall", Turn({11.5f, 0.5f}, g), TurnSize(row.size, g), row.edgeRadius);
        Rigidbody2D& body = BodyBox("Body", Turn({0.5f, 0.5f + gap}, g), TurnSize({0.8f, 1}, g));
        body.gameObject().SetLayer(9);
        const int notBody = ~Physics2D::LayerBit(9);
        const Vector2 along = Turn({1, 0}, g);
        std::array<RaycastHit2D, 4> hits;
        int wallHits = 0;
        for (float x = 0.5f; x < 10.6f; x += 0.037f) {
          body.SetPosition(Turn({x, 0.5f + gap}, g));
          const int count = body.Cast(along, hits, 0.1f);
          for (int h = 0; h < count; ++h) {
            ASSERT_EQ(hits[h].collider->name(), "Wall") << "at " << x;
            EXPECT_NEAR(Vector2::Dot(hits[h].normal, along), -1, kNear);
            EXPECT_NEAR(hits[h].distance, 11 - (x + 0.4f), kNear);
            ++wallHits;
          }
          const RaycastHit2D box = Physics2D::BoxCast(body.position(), {0.8f, 1}, g * 90.0f, along, 0.1f, notBody);
          EXPECT_EQ(static_cast<bool>(box), count > 0) << "at " << x;
        }
        EXPECT_GT(wallHits, 0);  // the sweep does stop where something is in the way
        // Across the row, the floor is met at the gap.
        EXPECT_EQ(body.Cast(Turn({0, -1}, g), hits, 0.1f) > 0, true);
        EXPECT_NEAR(hits[0].distance, gap, kNear);
      }
    }
  }
}

// Moving a transform, setting a body's position, resizing, disabling: the next query sees it,
// with time stopped too. MovePosition waits for a step.
TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnceEvenWithTimeStopped) {
  Time::SetTimeScale(0);
  BoxCollider2D& box = Box("Box", {0, 0}, {1, 1});
  Rigidbody2D& body = BodyBox("Body", {10, 0}, {1, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &box);

  box.transform().SetPosition(Vector3(3, 0, 0));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), &box);
  box.SetSize({4, 1});
  EXPECT_NEAR(Physics2D::Raycast({-5, 0}, {1, 0}).distance, 6, kNear);
  box.SetOffset({0, 2});
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 8));
  box.gameObject().SetLayer(9);  // queries read the layer as it is now
  box.SetOffset({0, 0});
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 8, ~Physics2D::LayerBit(9)));
  EXPECT_TRUE(Physics2D::Raycast({-5, 0}, {1, 0}, 8));

  // A parent's move carries its child's collider along.
  GameObject& parent = GameObject::Create("Parent");
  box.transform().SetParent(&parent.transform());
  parent.transform().SetPosition(Vector3(0, 5, 0));
  EXPECT_EQ(Physics2D::OverlapPoint({3, 5}), &box);
  parent.transform().SetLocalScale(Vector3(2, 1, 1));
  EXPECT_NEAR(Physics2D::Raycast({20, 5}, {-1, 0}).distance, 20 - (6 + 4), kNear);

  body.SetPosition({-10, 0});
  EXPECT_TRUE(body.transform().position() == Vector3(-10, 0, 0));
  EXPECT_NE(Physics2D::OverlapPoint({-10, 0}), nullptr);
  body.MovePosition({-20, 0});
  Frames(3);  // time is stopped: no step, no move
  EXPECT_TRUE(body.position() == Vector2(-10, 0));
  Time::SetTimeScale(1);
  Steps(1);
  EXPECT_TRUE(body.position() == Vector2(-20, 0));
  EXPECT_TRUE(body.transform().position() == Vector3(-20, 0, 0));
  EXPECT_NE(Physics2D::OverlapPoint({-20, 0}), nullptr);

  box.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({6, 5}), nullptr);
  box.SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({6, 5}), &box);
  parent.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({6, 5}), nullptr);
}

// Circles, boxes, areas and points: touching counts, the lowest z comes first, and filters apply.
TEST_F(PhysicsTest, OverlapsCountTouchingOutlines) {
  BoxCollider2D& low = Box("Low", {0, 0}, {2, 2});
  low.transform().SetPosition(Vector3(0, 0, 5));
  BoxCollider2D& high = Box("High", {3, 0}, {2, 2});
  high.transform().SetPosition(Vector3(3, 0, -5));
  BoxCollider2D& trigger = Box("Trigger", {10, 0}, {1, 1});
  trigger.SetIsTrigger(true);

  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 0.5f), &high);  // touches both; lower z first
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 0.5f), (std::vector<Collider2D*>{&high, &low}));
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 0.49f), nullptr);
  EXPECT_EQ(Physics2D::OverlapBox({1.5f, 1.5f}, {1, 1}, 0), &high);
  EXPECT_EQ(Physics2D::OverlapBox({1.5f, 1.8f}, {1, 1}, 45), nullptr);  // the turned box misses both corners
  EXPECT_EQ(Physics2D::OverlapAreaAll({-5, -0.1f}, {5, 0.1f}).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), &low);  // on the corner
  EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, Physics2D::kAllLayers, 0, 10), &low);
  EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, Physics2D::kAllLayers, 6, 10), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), &trigger);
  std::array<Collider2D*, 4> found{};
  EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 1, ContactFilter2D(), found), 0);
  EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 1, ContactFilter2D::NoFilter(), found), 1);
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
}

// Edge radii are part of the outline for rays and distances; edges are solid from both sides;
// a negative scale mirrors an outline.
TEST_F(PhysicsTest, EdgesRadiiAndMirroredOutlines) {
  GameObject& line = GameObject::Create("Line");
  auto& edge = line.AddComponent<EdgeCollider2D>();
  edge.SetPoints({{0, 0}, {4, 0}, {4, 4}});
  edge.SetEdgeRadius(0.1f);
  EXPECT_EQ(edge.shapeCount(), 2);
  EXPECT_NEAR(Physics2D::Raycast({1, 3}, {0, -1}).distance, 2.9f, kNear);
  EXPECT_NEAR(Physics2D::Raycast({1, -3}, {0, 1}).distance, 2.9f, kNear);
  EXPECT_NEAR(Physics2D::Raycast({8, 2}, {-1, 0}).distance, 3.9f, kNear);
  EXPECT_NEAR(Physics2D::CircleCast({2, 3}, 0.5f, {0, -1}).distance, 2.4f, kNear);

  BoxCollider2D& rounded = Box("Rounded", {1, -5}, {1, 1}, 0.25f);
  ColliderDistance2D d = rounded.Distance(edge);
  ASSERT_TRUE(d.isValid);
  EXPECT_NEAR(d.distance, 5 - 0.5f - 0.25f - 0.1f, kNear);
  EXPECT_FALSE(d.isOverlapped());
  EXPECT_TRUE(d.normal == Vector2(0, 1));
  EXPECT_TRUE(rounded.bounds().size() == Vector3(1, 1, 0));  // the edge radius stays out of the bounds
  rounded.transform().SetPosition(Vector3(1, -0.5f, 0));
  EXPECT_TRUE(rounded.Distance(edge).isOverlapped());

  BoxCollider2D& offset = Box("Offset", {20, 0}, {1, 1});
  offset.SetOffset({2, 0});
  EXPECT_NEAR(offset.bounds().center.x, 22, kNear);
  offset.transform().SetLocalScale(Vector3(-1, 1, 1));
  EXPECT_NEAR(offset.bounds().center.x, 18, kNear);
  EXPECT_EQ(Physics2D::OverlapPoint({18, 0}), &offset);

  GameObject& ell = GameObject::Create("Ell");
  ell.transform().SetPosition(Vector3(30, 0, 0));
  ell.transform().SetLocalScale(Vector3(-1, 1, 1));  // the missing lower-right quarter moves to the lower left
  ell.AddComponent<PolygonCollider2D>().SetPoints({{0, 2}, {0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}});
  EXPECT_EQ(Physics2D::OverlapPoint({28.5f, 0.5f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({29.5f, 0.5f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({28.5f, 1.5f}), nullptr);
}

TEST_F(PhysicsTest, AProbeAsLongAsTheGapFindsTheSurface) {
  // Bodies stop 0.01 short of a surface and probe with rays 0.01 long: rounding must not lose the hit.
  for (float height : {0.0f, 3.7f, 10.3f, -9.9f}) {
    SCOPED_TRACE(height);
    BoxCollider2D& floor = Box("Floor", {0.25f, height - 0.5f}, {0.99f, 0.99f}, 0.005f);
    float top = height;
    RaycastHit2D hit = Physics2D::Raycast({0.37f, top + 0.01f}, {0, -1}, 0.01f);
    ASSERT_TRUE(hit);
    EXPECT_LE(hit.distance, 0.01f);
    EXPECT_NEAR(hit.point.y, top, 1e-5f);
    // A surface clearly beyond the ray's end is still missed.
    EXPECT_FALSE(Physics2D::Raycast({0.37f, top + 0.0105f}, {0, -1}, 0.01f));
    DestroyImmediate(&floor.gameObject());
  }
}

TEST(LayerBitTest, OnlyLayersZeroToThirtyOneHaveABit) {
  static_assert(Physics2D::LayerBit(0) == 1 && Physics2D::LayerBit(31) == static_cast<int>(0x80000000u));
  EXPECT_EQ(Physics2D::LayerBit(-1), 0);  // an unknown layer name's number
  EXPECT_EQ(Physics2D::LayerBit(32), 0);
}
