// The camera rigs and the helpers a camera controller owns, on the engine's clock and 3D physics.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_state.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "samples/camera/camera_motion.h"
#include "samples/camera/camera_rigs.h"
#include "samples/input/virtual_input_manager.h"
#include "support/log_guard.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kNear = 1e-4f;

class Owner : public engine::Behaviour {};

class CameraRigTest : public fallwise::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Physics::ResetSettings();
    engine::QualitySettings::SetShadowDistance(150);
  }
  void TearDown() override {
    engine::InputState::Current().mousePosition = {};
    VirtualInputManager::Reset();
    WorldTest::TearDown();
  }
  static engine::Camera& MakeCamera(Vector3 position, bool main = true) {
    GameObject& object = GameObject::Create("Camera");
    if (main) object.SetTag(std::string(engine::Camera::kMainCameraTag));
    object.transform().SetPosition(position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = false;
    return camera;
  }
  static engine::BoxCollider& Box(Vector3 position, Vector3 size) {
    GameObject& object = GameObject::Create("Box");
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = size;
    return box;
  }
  Owner& owner() {
    if (owner_ == nullptr) owner_ = &GameObject::Create("Owner").AddComponent<Owner>();
    return *owner_;
  }

 private:
  Owner* owner_ = nullptr;
};

// The head bob's default curve lasts 2; at speed 0 it stays at rest; a big step wraps one cycle only; a step length
// of 0 holds it.
TEST_F(CameraRigTest, HeadBobFollowsItsCurve) {
  engine::Camera& camera = MakeCamera({0, 0, 0});
  camera.transform().SetLocalPosition({0.5f, 1.6f, 0.2f});
  CurveHeadBob bob;
  bob.Attach(camera, 2);
  EXPECT_EQ(bob.curveDuration, 2);
  Frames(1);  // a frame time of 1/60
  EXPECT_TRUE(bob.Advance(0) == Vector3(0.5f, 1.6f, 0));
  bob.liftRateFactor = 2;
  bob.Advance(60 * 2 * 0.5f);  // half a unit of curve time a call
  EXPECT_NEAR(bob.swayPhase, 0.5f, kNear);
  EXPECT_NEAR(bob.liftPhase, 1, kNear);
  const Vector3 top = bob.Advance(0);
  EXPECT_NEAR(top.x, 0.5f + 0.33f, kNear);  // the curve's peak of 1 at 0.5
  EXPECT_NEAR(top.y, 1.6f, kNear);          // and 0 at 1
  bob.Advance(60 * 2 * 5.0f);               // five units: reduced by one cycle only
  EXPECT_NEAR(bob.swayPhase, 3.5f, kNear);
  bob.Advance(0);
  EXPECT_NEAR(bob.swayPhase, 1.5f, kNear);

  bob.Attach(camera, 0);
  bob.Advance(100);
  EXPECT_NEAR(bob.swayPhase, 1.5f, kNear);
}

// The bob cycle rises to its peak and back over two half cycles of physics steps; with no half cycle it is 0 at
// once.
TEST_F(CameraRigTest, LerpBobRisesAndFalls) {
  LerpBob bob;
  bob.peakOffset = 2;
  owner().StartCoroutine(bob.MakeCycle());
  EXPECT_EQ(bob.Displacement(), 0);
  bob.halfCycleTime = 0.1f;
  owner().StartCoroutine(bob.MakeCycle());
  float highest = 0;
  bool fell = false;
  for (int i = 0; i < 20; ++i) {
    const float before = bob.Displacement();
    engine::World::Get().Step(0.02);
    highest = std::max(highest, bob.Displacement());
    if (bob.Displacement() < before) fell = true;
  }
  EXPECT_GT(highest, 1.5f);
  EXPECT_LE(highest, 2);
  EXPECT_TRUE(fell);
  EXPECT_EQ(bob.Displacement(), 0);
}

