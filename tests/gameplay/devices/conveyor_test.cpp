// Conveyors in a level: the belt carries the player only while gravity points into it, either way
// along it and in every facing; its tube drives gravity blocks along it 1.35 times as fast.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "gameplay/devices/device_fixture.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/devices/gravity_pad.h"
#include "gameplay/devices/gravity_tube.h"

using namespace engine;
using namespace gameplay;
using gameplay::testing::DeviceTest;
using gameplay::testing::DirectionName;

namespace {

/// The belt's top: its solid strip is 0.3 thick.
constexpr float kBeltTop = 0.3f;

class ConveyorTest : public DeviceTest {
 protected:
  /// A floor for gravity g with a row of belts on it from x = -3 to 3, in the frame of g.
  std::vector<GravityPad*> Belts(int g, int way, float speed) {
    std::vector<GravityPad*> pads;
    for (int x = -5; x <= 5; ++x) Wall(TurnCell({static_cast<float>(x), -1}, g));
    for (int x = -3; x <= 3; ++x) {
      GameObject& conveyor = Device("Conveyor", TurnCell({static_cast<float>(x), 0}, g), GravityDirection::Opposite(g));
      GravityPad* pad = conveyor.transform().Find(names::kConveyorPadChild)->GetComponent<GravityPad>();
      pad->beltDirection = way;
      pad->beltSpeed = speed;
      pads.push_back(pad);
    }
    return pads;
  }
  /// A one-cell gravity block resting on the belt in `cell`, as its prefab's box and layer make it.
  GravityBlock& Block(Vector2 cell, int g) {
    const Vector2 centre = cell + Vector2(0.5f, 0.5f) - GravityDirection::ToVector2(g) * (kBeltTop + 0.01f);
    BoxCollider2D& box = Box("GravityBlock(Clone)", centre, {0.99f, 0.99f}, 0.005f);
    box.gameObject().SetLayer(Layer(names::kBlockLayer));
    box.gameObject().AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    GravityBlock& block = box.gameObject().AddComponent<GravityBlock>();
    block.boxCollider = &box;
    return block;
  }
};

}  // namespace

TEST_F(ConveyorTest, TheBeltCarriesThePlayerAlongItEitherWayInEveryFacing) {
  for (int g = 0; g < 4; ++g) {
    for (int way : {1, -1}) {
      SCOPED_TRACE(std::string("gravity ") + DirectionName(g) + (way > 0 ? ", forward" : ", backward"));
      std::vector<GravityPad*> pads = Belts(g, way, 2);
      Player(TurnCell({0, 0}, g), g, kBeltTop);
      Frames(2);
      const Vector2 start = PlayerPosition();
      Seconds(0.5f);
      const Vector2 moved = PlayerPosition() - start;
      const Vector2 along = fallwise::testing::Turn({1, 0}, g);
      EXPECT_NEAR(Vector2::Dot(moved, along), way * 2 * 0.5f, 0.1f);
      EXPECT_NEAR(Vector2::Dot(moved, GravityDirection::ToVector2(g)), 0, 0.02f);
      EXPECT_TRUE(manager->character->OnConveyor());
      auto* animator = pads[0]->GetComponent<Animator>();
      EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(way > 0 ? names::kPadForwardState
                                                                          : names::kPadBackwardState));
      FreshLevel();
    }
  }
}

TEST_F(ConveyorTest, ABeltAlongGravityDoesNotCarryThePlayer) {
  // A belt facing up, with gravity to the right: the player stands on a wall beside the belt.
  Device("Conveyor", {0, 0}, GravityDirection::kUp);
  Wall({1, 0});
  Wall({1, 1});
  Player({0, 0}, GravityDirection::kRight);
  Seconds(1);
  EXPECT_FALSE(manager->character->OnConveyor());
  EXPECT_FALSE(manager->character->externallyMoved);
}

TEST_F(ConveyorTest, TheTubeDrivesABlockAlongTheBeltFasterThanThePlayer) {
  for (int g = 0; g < 4; ++g) {
    for (int way : {1, -1}) {
      SCOPED_TRACE(std::string("gravity ") + DirectionName(g) + (way > 0 ? ", forward" : ", backward"));
      manager->gravity = g;
      std::vector<GravityPad*> pads = Belts(g, way, 2);
      GravityBlock& block = Block(TurnCell({1, 0}, g), g);
      Frames(3);
      ASSERT_TRUE(block.isDriven);
      const Vector2 expected = fallwise::testing::Turn({1, 0}, g) * (way * 2 * 1.35f);
      EXPECT_NEAR(block.driveVelocity.x, expected.x, 1e-4f);
      EXPECT_NEAR(block.driveVelocity.y, expected.y, 1e-4f);
      EXPECT_EQ(block.driveAxis, GravityDirection::IsVertical(g) ? 1 : 0);
      GravityTube* tube = pads[0]->transform().parent()->Find(names::kConveyorTubeChild)->GetComponent<GravityTube>();
      EXPECT_EQ(tube->stateName, way > 0 ? "TubeForward" : "TubeBackward");
      // Leaving the belt ends the drive.
      block.transform().SetPosition(block.transform().position() - GravityDirection::ToVector3(g) * -3);
      Frames(2);
      EXPECT_FALSE(block.isDriven);
      FreshLevel();
    }
  }
}

TEST_F(ConveyorTest, ALongBeltCarriesAlongItsWholeLength) {
  for (int x = -5; x <= 5; ++x) Wall({static_cast<float>(x), -1});
  GameObject& conveyor = Device("Conveyor", {-3, 0}, GravityDirection::kUp);
  GravityPad* pad = conveyor.transform().Find(names::kConveyorPadChild)->GetComponent<GravityPad>();
  pad->beltDirection = 1;
  pad->beltSpeed = 2;
  // As the builder stretches a five-cell device: its first renderer, the belt's art.
  pad->GetComponent<SpriteRenderer>()->size = {5, 1};
  Player({1, 0}, GravityDirection::kDown, kBeltTop);
  Frames(2);
  const float start = PlayerPosition().x;
  Seconds(0.25f);
  EXPECT_NEAR(PlayerPosition().x - start, 0.5f, 0.1f);
  EXPECT_NEAR(conveyor.GetComponent<BoxCollider2D>()->size().x, 5, 1e-5f);
}
