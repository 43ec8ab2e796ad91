// Trails: points by distance, their expiry, and drawn positions that advance evenly at any frame rate, as do the
// particles a moving emitter leaves, also on a body that the physics moves in fixed steps and draws interpolated.
#include <gtest/gtest.h>

#include "engine/animation/animation_fixture.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/particle_system_renderer.h"
#include "engine/animation/trail_renderer.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

using namespace engine;
using fallwise::testing::AnimationTest;

namespace {

/// Moves its object along x a step at a time in FixedUpdate, like a body of the physics.
class FixedMover final : public Behaviour {
 public:
  void FixedUpdate() override {
    previous = transform().position();
    transform().SetPosition(previous + Vector3(speed * Time::fixedDeltaTime(), 0, 0));
  }
  float speed = 2;
  Vector3 previous;
};

class TrailTest : public AnimationTest {
 protected:
  void TearDown() override {
    Renderer::SetPoseProvider(nullptr);
    AnimationTest::TearDown();
  }
  TrailRenderer& Trail(float time, float minDistance) {
    GameObject& object = GameObject::Create("Trail");
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = time;
    trail.minVertexDistance = minDistance;
    return trail;
  }
  /// Draws fixed-step movers between their last two poses, as the physics does for its bodies.
  static void DrawMoversInterpolated() {
    Renderer::SetPoseProvider([](const Transform& t, Matrix4x4& pose) {
      auto* mover = t.GetComponent<FixedMover>();
      if (!mover) return false;
      Vector3 at = Vector3::LerpUnclamped(mover->previous, t.position(), World::Get().fixedStepAlpha());
      pose = Matrix4x4::TRS(at, t.rotation(), t.localScale());
      return true;
    });
  }
};

TEST_F(TrailTest, PointsFollowTheDistanceMovedAndExpireWithTime) {
  TrailRenderer& trail = Trail(0.5f, 0.5f);
  Transform& t = trail.transform();
  for (int frame = 0; frame < 8; ++frame) {
    t.SetPosition({static_cast<float>(frame), 0, 0});
    Frames(1);
  }
  ASSERT_EQ(trail.positionCount(), 4) << "a point a frame, each lasting four frames";
  EXPECT_EQ(trail.GetPosition(0), Vector3(4, 0, 0));
  EXPECT_EQ(trail.GetPosition(3), Vector3(7, 0, 0));
  EXPECT_THROW(trail.GetPosition(4), IndexOutOfRangeError);

  // Short moves add no point until they add up to the minimum distance.
  for (int frame = 1; frame <= 6; ++frame) {
    t.SetPosition({7 + 0.2f * static_cast<float>(frame), 0, 0});
    Frames(1);
  }
  ASSERT_EQ(trail.positionCount(), 2) << "7.6 and 8.2, the older ones expired";
  EXPECT_NEAR(trail.GetPosition(0).x, 7.6f, 1e-5f);
  EXPECT_NEAR(trail.GetPosition(1).x, 8.2f, 1e-5f);

  trail.emitting = false;
  t.SetPosition({20, 0, 0});
  Frames(1);
  EXPECT_NEAR(trail.GetPosition(trail.positionCount() - 1).x, 8.2f, 1e-5f);
  Frames(4);
  EXPECT_EQ(trail.positionCount(), 0);
  trail.AddPosition({1, 2, 3});
  EXPECT_EQ(trail.positionCount(), 1);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
  EXPECT_FALSE(trail.DrawBounds(trail.drawMatrix()).has_value());
}

class EvenMotionTest : public TrailTest, public ::testing::WithParamInterface<int> {
 protected:
  /// A trail and a world-space emitter that leaves a particle in place 90 times a second (a multiple of neither
  /// frame rate), on `object`, which moves at `speed` units a second along x.
  void CheckEvenMotion(GameObject& object, float speed) {
    const int fps = GetParam();
    const double frame = 1.0 / fps;
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = 10;
    trail.minVertexDistance = 0;
    auto& emitter = object.AddComponent<ParticleSystem>();
    object.AddComponent<ParticleSystemRenderer>();
    emitter.main.simulationSpace = ParticleSystemSimulationSpace::World;
    emitter.main.startSpeed = 0;
    emitter.main.startLifetime = 10;
    emitter.shape.enabled = false;
    emitter.emission.rateOverTime = 90;
    Frames(6, frame);  // past the first fixed steps, so that the motion has a history

    std::vector<float> heads;
    for (int i = 0; i < fps / 2; ++i) {
      Frames(1, frame);
      heads.push_back(trail.GetPosition(trail.positionCount() - 1).x);
    }
    const float expected = speed / static_cast<float>(fps);
    for (size_t i = 1; i < heads.size(); ++i)
      ASSERT_NEAR(heads[i] - heads[i - 1], expected, 1e-4f) << "frame " << i << " at " << fps << " frames a second";

    std::vector<Particle> left(static_cast<size_t>(emitter.particleCount()));
    emitter.GetParticles(left);
    ASSERT_GT(left.size(), 20u);
    for (size_t i = 12; i < left.size(); ++i)
      ASSERT_NEAR(left[i].position.x - left[i - 1].position.x, speed / 90.0f, 1e-4f) << "particle " << i;
  }
};

TEST_P(EvenMotionTest, DrawnPositionsAdvanceEvenlyAtAnyFrameRate) {
  DrawMoversInterpolated();
  GameObject& object = GameObject::Create("Mover");
  auto& mover = object.AddComponent<FixedMover>();
  CheckEvenMotion(object, mover.speed);
}

TEST_P(EvenMotionTest, OnAnInterpolatedBodyToo) {
  Physics2D::ResetSettings();
  GameObject& object = GameObject::Create("Body");
  object.AddComponent<BoxCollider2D>();
  auto& body = object.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
  body.SetVelocity({3, 0});
  CheckEvenMotion(object, 3);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, EvenMotionTest, ::testing::Values(60, 144));

}  // namespace
