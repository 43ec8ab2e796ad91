// The mouse drag on the 3D physics: a press on a body hangs it on a spring under the pointer at the distance it was
// picked up, a kinematic body or one on the ignored layer is left alone, and the body gets its drag back on release.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_backend.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/spring_joint.h"
#include "samples/utilities/mouse_drag_rigidbody.h"
#include "support/input_hook.h"
#include "support/log_guard.h"

namespace samples {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class MouseDragTest : public fallwise::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Physics::ResetSettings();
    engine::Physics::SetGravity({0, 0, 0});
    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag(std::string(engine::Camera::kMainCameraTag));
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<engine::Camera>();
    camera->orthographic = false;
    drag = &eye.AddComponent<MouseDragRigidbody>();
  }
  void TearDown() override {
    engine::Physics::ResetSettings();
    WorldTest::TearDown();
  }
  engine::Rigidbody& Crate(Vector3 at) {
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().SetPosition(at);
    crate.AddComponent<engine::BoxCollider>();
    auto& body = crate.AddComponent<engine::Rigidbody>();
    body.drag = 0.5f;
    return body;
  }
  Vector2 OnScreen(Vector3 world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  engine::Camera* camera = nullptr;
  MouseDragRigidbody* drag = nullptr;
  fallwise::testing::InputHook input;
};

TEST_F(MouseDragTest, APressHangsTheBodyOnASpringThatFollowsThePointer) {
  engine::Rigidbody& body = Crate({0, 0, 0});
  Frames(1);
  engine::InputBackend::MouseMove(OnScreen({0, 0, 0}));
  engine::InputBackend::MouseButtonDown(0);
  Frames(1);
  ASSERT_TRUE(drag->springJoint);
  EXPECT_EQ(drag->springJoint->connectedBody(), &body);
  EXPECT_EQ(drag->springJoint->spring, 50);
  EXPECT_EQ(body.drag, 10);
  EXPECT_EQ(body.angularDrag, 5);
  EXPECT_NEAR(drag->springJoint->transform().position().z, -0.5f, 1e-3f);  // the crate's near face
  // The anchor follows the pointer at the distance of the pick, 9.5, and the spring pulls the crate after it.
  engine::InputBackend::MouseMove(OnScreen({2, 0, -0.5f}));
  Frames(120);
  EXPECT_NEAR(drag->springJoint->transform().position().x, 2 * 9.5f / std::hypot(9.5f, 2.0f), 5e-3f);
  EXPECT_GT(body.transform().position().x, 1);
  engine::InputBackend::MouseButtonUp(0);
  Frames(1);
  EXPECT_EQ(drag->springJoint->connectedBody(), nullptr);
  EXPECT_EQ(body.drag, 0.5f);
  EXPECT_EQ(body.angularDrag, 0.05f);
}

TEST_F(MouseDragTest, KinematicBodiesAndTheIgnoredLayerAreNotPicked) {
  engine::Rigidbody& fixed = Crate({0, 0, 0});
  fixed.isKinematic = true;
  engine::Rigidbody& hidden = Crate({3, 0, 0});
  hidden.gameObject().SetLayer(engine::Physics::kIgnoreRaycastLayer);
  Frames(1);
  for (Vector3 at : {Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(-3, 0, 0)}) {
    engine::InputBackend::MouseMove(OnScreen(at));
    engine::InputBackend::MouseButtonDown(0);
    Frames(1);
    engine::InputBackend::MouseButtonUp(0);
    Frames(1);
  }
  EXPECT_FALSE(drag->springJoint);
}

}  // namespace
}  // namespace samples
