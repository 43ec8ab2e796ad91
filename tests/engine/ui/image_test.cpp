#include "engine/ui/image.h"

#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::UITest;

namespace {

using Image = engine::ui::Image;  // not the pixels

class ImageTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // A 64 x 32 texture whose right half is the picture: 32 x 32 with 8-pixel borders, left half see-through.
    engine::Image pixels(64, 32, Color32(0, 0, 0, 0));
    for (int y = 0; y < 32; ++y)
      for (int x = 32; x < 64; ++x) pixels.SetPixel(x, y, Color32(255, 255, 255, x < 48 ? 255 : 100));
    texture = std::make_shared<Texture2D>(pixels, TextureSettings{.keepPixels = true});
    sprite = Sprite::Create(texture, Rect(32, 0, 32, 32), {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    rt = &Box("Image", Rect(100, 100, 200, 100));
    rt->SetPivot({0.5f, 0.5f});
    image = &rt->gameObject().AddComponent<Image>();
    image->SetSprite(sprite.get());
  }
  const std::vector<Vertex2D>& Mesh() {
    Frames(1);
    return image->canvasRenderer().vertices();
  }

  std::shared_ptr<Texture2D> texture;
  std::unique_ptr<Sprite> sprite;
  RectTransform* rt = nullptr;
  Image* image = nullptr;
};

TEST_F(ImageTest, SimpleQuadRunsLowerLeftUpperLeftUpperRightLowerRight) {
  const auto& v = Mesh();
  ASSERT_EQ(v.size(), 4u);
  const Vector2 corners[] = {{-100, -50}, {-100, 50}, {100, 50}, {100, -50}};
  const auto uv = sprite->uv();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Vector2(v[i].position), corners[i]) << i;
    EXPECT_EQ(v[i].uv, uv[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(image->canvasRenderer().indices(), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));

  image->SetPreserveAspect(true);  // a square picture in a 200 x 100 rect: 100 x 100 in the middle
  const auto& kept = Mesh();
  EXPECT_EQ(Vector2(kept[0].position), Vector2(-50, -50));
  EXPECT_EQ(Vector2(kept[2].position), Vector2(50, 50));

  image->SetNativeSize();
  Frames(1);
  EXPECT_EQ(rt->rect().size(), Vector2(32, 32));
  EXPECT_EQ(image->preferredWidth(), 32);
}

TEST_F(ImageTest, SlicedKeepsBordersAndShrinksThemWhenTheRectIsSmall) {
  image->SetType(Image::Type::Sliced);
  const auto& v = Mesh();
  ASSERT_EQ(v.size(), 36u);  // nine quads
  // The first quad is the lower-left corner: 8 x 8 at the rect's corner, with the picture's corner.
  EXPECT_EQ(Vector2(v[0].position), Vector2(-100, -50));
  EXPECT_EQ(Vector2(v[2].position), Vector2(-92, -42));
  EXPECT_FLOAT_EQ(v[2].uv.x, 40.0f / 64);
  EXPECT_FLOAT_EQ(v[2].uv.y, 8.0f / 32);
  EXPECT_EQ(image->preferredWidth(), 16);

  image->SetFillCenter(false);
  EXPECT_EQ(Mesh().size(), 32u);
  rt->SetSizeDelta({8, 100});  // narrower than both borders: they share the width
  const auto& narrow = Mesh();
  EXPECT_EQ(Vector2(narrow[2].position).x, 0);
}

TEST_F(ImageTest, TiledRepeatsTheMiddleAndCutsTheLastTile) {
  sprite = Sprite::Create(texture, Rect(32, 0, 32, 32), {0.5f, 0.5f}, 100);
  image->SetSprite(sprite.get());
  image->SetType(Image::Type::Tiled);
  rt->SetSizeDelta({80, 64});
  const auto& v = Mesh();
  ASSERT_EQ(v.size(), 3u * 2 * 4);  // 32-wide tiles: 32, 32, 16 across; 2 up
  // The last tile of the first row is half a tile wide and shows half the picture.
  EXPECT_EQ(Vector2(v[8].position), Vector2(24, -32));
  EXPECT_EQ(Vector2(v[10].position), Vector2(40, 0));
  EXPECT_FLOAT_EQ(v[10].uv.x, 0.5f + 0.25f);
}

TEST_F(ImageTest, FilledCutsByMethodOriginAndAmount) {
  image->SetType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    size_t vertices;
    Rect bounds;  ///< Of the mesh, in local space.
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, true, 0.25f, 4, Rect(-100, -50, 50, 100)},
      {Image::FillMethod::Horizontal, 1, true, 0.25f, 4, Rect(50, -50, 50, 100)},
      {Image::FillMethod::Vertical, 1, true, 0.5f, 4, Rect(-100, 0, 200, 50)},
      {Image::FillMethod::Radial360, 0, true, 0.5f, 8, Rect(-100, -50, 100, 100)},  // clockwise from the bottom
      {Image::FillMethod::Radial360, 0, false, 0.5f, 8, Rect(0, -50, 100, 100)},
      {Image::FillMethod::Radial360, 0, true, 1, 4, Rect(-100, -50, 200, 100)},
      {Image::FillMethod::Radial180, 0, true, 0.5f, 4, Rect(-100, -50, 100, 100)},  // up to the top
      {Image::FillMethod::Radial90, 0, true, 0.5f, 4, Rect(-100, -50, 200, 100)},
      {Image::FillMethod::Radial360, 0, true, 0, 0, Rect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " from " << c.origin
                                    << (c.clockwise ? " cw " : " ccw ") << c.amount);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    const auto& v = Mesh();
    ASSERT_EQ(v.size(), c.vertices);
    if (v.empty()) continue;
    Vector2 mn(1e9f, 1e9f), mx(-1e9f, -1e9f);
    for (const Vertex2D& p : v) {
      mn = Vector2::Min(mn, p.position);
      mx = Vector2::Max(mx, p.position);
    }
    EXPECT_EQ(Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y), c.bounds);
  }
  // Radial90 at a half: the cut runs from the lower-left corner to the middle of the far side.
  image->SetFillMethod(Image::FillMethod::Radial90);
  image->SetFillAmount(0.5f);
  const auto& v = Mesh();
  EXPECT_EQ(Vector2(v[0].position), Vector2(-100, -50));
  EXPECT_EQ(Vector2(v[2].position), Vector2(100, 50));
  EXPECT_EQ(Vector2(v[3].position), Vector2(100, 50));  // collapsed onto the cut
}

TEST_F(ImageTest, AlphaHitTestReadsThePicture) {
  rt->SetSizeDelta({32, 32});
  Frames(1);
  // The image covers 84..116 on both axes of the screen; its left half is opaque, its right half 100 / 255.
  EXPECT_TRUE(image->IsRaycastLocationValid({90, 100}, nullptr));
  image->alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_TRUE(image->IsRaycastLocationValid({90, 100}, nullptr));
  EXPECT_FALSE(image->IsRaycastLocationValid({110, 100}, nullptr));
  image->alphaHitTestMinimumThreshold = 0.3f;
  EXPECT_TRUE(image->IsRaycastLocationValid({110, 100}, nullptr));

  auto unreadable = std::make_shared<Texture2D>(engine::Image(4, 4, Color32(255, 255, 255, 255)));
  auto plain = Sprite::Create(unreadable, Rect(0, 0, 4, 4));
  image->SetSprite(plain.get());
  fallwise::testing::ExpectLog expect("keeps its pixels");
  EXPECT_TRUE(image->IsRaycastLocationValid({110, 100}, nullptr));
}

}  // namespace
