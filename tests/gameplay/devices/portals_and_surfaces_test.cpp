// Portals, contact surfaces and slow zones in a real gameplay scene, placed from the game's prefabs.
#include <gtest/gtest.h>

#include "device_scene_fixture.h"
#include "engine/physics2d/physics_fixture.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "gameplay/devices/portal_pair.h"
#include "support/log_guard.h"

namespace gameplay::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

class PortalTest : public DeviceSceneTest {
 protected:
  /// Two portals linked both ways: A in the cell at (1, 0) on the floor, B at (-3, 4) on a ledge.
  void Portals() {
    Wall({-4, -1}, {8, 1});
    Wall({-4, 3}, {3, 1});
    a = Device("Portal", {1, 0}).GetComponent<PortalPair>();
    b = Device("Portal", {-3, 4}, GravityDirection::kLeft).GetComponent<PortalPair>();
    a->otherPortal = &b->gameObject();
    b->otherPortal = &a->gameObject();
  }
  engine::Ref<PortalPair> a, b;
};

TEST_F(PortalTest, ThePlayerVanishesForHalfASecondAndComesOutOfTheOtherPortal) {
  ASSERT_NE(OpenLevel(), nullptr);
  Portals();
  PlayerController& player = StartPlay({-0.5f, 0.41f});
  GameObject& object = player.gameObject();
  Walk(1, 45);
  // The whole player went, not just the child that holds its collider.
  ASSERT_FALSE(object.activeSelf());
  EXPECT_TRUE(a->resting);
  EXPECT_TRUE(a->locked && b->locked);
  ASSERT_TRUE(RunUntil([&] { return object.activeSelf(); }, 40));
  // Out of B's middle; the other portal is turned, its pivot elsewhere, and that makes no difference.
  EXPECT_NEAR(player.Body()->position().x, -2.5f, 1e-4f);
  EXPECT_NEAR(object.transform().position().x, -2.5f, 1e-4f);
  EXPECT_TRUE(b->resting);
  EXPECT_FALSE(a->locked || b->locked);
  // It settles on B's ledge and, standing in B, is not sent back while B rests.
  Frames(65);
  EXPECT_TRUE(object.activeSelf());
  EXPECT_NEAR(PlayerAt().y, 4.41f, 0.02f);
  EXPECT_FALSE(b->resting);  // a second of unlocked time has passed
}

TEST_F(PortalTest, APlayerTakenOffAContactSurfaceFallsWhereItComesOut) {
  ASSERT_NE(OpenLevel(), nullptr);
  Portals();
  Device("ContactSurface", {0, 0});
  PlayerController& player = StartPlay({-1.5f, 0.41f});
  Walk(1, 30);
  ASSERT_TRUE(player.SurfaceMode());
  for (int i = 0; i < 90 && player.gameObject().activeSelf(); ++i) Walk(1, 1);
  ASSERT_FALSE(player.gameObject().activeSelf()) << "still at " << PlayerAt().x;
  ASSERT_TRUE(RunUntil([&] { return player.gameObject().activeSelf(); }, 40));
  EXPECT_FALSE(player.SurfaceMode());
  Frames(60);
  EXPECT_NEAR(PlayerAt().y, 4.41f, 0.02f);  // fell onto B's ledge instead of floating in the air
}

TEST_F(PortalTest, WhileAPortalRestsWhatEntersStaysWhereItIs) {
  ASSERT_NE(OpenLevel(), nullptr);
  Portals();
  StartPlay({-2.5f, 0.41f});
  GameObject& crate = GameObject::Create("Crate");
  crate.transform().SetPosition({1.5f, 0.5f, 0});
  crate.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  crate.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
  GameObject& second = GameObject::Create("Second");
  second.transform().SetPosition({1.4f, 0.5f, 0});
  second.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  second.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
  Frames(2);
  // Both entered in one step: the first travels, the second finds the portal resting.
  EXPECT_NE(crate.activeSelf(), second.activeSelf());
  Frames(40);
  EXPECT_TRUE(crate.activeSelf() && second.activeSelf());
}

