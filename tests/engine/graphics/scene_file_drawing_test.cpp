// Cameras, sprites and sorting layers as scene files write them, with the sprites loaded by key from SVG files.
#include <gtest/gtest.h>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine_types.h"
#include "engine/graphics/scene_fixture.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sorting_layer.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::kBlack;
using fallwise::testing::kGreen;
using fallwise::testing::kRed;
using fallwise::testing::Near;

namespace {

class SceneFileDrawingTest : public fallwise::testing::SceneTest {
 protected:
  // The tests point the global content root at a TempContent that is a local of the test body and
  // gone by now, so the root goes back to the fixture content for the tests that follow.
  void TearDown() override {
    SceneTest::TearDown();
    Content::SetRoot(fallwise::testing::FixtureContent());
  }
};

TEST_F(SceneFileDrawingTest, ASceneFileDrawsWhatItDescribes) {
  RegisterEngineTypes();
  fallwise::testing::TempContent content;
  // Sorting layers are listed from back to front, so "Front" covers "Default"; "Hidden" is object
  // layer 3, which the camera's culling mask below leaves out.
  content.Write("settings/project.json", R"({"layers": {"Default": 0, "Hidden": 3},
    "sortingLayers": ["Back", "Default", "Front"], "scenes": ["scenes/main.json"]})");
  content.Write("resources/art/square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect width="100" height="100" fill="#ff0000"/></svg>)");
  content.Write("resources/art/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50">
<rect width="200" height="50" fill="#00ff00"/></svg>)");
  content.Write("scenes/main.json", R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": {"Camera": {"orthographicSize": 4.8, "backgroundColor": "#000000", "cullingMask": ["Default"]}}},
    {"name": "Square", "components": {"SpriteRenderer": {"sprite": "art/square", "sortingLayerName": "Front"}}},
    {"name": "Bar", "position": [0.5, 0],
     "components": {"SpriteRenderer": {"sprite": "art/wide", "sortingOrder": 50}}},
    {"name": "Unseen", "layer": "Hidden", "position": [-1.5, 0],
     "components": {"SpriteRenderer": {"sprite": "art/square"}}}
  ]})");
  Content::SetRoot(content.root());
  EXPECT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Back", "Default", "Front"}));

  SceneManager::LoadScene("main");
  // The picture of this first frame is dropped and only the second is probed, so the test does not
  // ask that the scene is drawn in the very first frame after LoadScene.
  Frame();
  Image frame = Frame();
  // MakeCamera is not called here, so the main camera has to be the one the file describes, found
  // by its tag.
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  // The square spans x from -0.5 to 0.5 and the bar, centred on 0.5, from -0.5 to 1.5: they
  // overlap at 0.2, and at 1.2 there is only the bar. The view reaches 2.7 either way, so -1.5
  // would show the hidden square if the mask let it through.
  EXPECT_TRUE(Near(AtWorld(frame, *camera, {0.2f, 0, 0}), kRed));     // the front layer wins over order 50
  EXPECT_TRUE(Near(AtWorld(frame, *camera, {1.2f, 0, 0}), kGreen));   // the bar is 2 units wide
  EXPECT_TRUE(Near(AtWorld(frame, *camera, {-1.5f, 0, 0}), kBlack));  // not in the culling mask
  EXPECT_EQ(stats().culled, 1);
}

TEST_F(SceneFileDrawingTest, ImportSettingsBesideAPictureGiveItsPivotBorderResolutionAndColourDepth) {
  RegisterEngineTypes();
  fallwise::testing::TempContent content;
  content.Write("resources/art/panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
<rect width="100" height="50" fill="#ff0000"/></svg>)");
  content.Write("resources/art/panel.sprite.json",
                R"({"pixelsPerUnit": 50, "pivot": [0, 0], "border": [10, 5, 10, 5], "readable": true})");
  content.Write("resources/art/bad.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
  content.Write("resources/art/bad.sprite.json", R"({"pivot": "middle", "colour": 1, "resolution": 2})");
  content.Write("resources/art/sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">
<rect width="400" height="200" fill="#2040a0"/></svg>)");
  content.Write("resources/art/sky.sprite.json", R"({"pixelsPerUnit": 200, "resolution": 0.25})");
  // 16-bit colour for an opaque picture (its rectangle overhangs, so that no edge pixel is part covered), not for one
  // that lets what is behind it through.
  content.Write("resources/art/wall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
<rect x="-8" y="-8" width="80" height="48" fill="#406080"/></svg>)");
  content.Write("resources/art/wall.sprite.json", R"({"rgb565": true})");
  content.Write("resources/art/glass.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
<rect x="-8" y="-8" width="80" height="48" fill="#406080" opacity="0.5"/></svg>)");
  content.Write("resources/art/glass.sprite.json", R"({"rgb565": true})");
  Content::SetRoot(content.root());

  {
    // Each guard expects one message from the single load in this block: a pivot that is not a
    // pair of numbers, a setting that is not known and a resolution of 2. None of them stops the
    // sprite from loading.
    fallwise::testing::ExpectLog wrong("wrong value for 'pivot'");
    fallwise::testing::ExpectLog unknown("unknown sprite setting 'colour'");
    fallwise::testing::ExpectLog resolution("wrong value for 'resolution'");
    EXPECT_NE(Resources::Load<Sprite>("art/bad"), nullptr);
  }
  Sprite* panel = Resources::Load<Sprite>("art/panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->pivot() == Vector2(0, 0));
  EXPECT_NEAR(panel->bounds().size().x, 2.0f, 1e-3f);  // 100 design pixels at 50 a unit
  ASSERT_TRUE(panel->texture()->readable());
  EXPECT_EQ(panel->texture()->GetPixel(1, 1).r, 255);
  // The settings of art/bad do not mention 'readable', and without it the pixels cannot be read
  // back.
  EXPECT_FALSE(Resources::Load<Sprite>("art/bad")->texture()->readable());
  // A quarter of the pixels each way, drawn as large.
  Sprite* sky = Resources::Load<Sprite>("art/sky");
  ASSERT_NE(sky, nullptr);
  // The rect is in texture pixels: 400 by 200 becomes 100 by 50 at a pixel scale of 1. The size in
  // the world still follows the design pixels, 400 / 200 = 2 units.
  EXPECT_NEAR(sky->rect().width, 400 * Screen::pixelScale() / 4, 1.0f);
  EXPECT_NEAR(sky->rect().height, 200 * Screen::pixelScale() / 4, 1.0f);
  EXPECT_NEAR(sky->bounds().size().x, 2.0f, 1e-3f);
  EXPECT_NEAR(sky->bounds().size().y, 1.0f, 0.02f);

  Sprite* wall = Resources::Load<Sprite>("art/wall");
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(wall->texture()->settings().rgb565);
  {
    // RGB565 has no bits for alpha, so the half-transparent glass would lose what shows through
    // it; the setting is dropped with a warning and the sprite still loads.
    fallwise::testing::ExpectLog opaque("is set to 16-bit colour but is not opaque");
    Sprite* glass = Resources::Load<Sprite>("art/glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_FALSE(glass->texture()->settings().rgb565);
  }
}

}  // namespace
