// The 3D physics: bodies falling and resting, forces and moves, springs, and ray casts.
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world_fixture.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/spring_joint.h"
#include "support/log_guard.h"

using namespace engine;

namespace {
constexpr float kNear = 1e-3f;
constexpr float kStep = 0.02f;

class Physics3DTest : public fallwise::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Physics::ResetSettings();
  }
  void TearDown() override {
    WorldTest::TearDown();
    Physics::ResetSettings();
  }

  static BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }
  static SphereCollider& Ball(const std::string& name, Vector3 position, float radius) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    auto& ball = o.AddComponent<SphereCollider>();
    ball.radius = radius;
    return ball;
  }
  static Rigidbody& BodyOn(Collider& collider) { return collider.gameObject().AddComponent<Rigidbody>(); }
  /// Frames of exactly one fixed step each.
  static void Steps(int count) {
    for (int i = 0; i < count; ++i) World::Get().Step(Time::fixedDeltaTime());
  }
};
}  // namespace

// A box and a ball dropped on a floor come to rest on its top face, upright and still.
TEST_F(Physics3DTest, BodiesFallAndRestOnTheFloor) {
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody& crate = BodyOn(Box("Crate", {-2, 3, 0}, {1, 1, 1}));
  Rigidbody& ball = BodyOn(Ball("Ball", {2, 4, 0}, 0.5f));
  Steps(1);
  EXPECT_LT(crate.velocity().y, 0);
  EXPECT_LT(crate.position().y, 3);
  Steps(200);
  for (Rigidbody* body : {&crate, &ball}) {
    SCOPED_TRACE(body->gameObject().name());
    EXPECT_NEAR(body->position().y, 0.5f, 0.02f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_TRUE(body->transform().position() == body->position());
  }
  EXPECT_NEAR(crate.position().x, -2, 0.01f);
  EXPECT_GT(Quaternion::Dot(crate.rotation(), Quaternion::identity()), 0.999f);
}

// Each way of giving a force, on a body without gravity: instant ones at once, the others over one step.
TEST_F(Physics3DTest, ForceModesChangeVelocityAsTheySay) {
  struct Case {
    ForceMode mode;
    bool instant;
    float expected;  ///< Velocity along x after a push of 4 on a body of 2 kg.
  };
  const Case cases[] = {{ForceMode::Impulse, true, 2},
                        {ForceMode::VelocityChange, true, 4},
                        {ForceMode::Force, false, 4.0f / 2 * kStep},
                        {ForceMode::Acceleration, false, 4 * kStep}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody& body = BodyOn(Ball("Ball", {0, 0, 0}, 0.5f));
    body.mass = 2;
    body.useGravity = false;
    Steps(1);
    body.AddForce({4, 0, 0}, c.mode);
    EXPECT_NEAR(body.velocity().x, c.instant ? c.expected : 0, kNear);
    Steps(1);
    EXPECT_NEAR(body.velocity().x, c.expected, kNear);
    Steps(1);  // a force lasts one step only
    EXPECT_NEAR(body.velocity().x, c.expected, kNear);
    DestroyImmediate(&body.gameObject());
  }
}

// Drag slows by 1 / (1 + step × drag) a step; gravity can be turned off per body and changed for all.
TEST_F(Physics3DTest, DragAndGravitySettings) {
  Rigidbody& dragged = BodyOn(Ball("Dragged", {0, 0, 0}, 0.5f));
  dragged.useGravity = false;
  dragged.drag = 10;
  dragged.SetVelocity({6, 0, 0});
  Rigidbody& falling = BodyOn(Ball("Falling", {5, 0, 0}, 0.5f));
  Physics::SetGravity({0, 0, -2});
  Steps(1);
  EXPECT_NEAR(dragged.velocity().x, 6 / (1 + kStep * 10), kNear);
  EXPECT_NEAR(dragged.velocity().z, 0, kNear);
  EXPECT_NEAR(falling.velocity().z, -2 * kStep, kNear);
  dragged.useGravity = true;
  Steps(1);
  EXPECT_LT(dragged.velocity().z, 0);
}

// A kinematic body ignores gravity and contacts, follows MovePosition in the coming step and pushes a dynamic
// body out of its way; a transform moved by code moves its body at once.
TEST_F(Physics3DTest, KinematicBodiesMoveOnlyByCode) {
  Rigidbody& pusher = BodyOn(Box("Pusher", {-2, 0, 0}, {1, 1, 1}));
  pusher.isKinematic = true;
  Rigidbody& crate = BodyOn(Box("Crate", {0, 0, 0}, {1, 1, 1}));
  crate.useGravity = false;
  Steps(10);
  EXPECT_TRUE(pusher.position() == Vector3(-2, 0, 0));
  pusher.MovePosition({-1.5f, 0, 0});
  EXPECT_TRUE(pusher.position() == Vector3(-2, 0, 0));
  Steps(1);
  EXPECT_NEAR(pusher.position().x, -1.5f, kNear);
  for (int i = 0; i < 40; ++i) {
    pusher.MovePosition(pusher.position() + Vector3(0.05f, 0, 0));
    Steps(1);
  }
  EXPECT_GT(crate.position().x, pusher.position().x + 0.9f);
  EXPECT_GT(crate.velocity().x, 0);

  crate.transform().SetPosition({0, 5, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody.Get(), &crate);
  EXPECT_NEAR(hit.distance, 4.5f, kNear);
}

// A frozen body keeps its rotation when hit off-centre; colliders on children move with their body's object
// and fall back to static when the body goes.
TEST_F(Physics3DTest, CollidersFollowTheirBody) {
  GameObject& cart = GameObject::Create("Cart");
  auto& body = cart.AddComponent<Rigidbody>();
  body.useGravity = false;
  BoxCollider& wheel = Box("Wheel", {3, 0, 0}, {1, 1, 1});
  wheel.transform().SetParent(&cart.transform());
  EXPECT_EQ(wheel.attachedRigidbody(), &body);
  body.SetVelocity({0, 1, 0});
  Steps(50);
  EXPECT_NEAR(wheel.transform().position().y, 1, 0.01f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.Get(), &wheel);
  EXPECT_EQ(hit.transform.Get(), &cart.transform());
  EXPECT_NEAR(hit.point.y, 1.5f, 0.01f);

  body.freezeRotation = true;
  body.AddForceAtPosition({0, 0, 50}, {3, 1, 0}, ForceMode::Impulse);
  body.AddTorque({0, 10, 0}, ForceMode::Impulse);
  Steps(5);
  EXPECT_GT(Quaternion::Dot(cart.transform().rotation(), Quaternion::identity()), 0.9999f);

  body.SetEnabled(false);
  EXPECT_EQ(wheel.attachedRigidbody(), nullptr);
  const Vector3 parked = wheel.transform().position();
  Steps(10);
  EXPECT_TRUE(wheel.transform().position() == parked);
  ASSERT_TRUE(Physics::Raycast(parked + Vector3(0, 10, 0), {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody.Get(), nullptr);
  EXPECT_EQ(hit.transform.Get(), &wheel.transform());
}

// A ray reports the nearest surface it meets, with its normal, and sees changes at once, also with time stopped.
TEST_F(Physics3DTest, RaysFindTheNearestSurface) {
  BoxCollider& wall = Box("Wall", {0, 0, 5}, {4, 4, 1});
  SphereCollider& ball = Ball("Ball", {0, 0, 10}, 1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
  EXPECT_EQ(hit.collider.Get(), &wall);
  EXPECT_NEAR(hit.distance, 4.5f, kNear);
  EXPECT_TRUE(hit.point == Vector3(0, 0, 4.5f));
  EXPECT_NEAR(hit.normal.z, -1, kNear);

  Time::SetTimeScale(0);
  wall.transform().SetPosition({10, 0, 5});
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.Get(), &ball);
  EXPECT_NEAR(hit.distance, 9, kNear);

  // Turned and scaled: the wall, now 45 degrees about y and twice as thick, is met on its face, 1 from its
  // centre along the face's normal.
  wall.transform().SetPosition({0, 0, 5});
  wall.transform().SetRotation(Quaternion::Euler(0, 45, 0));
  wall.transform().SetLocalScale({1, 1, 2});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.0f), 0.01f);
  ball.radius = 3;
  wall.SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 7, kNear);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 6.9f));
  Time::SetTimeScale(1);
}

