#include "engine/platform/screen_mapping.h"

#include <gtest/gtest.h>

#include "engine/input/key_code.h"

using namespace engine;

namespace {

TEST(ScreenMapping, LetterboxesTheDesignScreenInAnyWindow) {
  struct Case {
    const char* what;
    Vector2Int window, drawable;
    PixelRect viewport;
  };
  const Case cases[] = {
      {"same shape", {540, 960}, {540, 960}, {0, 0, 540, 960}},
      {"landscape: bars left and right", {1280, 720}, {1280, 720}, {437, 0, 405, 720}},
      {"tall: bars above and below", {540, 1200}, {540, 1200}, {0, 120, 540, 960}},
      {"high-DPI", {540, 960}, {1080, 1920}, {0, 0, 1080, 1920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenMapping m = ScreenMapping::Compute({1080, 1920}, c.window, c.drawable);
    EXPECT_EQ(m.viewport, c.viewport);
    // The design screen's corners land on the viewport's, in pixels and in window points.
    EXPECT_TRUE(m.DesignToPixel({0, 0}) == Vector2(c.viewport.x, c.viewport.y));
    EXPECT_TRUE(m.DesignToPixel({1080, 1920}) ==
                Vector2(c.viewport.x + c.viewport.width, c.viewport.y + c.viewport.height));
    float pointsPerPixel = static_cast<float>(c.window.x) / static_cast<float>(c.drawable.x);
    // The window's top-left corner is the design screen's upper left when there are no bars above.
    Vector2 upperLeft = m.DesignToWindow({0, 1920});
    EXPECT_NEAR(upperLeft.x, c.viewport.x * pointsPerPixel, 1e-3f);
    EXPECT_NEAR(upperLeft.y, (c.drawable.y - c.viewport.y - c.viewport.height) * pointsPerPixel, 1e-3f);
    for (Vector2 design : {Vector2(0, 0), Vector2(540, 960), Vector2(1079.5f, 3), Vector2(-50, 2000)}) {
      EXPECT_TRUE(m.WindowToDesign(m.DesignToWindow(design)) == design) << design.ToString();
      EXPECT_TRUE(m.PixelToDesign(m.DesignToPixel(design)) == design) << design.ToString();
    }
  }
}

TEST(ScreenMapping, WindowPointsCountFromTheTopAndDesignFromTheBottom) {
  ScreenMapping m = ScreenMapping::Compute({1080, 1920}, {1280, 720}, {1280, 720});
  // The top-left pixel of the picture, and a point in the left bar.
  Vector2 top = m.WindowToDesign({437, 0});
  EXPECT_NEAR(top.x, 0, 1e-3f);
  EXPECT_NEAR(top.y, 1920, 1e-3f);
  EXPECT_LT(m.WindowToDesign({100, 360}).x, 0);
  Vector2 delta = m.WindowDeltaToDesign({0, 72});  // down the window
  EXPECT_NEAR(delta.y, -192, 1e-2f);
}

}  // namespace
