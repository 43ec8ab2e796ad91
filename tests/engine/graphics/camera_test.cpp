/*
 * Checks the camera's conversions between world, screen and viewport, first against points worked
 * out by hand, then by round trips, then against a drawn frame in a letterboxed window. Screen and
 * viewport points carry in z the depth in front of the camera, and that depth is needed to get
 * back to the world. The last test covers which cameras are listed and which one is the main one.
 */
#include "engine/graphics/camera.h"

#include <gtest/gtest.h>

#include "engine/graphics/scene_fixture.h"

using namespace engine;
using fallwise::testing::Near;

namespace {

class CameraTest : public fallwise::testing::SceneTest {};

::testing::AssertionResult Close(Vector3 actual, Vector3 expected, float tolerance) {
  // The distance covers all three components, so an error in depth counts against the same
  // tolerance as one in pixels.
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << actual.ToString() << ", expected " << expected.ToString();
}

TEST_F(CameraTest, KnownPointsOfOrthographicAndPerspectiveViews) {
  Camera& camera = MakeCamera();  // 540 x 960 design pixels, 100 a unit, at z = -10
  EXPECT_EQ(camera.pixelWidth(), 540);
  EXPECT_EQ(camera.pixelHeight(), 960);
  EXPECT_FLOAT_EQ(camera.aspect(), 0.5625f);
  // At 100 pixels a unit the view reaches 2.7 units sideways and 4.8 up from its centre. The
  // origin therefore lands at 270, 480, with depth 0 - (-10) = 10.
  EXPECT_TRUE(Close(camera.WorldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-3f));
  EXPECT_TRUE(Close(camera.WorldToScreenPoint({2.7f, 4.8f, 0}), {540, 960, 10}, 1e-3f));
  EXPECT_TRUE(Close(camera.ScreenToWorldPoint({0, 0, 10}), {-2.7f, -4.8f, 0}, 1e-4f));
  EXPECT_TRUE(Close(camera.WorldToViewportPoint({-2.7f, 0, 5}), {0, 0.5f, 15}, 1e-4f));

  camera.orthographic = false;
  camera.fieldOfView = 90;  // the view's half height equals the distance
  EXPECT_TRUE(Close(camera.WorldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-3f));
  EXPECT_TRUE(Close(camera.WorldToViewportPoint({0, 10, 0}), {0.5f, 1, 10}, 1e-4f));
  // At depth 20 the half height is 20, so a point 10 up is halfway from the centre to the top: 0.5
  // + 0.25 = 0.75.
  EXPECT_TRUE(Close(camera.WorldToViewportPoint({0, 10, 10}), {0.5f, 0.75f, 20}, 1e-4f));
  EXPECT_TRUE(Close(camera.ViewportToWorldPoint({1, 0.5f, 20}), {20 * 0.5625f, 0, 10}, 1e-4f));
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForEveryKindOfCamera) {
  struct Case {
    const char* what;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Rect rect;
  };
  const Case cases[] = {
      {"orthographic", true, {1, 2, -10}, {0, 0, 0}, {0, 0, 1, 1}},
      {"orthographic, rolled", true, {-3, 0.5f, -4}, {0, 0, 30}, {0, 0, 1, 1}},
      {"orthographic, in a corner", true, {0, 0, -10}, {0, 0, 0}, {0.5f, 0, 0.5f, 0.5f}},
      {"perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
      {"perspective, turned", false, {2, -1, -8}, {10, -25, 5}, {0.25f, 0.25f, 0.5f, 0.75f}},
  };
  // The last point lies outside the 540 x 960 screen, since the conversions must not clamp.
  const Vector3 screenPoints[] = {{0, 0, 1}, {270, 480, 10}, {540, 960, 3.5f}, {13, 901, 42}, {600, -20, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Camera& camera = MakeCamera(c.position);
    camera.orthographic = c.orthographic;
    camera.transform().SetEulerAngles(c.euler);
    camera.rect = c.rect;
    for (Vector3 screen : screenPoints) {
      Vector3 world = camera.ScreenToWorldPoint(screen);
      EXPECT_TRUE(Close(camera.WorldToScreenPoint(world), screen, 2e-3f));
      // The ray through the point passes the world point at its distance.
      Ray ray = camera.ScreenPointToRay(screen);
      Vector3 along = world - ray.origin;
      // The cross product grows with the distance from the ray's line, so near zero means the
      // point is on it. The dot product below then rules out a point behind the origin.
      EXPECT_NEAR(Vector3::Cross(along, ray.direction).magnitude(), 0, 1e-3f);
      EXPECT_GT(Vector3::Dot(along, ray.direction), 0);
    }
    Vector3 world{0.3f, -0.7f, 2};
    EXPECT_TRUE(Close(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world, 1e-4f));
    EXPECT_TRUE(Close(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world, 1e-4f));
    DestroyImmediate(&camera.gameObject());
  }
}

TEST_F(CameraTest, ALetterboxedWindowDrawsWhereTheConversionsSay) {
  Open({540, 960}, {960, 600});  // wide: bars left and right
  Camera& camera = MakeCamera({0.5f, -1, -10});
  camera.transform().SetEulerAngles({0, 0, 20});
  const Vector3 target{1.2f, 0.4f, 0};
  AddSprite(Solid(fallwise::testing::kGreen, 20, 20), target);
  Image frame = Frame();
  const ScreenMapping& mapping = runtime->window().mapping();
  // The sprite's centre, from the world to the window's points and back.
  Vector2 windowPoint = mapping.DesignToWindow(camera.WorldToScreenPoint(target));
  Vector3 screen(mapping.WindowToDesign(windowPoint));
  // The trip through the window's 2D points drops the depth, so it is put back: the camera is at z
  // = -10, the target at 0, and a roll about z doesn't change that.
  screen.z = 10;
  EXPECT_TRUE(Close(camera.ScreenToWorldPoint(screen), target, 1e-3f));
  EXPECT_TRUE(Near(AtWorld(frame, camera, target), fallwise::testing::kGreen));
  EXPECT_TRUE(Near(AtWorld(frame, camera, target + Vector3(0.3f, 0, 0)), fallwise::testing::kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(10, 300), fallwise::testing::kBlack));  // a bar
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  // The untagged camera is created first, so being earliest is not enough to become the main one.
  GameObject& side = GameObject::Create("Side");
  Camera& untagged = side.AddComponent<Camera>();
  Camera& first = MakeCamera();
  Camera& second = MakeCamera();
  EXPECT_EQ(Camera::main(), &first);
  EXPECT_EQ(Camera::allCamerasCount(), 3);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  // Switching off the whole object must count the same as disabling the component above.
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&untagged});
  DestroyImmediate(&side);
  // The two tagged cameras still exist here, but disabled or inactive ones are not counted.
  EXPECT_EQ(Camera::allCamerasCount(), 0);
}

}  // namespace