// Masks, triggers, starts inside and degenerate rays.
TEST_F(Physics3DTest, RaysFilterWhatTheySee) {
  BoxCollider& ignored = Box("Ignored", {0, 0, 2}, {1, 1, 1});
  ignored.gameObject().SetLayer(Physics::kIgnoreRaycastLayer);
  BoxCollider& trigger = Box("Trigger", {0, 0, 4}, {1, 1, 1});
  trigger.isTrigger = true;
  BoxCollider& far = Box("Far", {0, 0, 6}, {1, 1, 1});
  far.gameObject().SetLayer(8);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.Get(), &trigger);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, Physics::kAllLayers));
  EXPECT_EQ(hit.collider.Get(), &ignored);
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.Get(), &far);
  EXPECT_FALSE(
      Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, Physics::kDefaultRaycastLayers & ~(1 << 8)));
  // From inside a collider, that collider is not met.
  ASSERT_TRUE(Physics::Raycast({0, 0, 6}, {0, 0, -1}, hit, Physics::kInfinity, Physics::kAllLayers));
  EXPECT_EQ(hit.collider.Get(), &ignored);
  EXPECT_NEAR(hit.distance, 3.5f, kNear);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1));
  EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, nan}));
  EXPECT_FALSE(Physics::Simulate(0));
  EXPECT_FALSE(Physics::Simulate(std::numeric_limits<float>::infinity()));
}