/// A surface under each gravity: the layout is written for gravity down and turned with it.
class SurfaceTest : public DeviceSceneTest, public ::testing::WithParamInterface<fallwise::testing::Gravity> {
 protected:
  int G() const { return GetParam().code; }
  /// The cell at `cell` (written for gravity down) turned into the test's gravity.
  Vector2 Cell(Vector2 cell) const {
    return fallwise::testing::Turn(cell + Vector2(0.5f, 0.5f), G()) - Vector2(0.5f, 0.5f);
  }
  Vector2 Point(Vector2 p) const { return fallwise::testing::Turn(p, G()); }
  /// The player's walking sign that moves it along the layout's +x.
  int Forward() const { return G() >= 2 ? -1 : 1; }
};

TEST_P(SurfaceTest, StandingOnItsFaceHoldsThePlayerThroughTurnsUntilItWalksOff) {
  LevelManager* manager = OpenLevel(G());
  ASSERT_NE(manager, nullptr);
  for (int x = -4; x < 4; ++x) Wall(Cell({static_cast<float>(x), -1}));
  Device("ContactSurface", Cell({0, 0}), GravityDirection::Opposite(G()));
  PlayerController& player = StartPlay(Point({-1.5f, 0.41f}));
  Frames(2);
  EXPECT_FALSE(player.SurfaceMode());
  Walk(Forward(), 35);
  Frames(2);
  ASSERT_TRUE(player.SurfaceMode());
  EXPECT_EQ(player.SurfaceDirection(), G());

  // A swipe turns gravity for the rest of the level but the player stays on its surface.
  const Vector2 before = PlayerAt();
  GameEventBus::TriggerEvent(fallwise::testing::kGravities[(G() + 1) % 4].code == 1 ? GameEvent::GravityRightRequested
                                                                                    : GameEvent::GravityLeftRequested);
  Frames(60);
  EXPECT_TRUE(player.SurfaceMode());
  EXPECT_NEAR(Vector2::Distance(PlayerAt(), before), 0, 0.02f);
}

TEST_P(SurfaceTest, WalkingOffTheFaceEndsSurfaceMode) {
  LevelManager* manager = OpenLevel(G());
  ASSERT_NE(manager, nullptr);
  for (int x = -4; x < 4; ++x) Wall(Cell({static_cast<float>(x), -1}));
  Device("ContactSurface", Cell({0, 0}), GravityDirection::Opposite(G()));
  PlayerController& player = StartPlay(Point({-1.5f, 0.41f}));
  Walk(Forward(), 35);
  Frames(2);
  ASSERT_TRUE(player.SurfaceMode());
  Walk(Forward(), 60);  // at half speed on the surface
  Frames(2);
  EXPECT_FALSE(player.SurfaceMode());
  EXPECT_TRUE(player.useGravity);
}

TEST_P(SurfaceTest, APlayerTurnedAnotherWayIsNotHeld) {
  LevelManager* manager = OpenLevel(G());
  ASSERT_NE(manager, nullptr);
  for (int x = -4; x < 4; ++x) Wall(Cell({static_cast<float>(x), -1}));
  // This surface faces across the gravity: the player walking through its cell does not stand on it.
  Device("ContactSurface", Cell({0, 0}), (G() + 1) % 4);
  PlayerController& player = StartPlay(Point({-1.5f, 0.41f}));
  Walk(Forward(), 35);
  Frames(2);
  EXPECT_FALSE(player.SurfaceMode());
}

INSTANTIATE_TEST_SUITE_P(Gravities, SurfaceTest, ::testing::ValuesIn(fallwise::testing::kGravities),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortalTest, ASlowZoneSlowsThePlayerFromEntryToExit) {
  ASSERT_NE(OpenLevel(), nullptr);
  Wall({-4, -1}, {8, 1});
  Device("SlowZone", {0, 0});
  PlayerController& player = StartPlay({-1.5f, 0.41f});
  EventRecorder bus;
  bus.Watch({GameEvent::PlayerEnteredZone, GameEvent::PlayerLeftZone});
  Walk(1, 30);
  EXPECT_TRUE(player.inSlowZone);
  EXPECT_GT(bus.Count(GameEvent::PlayerEnteredZone), 0);
  Walk(1, 80);  // at half speed
  EXPECT_FALSE(player.inSlowZone);
  EXPECT_EQ(bus.Count(GameEvent::PlayerLeftZone), 1);
}

}  // namespace
}  // namespace gameplay::testing
