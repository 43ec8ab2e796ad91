#include "engine/graphics/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/graphics/scene_fixture.h"

using namespace engine;
using fallwise::testing::kBlack;
using fallwise::testing::kBlue;
using fallwise::testing::kGreen;
using fallwise::testing::kRed;
using fallwise::testing::kWhite;
using fallwise::testing::Near;

namespace {

class SpriteRendererTest : public fallwise::testing::SceneTest {
 protected:
  /// A sprite of an image with crisp pixels, its pivot at the lower left so design pixels are easy to count.
  static std::shared_ptr<Sprite> Crisp(Image image, Vector4 border = {}) {
    auto texture = std::make_shared<Texture2D>(std::move(image), TextureSettings{.linear = false});
    Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Sprite::Create(texture, rect, {0, 0}, kPixelsPerUnit, border);
  }
  /// Where the sprites go: design pixel (20, 280), so that the largest panel fits on the screen.
  static constexpr Vector3 kOrigin{-2.5f, -2, 0};
  /// The frame `x` and `y` design pixels up and right of kOrigin.
  Color32 Probe(const Image& frame, float x, float y) const { return At(frame, Vector2(20 + x, 280 + y)); }
};

// 30 x 30: corners red, edges green, the middle blue, with a 10-pixel border.
Image Panel() {
  Image image(30, 30, kBlue);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
      if (edgeX && edgeY)
        image.SetPixel(x, y, kRed);
      else if (edgeX || edgeY)
        image.SetPixel(x, y, kGreen);
    }
  }
  return image;
}

TEST_F(SpriteRendererTest, SlicedKeepsItsCornersAtAnySize) {
  MakeCamera();
  SpriteRenderer& panel = AddSprite(Crisp(Panel(), {10, 10, 10, 10}), kOrigin);
  panel.drawMode = SpriteDrawMode::Sliced;
  for (Vector2 size : {Vector2(3, 2), Vector2(0.6f, 0.4f), Vector2(0.3f, 0.3f), Vector2(0.1f, 0.1f)}) {
    SCOPED_TRACE(size.ToString());
    panel.size = size;
    Image frame = Frame();
    const float w = size.x * kPixelsPerUnit, h = size.y * kPixelsPerUnit;
    // Each corner is 10 design pixels square whatever the size, or shares a panel too small for two.
    for (auto [x, y] : {std::pair{1.f, 1.f}, std::pair{9.f, 9.f}, std::pair{w - 9, h - 9}, std::pair{w - 1, 1.f}}) {
      EXPECT_TRUE(Near(Probe(frame, x, y), kRed)) << x << ", " << y;
    }
    if (w > 30) {
      EXPECT_TRUE(Near(Probe(frame, 11, 5), kGreen));
      EXPECT_TRUE(Near(Probe(frame, w / 2, h - 5), kGreen));
      EXPECT_TRUE(Near(Probe(frame, 11, 11), kBlue));
      EXPECT_TRUE(Near(Probe(frame, w / 2, h / 2), kBlue));
    }
    EXPECT_TRUE(Near(Probe(frame, w + 1, h / 2), kBlack));
    EXPECT_TRUE(Near(Probe(frame, w / 2, h + 1), kBlack));
  }
}

TEST_F(SpriteRendererTest, TiledRepeatsThePicture) {
  MakeCamera();
  Image stripes(20, 10, kRed);  // left half red, right half blue
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) stripes.SetPixel(x, y, kBlue);
  SpriteRenderer& tiles = AddSprite(Crisp(stripes), kOrigin);
  tiles.drawMode = SpriteDrawMode::Tiled;
  struct Case {
    const char* what;
    SpriteTileMode mode;
    float width;  ///< Design pixels.
    std::vector<std::pair<float, Color32>> probes;
  };
  const Case cases[] = {
      {"continuous", SpriteTileMode::Continuous, 100, {{5, kRed}, {15, kBlue}, {25, kRed}, {75, kBlue}, {95, kBlue}}},
      {"continuous, cut", SpriteTileMode::Continuous, 50, {{41, kRed}, {49, kRed}, {51, kBlack}}},
      // 50 pixels hold two and a half tiles: two, stretched to 25 pixels each.
      {"adaptive", SpriteTileMode::Adaptive, 50, {{11, kRed}, {14, kBlue}, {24, kBlue}, {26, kRed}, {49, kBlue}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tiles.tileMode = c.mode;
    tiles.size = {c.width / kPixelsPerUnit, 0.2f};
    Image frame = Frame();
    for (auto [x, colour] : c.probes) EXPECT_TRUE(Near(Probe(frame, x, 15), colour)) << x;
    EXPECT_TRUE(Near(Probe(frame, 5, 21), kBlack));  // 20 pixels high: two rows
  }
}

TEST_F(SpriteRendererTest, FlippingMirrorsAboutThePivot) {
  MakeCamera();
  // Quarters: lower left red, lower right green, upper left blue, upper right white.
  Image quarters(20, 20, kRed);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) quarters.SetPixel(x, y, y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite));
  auto texture = std::make_shared<Texture2D>(quarters, TextureSettings{.linear = false});
  // The pivot a quarter in from the lower left: flipping mirrors the picture about it, so it moves too.
  SpriteRenderer& renderer =
      AddSprite(Sprite::Create(texture, Rect(0, 0, 20, 20), {0.25f, 0.25f}, kPixelsPerUnit), kOrigin);
  for (auto [flipX, flipY] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(::testing::Message() << "flipX " << flipX << ", flipY " << flipY);
    renderer.flipX = flipX;
    renderer.flipY = flipY;
    Image frame = Frame();
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // Design pixels from the pivot in the unflipped picture, and what is there.
    const std::pair<Vector2, Color32> probes[] = {
        {{10, 10}, kWhite}, {{10, 3}, kGreen}, {{3, 10}, kBlue}, {{-3, -3}, kRed}, {{-10, 3}, kBlack}};
    for (auto [at, colour] : probes) EXPECT_TRUE(Near(Probe(frame, at.x * sx, at.y * sy), colour)) << at.ToString();
    Bounds box = renderer.bounds();
    EXPECT_NEAR(box.min().x - kOrigin.x, flipX ? -0.15f : -0.05f, 1e-5f);
    EXPECT_NEAR(box.max().y - kOrigin.y, flipY ? 0.05f : 0.15f, 1e-5f);
  }
}

TEST_F(SpriteRendererTest, ColourTintsAndASpriteWithoutPixelsDrawsNothing) {
  MakeCamera();
  SpriteRenderer& renderer = AddSprite(Solid(kWhite), kOrigin);
  renderer.color = Color(1, 0, 0, 0.5f);
  Image frame = Frame();
  EXPECT_TRUE(Near(Probe(frame, 0, 0), Color32(127, 0, 0, 255)));
  renderer.sprite = nullptr;
  frame = Frame();
  EXPECT_TRUE(Near(Probe(frame, 0, 0), kBlack));
  EXPECT_EQ(stats().renderers, 0);
  EXPECT_FALSE(renderer.isVisible());
}

}  // namespace