// A weight on a spring from a fixed point settles where the spring holds its weight: stretch = m g / k past the
// slack of maxDistance.
TEST_F(Physics3DTest, SpringsHoldWeightBeyondTheirSlack) {
  Rigidbody& weight = BodyOn(Ball("Weight", {0, 0, 0}, 0.25f));
  auto& spring = weight.gameObject().AddComponent<SpringJoint>();
  EXPECT_TRUE(spring.connectedAnchor == Vector3(0, 0, 0));  // set where the anchor was when enabled
  spring.connectedAnchor = {0, 5, 0};
  spring.spring = 50;
  spring.damper = 5;
  spring.maxDistance = 1;
  weight.mass = 2;
  Steps(400);
  EXPECT_NEAR(weight.position().y, 5 - 1 - 2 * 9.81f / 50, 0.01f);
  EXPECT_LT(weight.velocity().magnitude(), 0.01f);

  // Within the slack there is no force at all: it falls freely.
  spring.maxDistance = 10;
  const float before = weight.velocity().y;
  Steps(1);
  EXPECT_NEAR(weight.velocity().y - before, -9.81f * kStep, kNear);
}

// A kinematic anchor dragged about pulls the connected body after it by the point it was grabbed at; a kinematic
// connected body is not pulled.
TEST_F(Physics3DTest, SpringsDragConnectedBodies) {
  Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  Rigidbody& crate = BodyOn(Box("Crate", {0, 0.5f, 0}, {1, 1, 1}));
  Steps(20);
  GameObject& hand = GameObject::Create("Hand");
  auto& handBody = hand.AddComponent<Rigidbody>();
  handBody.isKinematic = true;
  auto& spring = hand.AddComponent<SpringJoint>();
  hand.transform().SetPosition({0.5f, 0.5f, 0});  // on the crate's right face
  spring.spring = 50;
  spring.damper = 5;
  spring.maxDistance = 0.2f;
  spring.SetConnectedBody(&crate);
  EXPECT_TRUE(spring.connectedAnchor == Vector3(0.5f, 0, 0));
  EXPECT_TRUE(spring.WorldConnectedAnchor() == spring.WorldAnchor());
  for (int i = 0; i < 150; ++i) {
    hand.transform().SetPosition({0.5f + std::min(i * 0.05f, 4.0f), 0.5f, 0});
    Steps(1);
  }
  EXPECT_NEAR(crate.position().x, 4, 0.5f);
  EXPECT_LT((spring.WorldConnectedAnchor() - spring.WorldAnchor()).magnitude(), 0.5f);

  crate.isKinematic = true;
  const Vector3 held = crate.position();
  hand.transform().SetPosition({-5, 0.5f, 0});
  Steps(20);
  EXPECT_TRUE(crate.position() == held);
}

// Destroying bodies and colliders in any order, also mid-flight, leaves the world consistent.
TEST_F(Physics3DTest, DestroyingPartsInAnyOrder) {
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody& a = BodyOn(Box("A", {0, 2, 0}, {1, 1, 1}));
  Rigidbody& b = BodyOn(Ball("B", {0, 4, 0}, 0.5f));
  BoxCollider& extra = b.gameObject().AddComponent<BoxCollider>();
  extra.center = {0, 1, 0};
  Steps(5);
  DestroyImmediate(&extra);
  DestroyImmediate(a.GetComponent<BoxCollider>());
  Steps(5);
  DestroyImmediate(&a.gameObject());
  Destroy(&b);
  Steps(60);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody.Get(), nullptr);  // B's ball stands still where it was when its body went
  EXPECT_EQ(hit.collider->gameObject().name(), "B");
}