// The kick checks what it is given, rises along its curve, and comes back to exactly the rest view. Started
// part-way, it goes on from where the view stands, that fraction of the kick being the same fraction of the rise
// or fall time.
TEST_F(CameraRigTest, FovKickWidensAndRestores) {
  engine::Camera& camera = MakeCamera({0, 0, 0});
  camera.fieldOfView = 60;
  FovKick kick;
  EXPECT_THROW(kick.Attach(&camera), std::invalid_argument);  // no curve yet
  EXPECT_EQ(kick.controlledCamera.Get(), nullptr);
  kick.kickCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_THROW(kick.Attach(nullptr), std::invalid_argument);
  kick.Attach(&camera);
  EXPECT_EQ(kick.restFov, 60);

  owner().StartCoroutine(kick.Rise());
  Frames(30);
  EXPECT_GT(camera.fieldOfView, 61);
  EXPECT_LT(camera.fieldOfView, 62);
  Frames(40);
  EXPECT_GT(camera.fieldOfView, 62.9f);  // the last value reached, just short of the top
  EXPECT_LE(camera.fieldOfView, 63);

  // Half way up with a rise of 2 s: it carries on from there, with 1 s to go.
  kick.riseTime = kick.fallTime = 2;
  camera.fieldOfView = 61.5f;
  owner().StartCoroutine(kick.Rise());
  EXPECT_NEAR(camera.fieldOfView, 61.5f, kNear);
  Frames(50);
  EXPECT_GT(camera.fieldOfView, 62.5f);
  Frames(20);
  const float top = camera.fieldOfView;
  Frames(5);
  EXPECT_EQ(camera.fieldOfView, top);  // it ended within the second

  camera.fieldOfView = 63;  // at the top already: nothing to do
  owner().StartCoroutine(kick.Rise());
  Frames(5);
  EXPECT_EQ(camera.fieldOfView, 63);

  camera.fieldOfView = 61.5f;
  owner().StartCoroutine(kick.Fall());
  EXPECT_NEAR(camera.fieldOfView, 61.5f, kNear);
  Frames(70);
  EXPECT_EQ(camera.fieldOfView, 60);

  // No kick, no rise or fall time: nothing to divide by, and the view stays at rest.
  kick.kickAmount = 0;
  kick.riseTime = kick.fallTime = 0;
  owner().StartCoroutine(kick.Rise());
  owner().StartCoroutine(kick.Fall());
  Frames(2);
  EXPECT_EQ(camera.fieldOfView, 60);
}

// The focus is what lies straight ahead of the camera's place on its anchor, within 100.
TEST_F(CameraRigTest, LookAtHitFocusAimsAtWhatIsAhead) {
  engine::Camera& camera = MakeCamera({5, 1, 0});
  GameObject& rider = GameObject::Create("Rider");
  engine::BoxCollider& wall = Box({0, 1, 10}, {4, 4, 1});
  LookAtHitFocus focus(&camera, &rider.transform(), {0, 1, 0});
  focus.FindFocus();
  ASSERT_TRUE(focus.hasFocus);
  EXPECT_TRUE(focus.focusPoint == Vector3(0, 1, 9.5f));
  focus.LookAtFocus();
  EXPECT_TRUE(camera.transform().forward() == (Vector3(0, 1, 9.5f) - Vector3(5, 1, 0)).normalized());

  wall.transform().SetPosition({0, 1, 101});
  focus.FindFocus();
  EXPECT_FALSE(focus.hasFocus);
  camera.transform().SetRotation(engine::Quaternion::identity());
  focus.LookAtFocus();
  EXPECT_TRUE(camera.transform().forward() == Vector3(0, 0, 1));
}

