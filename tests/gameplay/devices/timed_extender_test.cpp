// Timed extenders in a level: the extension reaches the first obstacle in every facing, with its
// cap set back by started cells; a running extender is solid and kills the player it touches, a
// resting one is passed through.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "gameplay/devices/device_fixture.h"
#include "gameplay/devices/timed_extender.h"

using namespace engine;
using namespace gameplay;
using gameplay::testing::DeviceTest;
using gameplay::testing::DirectionName;

namespace {

class TimedExtenderTest : public DeviceTest {
 protected:
  TimedExtender& Extender(Vector2 cell, int d, bool on) {
    TimedExtender& extender = *Device("TimedExtender", cell, d).GetComponent<TimedExtender>();
    extender.isOn = on;
    extender.stopped = true;
    return extender;
  }
};

}  // namespace

TEST_F(TimedExtenderTest, TheExtensionReachesTheWallInFrontInEveryFacing) {
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(DirectionName(d));
    // The wall's face is three cells out; the extension starts 0.9 into the extender's cell.
    BoxCollider2D& wall = Wall(GravityDirection::ToVector2(d) * 3);
    TimedExtender& extender = Extender({0, 0}, d, true);
    Frames(2);
    EXPECT_NEAR(extender.Length(), 2.1f, 1e-3f);
    EXPECT_TRUE(extender.extension->activeSelf());
    EXPECT_EQ(extender.gameObject().layer(), Layer(names::kDeviceActiveLayer));
    EXPECT_NEAR(extender.extensionRenderer->size.y, 2.1f, 1e-3f);
    // The cap sits back 0.15 for each started cell: ceil(2.1) = 3.
    EXPECT_NEAR(extender.extensionCap->transform().localPosition().y, -0.45f, 1e-5f);
    EXPECT_NEAR(extender.extensionCap->transform().localScale().y, 2.1f, 1e-3f);
    Destroy(wall.gameObject());
    Destroy(extender.gameObject());
    Frames(1);
  }
}

TEST_F(TimedExtenderTest, OneSideRayOnAnObstacleStopsTheWholeBarAndAnOpenFacingReachesTheEdge) {
  // A wall cell offset by 0.7 across the facing catches only the side ray of the bar.
  BoxCollider2D& wall = Box("Wall", {0.5f + 0.7f, 3.5f}, {0.99f, 0.99f}, 0.005f);
  wall.gameObject().SetLayer(Layer(names::kGroundLayer));
  TimedExtender& extender = Extender({0, 0}, GravityDirection::kUp, true);
  Frames(2);
  EXPECT_NEAR(extender.Length(), 2.1f, 1e-3f);
  Destroy(wall.gameObject());
  Frames(2);
  EXPECT_NEAR(extender.Length(), 12 - 0.9f, 1e-3f);
}

TEST_F(TimedExtenderTest, ARunningExtenderKillsThePlayerItReachesAndARestingOneIsPassedThrough) {
  WallLine({-4, -1}, {6, -1});
  Wall({6, 0});
  // Resting: the player walks through the extender's body unharmed.
  TimedExtender& resting = Extender({0, 0}, GravityDirection::kRight, false);
  PlayerController& player = Player({2, 0}, GravityDirection::kDown);
  events->Listen<foundation::GameEvent::PlayerKilled>();
  Frames(2);
  Walk(GravityDirection::kDown, 1.2f, -1);
  EXPECT_LT(PlayerPosition().x, 0.5f);
  EXPECT_EQ(events->Count(foundation::GameEvent::PlayerKilled), 0);
  EXPECT_FALSE(resting.extension->activeSelf());
  EXPECT_EQ(resting.gameObject().layer(), Layer(names::kDeviceIdleLayer));

  // Running: the extension comes out through the player, who dies of it.
  Destroy(resting.gameObject());
  Destroy(player.gameObject());
  Frames(1);
  Extender({0, 0}, GravityDirection::kRight, true);
  Player({3, 0}, GravityDirection::kDown);
  // Only the death record and the event matter here: no state takes the death to the failure panel.
  manager->SetCurrentState(nullptr);
  manager->killerName = "nobody";
  Frames(3);
  EXPECT_EQ(events->Count(foundation::GameEvent::PlayerKilled), 1);
  EXPECT_TRUE(manager->hazardDeath);
  EXPECT_EQ(manager->killerName, "TimedExtender(Clone)");
  EXPECT_EQ(manager->killerPosition, "(0.0, 1.0, 0.0)");
}

TEST_F(TimedExtenderTest, AnObstacleOverTheMouthLeavesASliverOfBarThatIsStillSolid) {
  // The wall covers the extension's starting point, so every ray starts inside it and hits at distance 0.
  BoxCollider2D& wall = Wall({0, 0.5f});
  TimedExtender& extender = Extender({0, 0}, GravityDirection::kUp, true);
  Frames(2);
  EXPECT_FLOAT_EQ(extender.Length(), 0.001f);
  EXPECT_FLOAT_EQ(extender.extensionRenderer->size.y, 0.001f);
  // The sliver's box keeps a shape, so the bar stays solid where it stands.
  auto* box = extender.extension->GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->shapeCount(), 0);
  Destroy(wall.gameObject());
  Frames(2);
  EXPECT_NEAR(extender.Length(), 12 - 0.9f, 1e-3f);
}
