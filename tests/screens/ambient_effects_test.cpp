// The ambient effects on the engine's clock: the sky's swing between two colours and the sine bob.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "screens/ambient/background_color_cycler.h"
#include "screens/ambient/floating_bob.h"

namespace screens {
namespace {

using engine::Color;
using engine::GameObject;

class AmbientTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::World::Get().Reset(); }
  void TearDown() override { engine::World::Get().Reset(); }
  /// Steps the world until `seconds` of game time have passed since the reset.
  void RunTo(double seconds) {
    while (engine::Time::time() < seconds - 1e-4) engine::World::Get().Step(0.01);
  }
};

TEST_F(AmbientTest, TheSkySwingsToTheSecondColourAndBackAtItsSpeed) {
  GameObject& sky = GameObject::Create("Sky");
  engine::Camera& camera = sky.AddComponent<engine::Camera>();
  BackgroundColorCycler& cycler = sky.AddComponent<BackgroundColorCycler>();
  cycler.colorA = Color(0.2f, 0.4f, 0.6f, 1);
  cycler.colorB = Color(1, 0.8f, 0.6f, 1);
  cycler.targetCamera = &camera;
  cycler.cycleSpeed = 1;
  RunTo(1);
  EXPECT_EQ(camera.backgroundColor, cycler.colorB);
  RunTo(2);
  EXPECT_EQ(camera.backgroundColor, cycler.colorA);
  cycler.cycleSpeed = 0;  // standing still: the first colour
  RunTo(2.5);
  EXPECT_EQ(camera.backgroundColor, cycler.colorA);
}

TEST_F(AmbientTest, ABobSwingsItsAmplitudeAboutItsStartHeightLeavingXAndZ) {
  GameObject& piece = GameObject::Create("Piece");
  piece.transform().SetPosition({4, 2, -1});
  FloatingBob& bob = piece.AddComponent<FloatingBob>();
  float low = 100, high = -100;
  // One period of the defaults is 2π seconds.
  for (int i = 0; i < 700; ++i) {
    engine::World::Get().Step(0.01);
    const engine::Vector3 at = piece.transform().position();
    EXPECT_EQ(at.x, 4);
    EXPECT_EQ(at.z, -1);
    low = std::fmin(low, at.y);
    high = std::fmax(high, at.y);
  }
  EXPECT_EQ(bob.baseY, 2);
  EXPECT_NEAR(high, 12, 0.01f);
  EXPECT_NEAR(low, -8, 0.01f);
}

}  // namespace
}  // namespace screens
