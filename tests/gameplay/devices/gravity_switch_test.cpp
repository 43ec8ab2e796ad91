// Gravity switches in a level: the lift in all four facings, the move given back in the playing
// state, the direct turn with its notices while falling, and the switches that do nothing (off, or
// facing the way gravity already points).
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "gameplay/devices/device_fixture.h"
#include "gameplay/devices/gravity_switch.h"

using namespace engine;
using namespace gameplay;
using foundation::GameEvent;
using gameplay::testing::DeviceTest;
using gameplay::testing::DirectionName;

namespace {

class GravitySwitchTest : public DeviceTest {
 protected:
  GravitySwitch& Switch(Vector2 cell, int d, bool on = true) {
    GravitySwitch& device = *Device("GravitySwitch", cell, d).GetComponent<GravitySwitch>();
    device.isOn = on;
    device.stopped = true;
    return device;
  }
  /// A room of walls for gravity g: a floor row under cells y = 0 and a ceiling row above y = 3,
  /// x from -4 to 4, turned into the frame of g.
  void Room(int g) {
    for (int x = -5; x <= 5; ++x) {
      Wall(TurnCell({static_cast<float>(x), -1}, g));
      Wall(TurnCell({static_cast<float>(x), 4}, g));
    }
  }
};

}  // namespace

TEST_F(GravitySwitchTest, TheSwitchLiftsThePlayerAndTurnsGravityTowardItsFacingWithoutAMove) {
  for (int g = 0; g < 4; ++g) {
    const int facing = GravityDirection::Opposite(g);
    SCOPED_TRACE(std::string("gravity ") + DirectionName(g) + ", switch facing " + DirectionName(facing));
    Room(g);
    // On the floor, facing away from it, two cells to the player's right.
    GravitySwitch& device = Switch(TurnCell({1, 0}, g), facing);
    PlayerController& player = Player(TurnCell({-1, 0}, g), g);
    gameplay::testing::EventLog& log = *events;
    log.raised.clear();
    log.Listen<GameEvent::MovesChanged>();
    session->moves = 4;
    Frames(2);
    Walk(g, 1.5f);
    EXPECT_EQ(manager->gravity, facing);
    EXPECT_EQ(session->Moves(), 4);
    // Once by the playing state that took the request, once by the switch that gave the move back.
    EXPECT_EQ(log.Count(GameEvent::MovesChanged), 2);
    UntilRest();
    Seconds(1);
    // The player fell from the switch onto the ceiling row: its feet on the face of row 4.
    const Vector2 away = GravityDirection::ToVector2(facing);
    const Vector2 p = PlayerPosition();
    const Vector2 switchCentre = TurnCell({1, 0}, g) + Vector2(0.5f, 0.5f);
    EXPECT_NEAR(Vector2::Dot(p - switchCentre, away), 3.5f - player.HalfHeight() - 0.01f, 0.05f);
    const Vector2 across = GravityDirection::ToVector2(GravityDirection::Perpendicular(g));
    EXPECT_LT(std::fabs(Vector2::Dot(p - switchCentre, across)), 0.5f) << "within the switch's column";
    EXPECT_FALSE(device.Activated()) << "the player has left the switch";
    FreshLevel();
  }
}

TEST_F(GravitySwitchTest, WhileFallingTheSwitchTurnsGravityItselfWithItsNotices) {
  Room(GravityDirection::kDown);
  GravitySwitch& device = Switch({0, 0}, GravityDirection::kLeft);
  // The player drops onto the switch from above: the level is falling, no state takes a request.
  Player({0, 2}, GravityDirection::kDown);
  Frames(2);
  ASSERT_TRUE(manager->IsInState<FallingState>());
  events->Listen<GameEvent::GravitySetNotice>();
  events->Listen<GameEvent::GravityChanged>();
  events->Listen<GameEvent::GravityChangedCarriers>();
  events->Listen<GameEvent::GravitySwitchUsed>();
  events->Listen<GameEvent::PlayStartNotice>();
  events->Listen<GameEvent::MovesChanged>();
  session->moves = 2;
  for (int i = 0; i < 60 && !device.Activated(); ++i) Frames(1);
  ASSERT_TRUE(device.Activated());
  EXPECT_EQ(manager->gravity, GravityDirection::kLeft);
  EXPECT_TRUE(manager->gravityChangePending);
  const std::vector<GameEvent> expected = {GameEvent::GravitySetNotice, GameEvent::GravityChanged,
                                           GameEvent::GravityChangedCarriers, GameEvent::GravitySwitchUsed,
                                           GameEvent::PlayStartNotice};
  ASSERT_GE(events->raised.size(), expected.size());
  EXPECT_EQ(std::vector<GameEvent>(events->raised.begin(), events->raised.begin() + 5), expected);
  EXPECT_EQ(events->Count(GameEvent::MovesChanged), 0);
  EXPECT_EQ(session->Moves(), 2);
}

TEST_F(GravitySwitchTest, AnOffSwitchOrOneFacingTheCurrentGravityDoesNothing) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "facing the gravity" : "off");
    Room(GravityDirection::kUp);
    // Off and facing right, or on and facing up while gravity points up.
    GravitySwitch& device = Switch({0, 3}, on ? GravityDirection::kUp : GravityDirection::kRight, on);
    Player({0, 3}, GravityDirection::kUp);
    events->Listen<GameEvent::GravityRightRequested>();
    events->Listen<GameEvent::GravityUpRequested>();
    Seconds(1);
    EXPECT_EQ(device.boxCollider->enabled(), on);
    EXPECT_FALSE(device.Activated());
    EXPECT_FALSE(device.switchSound->isPlaying());
    EXPECT_TRUE(events->raised.empty());
    EXPECT_EQ(manager->gravity, GravityDirection::kUp);
    EXPECT_EQ(device.onMarker->activeSelf(), on);
    FreshLevel();
  }
}

TEST_F(GravitySwitchTest, TheObstacleProbeLooksJustBeyondTheMiddleOfTheFaceInEveryFacing) {
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(DirectionName(d));
    GravitySwitch& device = Switch({0, 0}, d);
    Frames(1);
    const Vector2 expected = Vector2(0.5f, 0.5f) + GravityDirection::ToVector2(d) * 0.51f;
    EXPECT_NEAR(device.GetProbePoint().x, expected.x, 1e-5f);
    EXPECT_NEAR(device.GetProbePoint().y, expected.y, 1e-5f);
    EXPECT_FALSE(device.HasObstacleAhead());
    // A wall whose face is 1.2 ahead of the probe is within reach; one at 1.3 is not.
    BoxCollider2D& near = Wall(GravityDirection::ToVector2(d) * 2.2f);
    EXPECT_TRUE(device.HasObstacleAhead());
    Destroy(near.gameObject());
    Frames(1);
    BoxCollider2D& far = Wall(GravityDirection::ToVector2(d) * 2.3f);
    EXPECT_FALSE(device.HasObstacleAhead());
    Destroy(far.gameObject());
    Destroy(device.gameObject());
    Frames(1);
  }
}
