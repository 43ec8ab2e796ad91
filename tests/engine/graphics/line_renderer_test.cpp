/*
 * Draws an L-shaped line of three points through the scene fixture and probes single pixels to
 * check its width, corner and ends. The same probes run in world and in local space, shifted by an
 * offset.
 */
#include "engine/graphics/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/graphics/scene_fixture.h"

using namespace engine;
using fallwise::testing::kBlack;
using fallwise::testing::kGreen;
using fallwise::testing::Near;

namespace {

class LineRendererTest : public fallwise::testing::SceneTest {};

TEST_F(LineRendererTest, DrawsItsWidthWithMitredCornersInWorldOrLocalSpace) {
  Camera& camera = MakeCamera();
  GameObject& object = GameObject::Create("Line");
  auto& line = object.AddComponent<LineRenderer>();
  line.positions = {{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}};  // right, then up
  line.SetWidth(0.2f);
  line.SetColor(Color::green());
  object.transform().SetPosition({0.5f, -2, 0});  // ignored in world space

  for (bool world : {true, false}) {
    SCOPED_TRACE(world ? "world space" : "local space");
    line.useWorldSpace = world;
    Vector3 offset = world ? Vector3::zero() : object.transform().position();
    Image frame = Frame();
    auto at = [&](float x, float y) { return AtWorld(frame, camera, offset + Vector3(x, y, 0)); };
    // Half of the 0.2 width lies on either side of the centre line, so 0.08 is inside and 0.12
    // outside.
    EXPECT_TRUE(Near(at(-0.5f, 0.08f), kGreen));
    EXPECT_TRUE(Near(at(-0.5f, -0.08f), kGreen));
    EXPECT_TRUE(Near(at(-0.5f, 0.12f), kBlack));
    EXPECT_TRUE(Near(at(-1.05f, 0), kBlack));      // no cap past the ends
    EXPECT_TRUE(Near(at(0.08f, -0.08f), kGreen));  // the outer corner is filled
    EXPECT_TRUE(Near(at(0.12f, 0.5f), kBlack));
    Bounds box = line.bounds();
    EXPECT_TRUE(box.Contains(offset + Vector3(0.09f, -0.09f, 0)));
    EXPECT_FALSE(box.Contains(offset + Vector3(0.5f, 0.5f, 0)));
  }
  // Three positions have indices 0 to 2, so 3 is out of range: SetPosition changes a point but
  // does not add one.
  EXPECT_THROW(line.SetPosition(3, {}), IndexOutOfRangeError);
}

}  // namespace
