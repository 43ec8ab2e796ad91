// Direction gates in a level: the shutter and the rest floor change layers with the fall, so a fall
// along the gate's axis is caught on its face and the player then stands on it, in every facing; the
// gate's art opens while the player stands in it and shuts as it falls through.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "gameplay/devices/device_fixture.h"
#include "gameplay/devices/direction_layer_switcher.h"
#include "gameplay/devices/gravity_gate_sprite.h"

using namespace engine;
using namespace gameplay;
using gameplay::testing::DeviceTest;
using gameplay::testing::DirectionName;

namespace {

class DirectionGateTest : public DeviceTest {
 protected:
  DirectionLayerSwitcher& Gate(Vector2 cell, int d) {
    return *Device("DirectionGate", cell, d).GetComponent<DirectionLayerSwitcher>();
  }
};

}  // namespace

TEST_F(DirectionGateTest, TheShutterAndTheRestFloorTradeLayersOnlyInAFallTowardTheGatesDownSide) {
  const int idle = Layer(names::kDeviceIdleLayer), surface = Layer(names::kSurfaceLayer);
  DirectionLayerSwitcher& gate = Gate({0, 0}, GravityDirection::kUp);
  BoxCollider2D& floor = Wall({3, 2});
  Player({3, 3}, GravityDirection::kDown);
  Frames(2);
  ASSERT_TRUE(manager->IsInState<PlayingState>());
  EXPECT_EQ(gate.layerObjectA->layer(), idle);
  EXPECT_EQ(gate.layerObjectB->layer(), surface);

  // The floor goes: the player falls with gravity toward the gate's down side.
  Destroy(floor.gameObject());
  Frames(3);
  ASSERT_TRUE(manager->IsInState<FallingState>());
  EXPECT_EQ(gate.layerObjectA->layer(), surface);
  EXPECT_EQ(gate.layerObjectB->layer(), idle);

  manager->gravity = GravityDirection::kLeft;  // any other fall keeps what was
  Frames(1);
  EXPECT_EQ(gate.layerObjectA->layer(), surface);
}

TEST_F(DirectionGateTest, AFallAlongTheGatesAxisIsCaughtOnItsFaceEitherWayInEveryFacing) {
  for (int facing = 0; facing < 4; ++facing) {
    for (bool into : {true, false}) {
      SCOPED_TRACE(std::string("gate facing ") + DirectionName(facing) +
                   (into ? ", falling into it" : ", falling out"));
      // Laid out with the gate facing up in cell (0, 0) and walls four cells above and below, then turned.
      const int turn = GravityDirection::Opposite(facing);
      for (int x = -2; x <= 2; ++x) {
        Wall(TurnCell({static_cast<float>(x), -4}, turn));
        Wall(TurnCell({static_cast<float>(x), 4}, turn));
      }
      Gate(TurnCell({0, 0}, turn), facing);
      const int gravity = into ? turn : facing;
      Player(TurnCell({0, into ? 3.0f : -3.0f}, turn), gravity);
      // The first landing: on the gate's face from above (feet at 1.01), or under it from below (head at
      // 0.985, half a hundredth short of the cell's edge).
      for (int i = 0; i < 300 && !manager->IsInState<LandedState>(); ++i) Frames(1);
      ASSERT_TRUE(manager->IsInState<LandedState>());
      const Vector2 up = GravityDirection::ToVector2(facing);
      const Vector2 centre = TurnCell({0, 0}, turn) + Vector2(0.5f, 0.5f);
      EXPECT_NEAR(Vector2::Dot(PlayerPosition() - centre, up), into ? 0.91f : 0.085f, 0.03f);
      FreshLevel();
    }
  }
}

TEST_F(DirectionGateTest, TheGateOpensWhileThePlayerStandsInItAndShutsWhileItFallsAlongItsAxis) {
  WallLine({-2, -1}, {2, -1});
  WallLine({-2, 5}, {2, 5});
  DirectionLayerSwitcher& gate = Gate({0, 0}, GravityDirection::kUp);
  GravityGateSprite& art = *gate.transform().Find("Sensor")->GetComponent<GravityGateSprite>();
  Player({0, 0}, GravityDirection::kDown);
  Frames(3);
  EXPECT_TRUE(art.IsOpen());
  EXPECT_EQ(gate.baseRenderer->sprite.Get(), gate.openSprite.Get());
  EXPECT_FALSE(gate.markerObject->activeSelf());

  Swipe(GravityDirection::kUp);
  Frames(3);
  EXPECT_FALSE(art.IsOpen());
  EXPECT_EQ(gate.baseRenderer->sprite.Get(), gate.closedSprite.Get());
  EXPECT_TRUE(gate.markerObject->activeSelf());
  // The fall is caught under the gate's face, still inside the gate, which opens once it has landed.
  UntilRest();
  EXPECT_NEAR(PlayerPosition().y, 0.585f, 0.03f);
  EXPECT_TRUE(art.IsOpen());
}