// Shadows by height: the near settings at 10 and below, the far ones (no strength left) at 1000 and above; a change
// of 1 or less leaves the smoothed height; without a main camera it fails with a null reference.
TEST_F(CameraRigTest, ShadowsAdaptToTheCameraHeight) {
  Box({0, -0.5f, 0}, {100, 1, 100});  // ground with its top at 0
  engine::Camera& camera = MakeCamera({0, 5, 0});
  GameObject& sun = GameObject::Create("Sun");
  auto& light = sun.AddComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.shadowStrength = 0.7f;
  auto& shadows = GameObject::Create("Shadows").AddComponent<AdaptiveShadowDistance>();
  shadows.shadowLight = &light;
  shadows.settleTime = 0.01f;
  Frames(30);
  EXPECT_NEAR(shadows.filteredHeight, 5, 1);
  EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 80);
  EXPECT_FLOAT_EQ(light.shadowBias, 1);
  EXPECT_FLOAT_EQ(light.shadowStrength, 0.7f);

  camera.transform().SetPosition({0, 2000, 0});
  Frames(60);
  EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 10000);
  EXPECT_FLOAT_EQ(light.shadowBias, 0.1f);
  EXPECT_FLOAT_EQ(light.shadowStrength, 0);

  // Half way in height: bias eased towards the far value, strength half gone.
  shadows.filteredHeight = 505;
  camera.transform().SetPosition({0, 505.8f, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(shadows.filteredHeight, 505);
  EXPECT_NEAR(engine::QualitySettings::shadowDistance(), 80 + (10000 - 80) * 0.5f, 0.01f);
  EXPECT_NEAR(light.shadowBias, 1 + (0.1f - 1) * 0.75f, 1e-5f);
  EXPECT_NEAR(light.shadowStrength, 0.35f, 1e-5f);

  camera.gameObject().SetTag("Untagged");
  fallwise::testing::ExpectLog error("no main camera");
  Frames(1);
}

// A fixed offset from its target; a chase camera behind the target's yaw at its own height with no damping.
TEST_F(CameraRigTest, FollowersKeepTheirPlace) {
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition({1, 2, 3});
  auto& offset = GameObject::Create("Above").AddComponent<FollowOffset>();
  offset.followed = &target.transform();
  engine::Camera& camera = MakeCamera({0, 4, -20});
  auto& chase = camera.gameObject().AddComponent<SmoothFollowCamera>();
  Frames(1);
  EXPECT_TRUE(offset.transform().position() == Vector3(1, 9.5f, 3));
  EXPECT_TRUE(chase.transform().position() == Vector3(0, 4, -20));  // nothing to follow yet

  chase.followed = &target.transform();
  target.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  Frames(1);
  EXPECT_TRUE(chase.transform().position() == Vector3(1, 4, -7));
  EXPECT_TRUE(chase.transform().forward() == (Vector3(1, 2, 3) - Vector3(1, 4, -7)).normalized());
  // With damping it turns after the target's yaw and climbs to its height above.
  chase.turnDamping = chase.liftDamping = 6;
  Frames(120);
  EXPECT_NEAR(chase.transform().position().x, 1 - 10, 0.05f);
  EXPECT_NEAR(chase.transform().position().y, 2 + 5, 0.05f);
}

// Looking about: by the mouse across the screen, or by the look axes mapped across the range or accumulated and
// clamped to half of it; a positive pitch tilts the view up.
TEST_F(CameraRigTest, MouseRotatorLooksAboutWithinItsLimits) {
  engine::Screen::SetDesignSize({1080, 1920});
  GameObject& head = GameObject::Create("Head");
  auto& rotator = head.AddComponent<MouseRotator>();
  rotator.useLookAxes = false;
  engine::InputState::Current().mousePosition = {540, 960};
  Frames(1);
  EXPECT_TRUE(rotator.aimAngles == Vector3::zero());
  engine::InputState::Current().mousePosition = {1080, 1920};
  Frames(1);
  EXPECT_TRUE(rotator.aimAngles == Vector3(35, 35, 0));

  rotator.useLookAxes = true;
  rotator.smoothing = 0;
  VirtualInputManager::SetAxisValue(kLookVerticalAxisName, 0.5f);  // mapped: three quarters across
  VirtualInputManager::SetAxisValue(kLookHorizontalAxisName, 1);   // accumulated, 10 a frame
  Frames(1);
  EXPECT_FLOAT_EQ(rotator.aimAngles.x, 17.5f);
  EXPECT_FLOAT_EQ(rotator.aimAngles.y, 35);  // 35 + 10, clamped
  Frames(1);
  EXPECT_FLOAT_EQ(rotator.aimAngles.y, 35);
  EXPECT_GT(head.transform().forward().y, 0.2f);  // looking up
  EXPECT_GT(head.transform().forward().x, 0.4f);  // and to the right
}

}  // namespace
}  // namespace samples
