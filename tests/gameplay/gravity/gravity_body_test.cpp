// The falling bodies' own step: constant fall speed, stopping short of surfaces, the ground test
// with its grid pull, the hold flag, the fall-speed ramp, and the body that removes itself outside the level.
#include "gameplay/gravity/gravity_body.h"

#include <gtest/gtest.h>

#include "engine/physics2d/physics_fixture.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/foundation_types.h"
#include "gameplay/gameplay_types.h"

using namespace engine;
using gameplay::GravityBody;

namespace {

class GravityBodyTest : public fallwise::testing::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    foundation::RegisterFoundationTypes();
    gameplay::RegisterGameplayTypes();
    GameObject::Create("Bus").AddComponent<foundation::GameEventBus>();
    Physics2D::SetGravity({0, -5.5f});
  }
  /// A one-cell body whose lower-left corner is at `corner`, with its box centred in the cell.
  GravityBody& Body(Vector2 corner) {
    GameObject& o = GameObject::Create("Body");
    o.transform().SetPosition(corner);
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetOffset({0.5f, 0.5f});
    box.SetSize({0.99f, 0.99f});
    box.SetEdgeRadius(0.005f);
    auto& body = o.AddComponent<GravityBody>();
    body.boxCollider = &box;
    body.useGravity = true;
    body.BuildContactFilter();
    return body;
  }
};

}  // namespace

TEST_F(GravityBodyTest, FallsAtAConstantSpeedAndStopsJustShortOfTheFloor) {
  GravityBody& body = Body({0, 5});
  Steps(1);
  EXPECT_NEAR(body.Body()->position().y, 5 - 0.11f, 1e-4f);
  Steps(1);
  EXPECT_NEAR(body.Body()->position().y, 5 - 0.22f, 1e-4f);

  // A floor 0.05 below: the next step moves 0.04 and stops 0.01 above it.
  Box("Floor", {0.5f, 5 - 0.22f - 0.05f - 0.5f}, {3, 1});
  Steps(1);
  EXPECT_NEAR(body.Body()->position().y, 5 - 0.26f, 1e-4f);
  Steps(3);
  EXPECT_NEAR(body.Body()->position().y, 5 - 0.26f, 1e-4f);
}

TEST_F(GravityBodyTest, ASurfaceMetSideOnDoesNotStopTheMove) {
  GravityBody& body = Body({0, 5});
  // A wall touching the body's right side: its normal faces left, the expected normal is up.
  Box("Wall", {1.5f + 0.005f, 5}, {1, 6});
  Steps(2);
  EXPECT_NEAR(body.Body()->position().y, 5 - 0.22f, 1e-4f);
  // Moving along +x over a floor is not stopped by the floor.
  body.useGravity = false;
  body.velocityOverride = true;
  body.velocity = {-5, 0};
  Box("Floor", {0, 5 - 0.22f - 0.5f - 0.01f}, {10, 1});
  Steps(1);
  EXPECT_NEAR(body.Body()->position().x, -0.1f, 1e-4f);
}

TEST_F(GravityBodyTest, TheGroundTestPullsASettledBlockTowardTheGrid) {
  Box("Floor", {0, 4.5f - 0.01f}, {10, 1});
  GravityBody& body = Body({2.3f, 5});
  body.useGravity = false;
  Vector3 feet(2.8f, 5.0f, 0);
  EXPECT_TRUE(body.CheckGround(body.boxCollider.Get(), Physics2D::kAllLayers, 0, feet, 0.5f));
  EXPECT_NEAR(body.Body()->position().x, 2.27f, 1e-4f);
  EXPECT_NEAR(body.Body()->position().y, 5, 1e-4f);
  // Nothing below: no ground, no pull.
  GravityBody& high = Body({-3.3f, 8});
  EXPECT_FALSE(high.CheckGround(high.boxCollider.Get(), Physics2D::kAllLayers, Vector3(-2.8f, 8, 0), 0.5f));
  EXPECT_NEAR(high.Body()->position().x, -3.3f, 1e-4f);
}

TEST_F(GravityBodyTest, LevelBoundsAreStrict) {
  EXPECT_FALSE(GravityBody::IsOutsideLevelBounds(8, 0));
  EXPECT_TRUE(GravityBody::IsOutsideLevelBounds(8.001f, 0));
  EXPECT_FALSE(GravityBody::IsOutsideLevelBounds(0, -11));
  EXPECT_TRUE(GravityBody::IsOutsideLevelBounds(0, -11.001f));
  EXPECT_FALSE(GravityBody::IsOutsideLevelBounds(-8, 12));
  EXPECT_TRUE(GravityBody::IsOutsideLevelBounds(0, 12.001f));
}

TEST_F(GravityBodyTest, AnOutOfBoundsBodyRemovesItselfOnceItHasLeftTheLevel) {
  GameObject& o = GameObject::Create("Stray");
  o.transform().SetPosition({7.5f, 0});
  o.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& stray = o.AddComponent<gameplay::OutOfBoundsBody>();
  const Ref<GameObject> alive(&o);
  Steps(2);
  EXPECT_TRUE(alive);
  EXPECT_EQ(stray.cachedBody.Get(), o.GetComponent<Rigidbody2D>());
  EXPECT_EQ(o.transform().position(), Vector3(7.5f, 0, 0));  // nothing sets its gravity: it stays put
  o.transform().SetPosition({8.25f, 0});
  Steps(1);
  EXPECT_FALSE(alive);
}

TEST_F(GravityBodyTest, HoldsFlipTogetherAndRampsSpeedUpTheFall) {
  GravityBody& body = Body({0, 5});
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::BodyMoveStarted);
  EXPECT_TRUE(body.isHeld);
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::BodyMoveStarted);
  EXPECT_FALSE(body.isHeld);

  body.gravityScale = 0.6f;
  body.rampTargetScale = 1.2f;
  body.rampDuration = 0.5f;
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::BodyMoveFinished);
  Steps(10);  // 0.2 s: partway
  EXPECT_GT(body.gravityScale, 0.6f);
  EXPECT_LT(body.gravityScale, 1.2f);
  Steps(30);
  EXPECT_FLOAT_EQ(body.gravityScale, 1.2f);
  // The stop notice puts the base scale back.
  body.baseGravityScale = 1;
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::GravityBodyNotice);
  EXPECT_FLOAT_EQ(body.gravityScale, 1);
}
