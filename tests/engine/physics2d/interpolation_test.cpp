// A body that moves at a steady speed is drawn at positions that advance by the same step every
// frame, whatever the frame rate, although the physics steps 50 times a second.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics2d/physics_fixture.h"

using namespace engine;
using fallwise::testing::PhysicsTest;

namespace {
// The drawn x of a body moving right at `speed`, one sample a frame.
std::vector<float> DrawnPositions(Rigidbody2D& body, int fps, int frames) {
  std::vector<float> xs;
  for (int i = 0; i < frames; ++i) {
    World::Get().Step(1.0 / fps);
    xs.push_back(body.InterpolatedPosition().x);
  }
  return xs;
}
}  // namespace

TEST_F(PhysicsTest, DrawnPositionsAdvanceEvenlyAt60And144FramesASecond) {
  constexpr float kSpeed = 3;  // units a second
  for (int fps : {60, 144}) {
    World::Get().Reset();
    World::Get().SetActiveScene(World::Get().CreateScene("Even", 0));
    Rigidbody2D& body = BodyBox("Mover", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    body.SetVelocity({kSpeed, 0});
    std::vector<float> xs = DrawnPositions(body, fps, fps);  // one second
    const float step = kSpeed / fps;
    // After the first fixed steps have filled the history, every frame moves by the same amount.
    for (size_t i = 10; i < xs.size(); ++i) {
      EXPECT_NEAR(xs[i] - xs[i - 1], step, step * 0.02f) << fps << " fps, frame " << i;
    }
  }
}
