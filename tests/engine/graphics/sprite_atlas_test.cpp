#include "engine/graphics/sprite_atlas.h"

#include <gtest/gtest.h>

#include "engine/graphics/image_codec.h"
#include "engine/graphics/scene_fixture.h"
#include "engine/graphics/screen.h"

using namespace engine;
using fallwise::testing::kBlack;
using fallwise::testing::kRed;
using fallwise::testing::Near;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A red square from 20 to 80 in a drawing of 100 x 100: its edges fall on whole units.
constexpr std::string_view kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect x="20" y="20" width="60" height="60" fill="#ff0000"/></svg>)";

class SpriteAtlasTest : public fallwise::testing::SceneTest {};

TEST_F(SpriteAtlasTest, ASpriteKeepsItsWorldSizeAtAnyScale) {
  SpriteAtlas atlas;
  auto square = atlas.Add("square", Bytes(kSquare), "square.svg");
  auto wide = atlas.Add("wide", Bytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="50"/>)"),
                        "wide.svg", {.pixelsPerUnit = 50, .pivot = {0, 0}, .border = {10, 0, 10, 0}});
  EXPECT_EQ(square->texture(), nullptr);  // no pixels before the build
  for (float scale : {1.0f, 0.5f, 2.0f}) {
    SCOPED_TRACE(scale);
    atlas.Build(scale);
    EXPECT_EQ(atlas.scale(), scale);
    EXPECT_EQ(square->rect().width, 100 * scale);
    EXPECT_FLOAT_EQ(square->pixelsPerUnit(), 100 * scale);
    EXPECT_TRUE(square->worldSize() == Vector2(1, 1));
    EXPECT_TRUE(wide->worldSize() == Vector2(6, 1));
    EXPECT_TRUE(wide->border().Equals(Vector4(10 * scale, 0, 10 * scale, 0)));
    EXPECT_EQ(square->texture(), wide->texture());  // one page
  }
  // A small change of scale is skipped; a large one builds again into the same sprites.
  EXPECT_FALSE(atlas.Rescale(2.2f));
  EXPECT_EQ(atlas.scale(), 2.0f);
  EXPECT_TRUE(atlas.Rescale(0.75f));
  EXPECT_EQ(atlas.GetSprite("square"), square);
  EXPECT_EQ(square->rect().width, 75);
  EXPECT_TRUE(square->worldSize() == Vector2(1, 1));
}

TEST_F(SpriteAtlasTest, AHalfSizeWindowDrawsTheSameWorldSize) {
  for (Vector2Int window : {Vector2Int{540, 960}, Vector2Int{270, 480}}) {
    SCOPED_TRACE(window.ToString());
    Open({540, 960}, window);
    SpriteAtlas atlas;
    auto square = atlas.Add("square", Bytes(kSquare), "square.svg");
    atlas.Build(Screen::pixelScale());
    EXPECT_EQ(square->rect().width, static_cast<float>(window.x) / 540 * 100);
    Camera& camera = MakeCamera();
    AddSprite(square, {0, 0, 0});
    Image frame = Frame();
    // The square covers 0.6 units, from design pixel 240 to 300 across, at both sizes.
    EXPECT_TRUE(Near(At(frame, {242, 480}), kRed));
    EXPECT_TRUE(Near(At(frame, {298, 505}), kRed));
    EXPECT_TRUE(Near(At(frame, {238, 480}), kBlack));
    EXPECT_TRUE(Near(At(frame, {302, 480}), kBlack));
    EXPECT_TRUE(Near(AtWorld(frame, camera, {0.29f, 0.29f, 0}), kRed));
  }
}

TEST_F(SpriteAtlasTest, AnSvgSpriteIsSharpAtTwoWindowSizes) {
  for (int factor : {1, 2}) {
    SCOPED_TRACE(factor);
    Open({540, 960}, {540 * factor, 960 * factor});
    SpriteAtlas atlas;
    auto square = atlas.Add("square", Bytes(kSquare), "square.svg");
    atlas.Build(Screen::pixelScale());
    MakeCamera();
    AddSprite(square, {0, 0, 0});
    Image frame = Frame();
    // Across the left edge (design pixel 240) the real pixels go straight from background to red: a picture
    // rasterised for a smaller window and stretched would blur over two real pixels.
    const int row = 480 * factor + 5;
    int blurred = 0;
    for (int x = 230 * factor; x < 250 * factor; ++x) {
      Color32 c = frame.GetPixel(x, row);
      if (!Near(c, kBlack, 8) && !Near(c, kRed, 8)) ++blurred;
    }
    EXPECT_LE(blurred, 0);
    EXPECT_TRUE(Near(frame.GetPixel(240 * factor, row), kRed));
    EXPECT_TRUE(Near(frame.GetPixel(240 * factor - 1, row), kBlack));
  }
}

TEST_F(SpriteAtlasTest, PicturesArePackedShrunkOrGivenTheirOwnTexture) {
  Image checker(64, 32, Color32(0, 0, 255, 255));
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) checker.SetPixel(x, y, Color32(255, 255, 255, 255));
  ASSERT_TRUE(SavePng(checker, (data / "halves.png").string()));
  data.Write("big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"/>)");

  SpriteAtlas atlas("small pages", {.pageSize = {128, 128}});
  auto halves = atlas.AddFile((data / "halves.png").string());
  auto big = atlas.AddFile((data / "big.svg").string());
  ASSERT_NE(halves, nullptr);
  ASSERT_NE(big, nullptr);
  {
    fallwise::testing::ExpectLog expect("cannot read the picture");
    EXPECT_EQ(atlas.AddFile((data / "missing.png").string()), nullptr);
  }
  EXPECT_EQ(atlas.GetSprite("halves"), halves);

  atlas.Build(0.5f);
  EXPECT_EQ(halves->rect().width, 32);                        // shrunk to the scale...
  EXPECT_TRUE(halves->worldSize() == Vector2(0.64f, 0.32f));  // ...at the same world size
  ASSERT_EQ(atlas.pages().size(), 1u);
  EXPECT_EQ(big->texture(), atlas.pages()[0]);  // 100 x 50 fits
  atlas.Build(1);
  EXPECT_EQ(halves->rect().width, 64);
  ASSERT_EQ(atlas.pages().size(), 2u);
  EXPECT_NE(big->texture(), halves->texture());  // 200 x 100 does not fit a page
  EXPECT_EQ(big->rect(), Rect(0, 0, 200, 100));
}

}  // namespace
