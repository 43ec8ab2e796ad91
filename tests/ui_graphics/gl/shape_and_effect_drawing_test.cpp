// Shapes and mesh effects drawn on a real GL frame and probed pixel by pixel.
#include <gtest/gtest.h>

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "ui_graphics/curved/curved_graphic_effect.h"
#include "ui_graphics/gl/graphics_drawing_fixture.h"
#include "ui_graphics/gradients/gradient_mesh_effect.h"
#include "ui_graphics/gradients/two_color_gradient_effect.h"
#include "ui_graphics/outlines/font_scaled_outline_effect.h"
#include "ui_graphics/shapes/circle_graphic.h"
#include "ui_graphics/shapes/cut_corner_rect_graphic.h"

using namespace engine;
using namespace ui_graphics;
using namespace fallwise::testing;

namespace {

class ShapeDrawingTest : public GraphicsDrawingTest {};

TEST_F(ShapeDrawingTest, ARingLeavesItsMiddleEmptyAndAPieItsMissingPart) {
  auto& ring = Placed<CircleGraphic>(Rect(100, 100, 400, 400));
  ring.SetColor(Color::red());
  ring.SetFill(false);
  ring.SetThickness(50);
  auto& pie = Placed<CircleGraphic>(Rect(600, 100, 400, 400));
  pie.SetColor(Color::green());
  pie.SetFillPercent(75);  // from the left edge round by the bottom: the upper left quarter is left out
  const Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(300, 300), kBlack));  // the ring's middle
  EXPECT_TRUE(Near(frame.GetPixel(125, 300), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(300, 475), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(300, 160), kBlack));  // inside the ring's width, past it
  EXPECT_TRUE(Near(frame.GetPixel(700, 200), kGreen));
  EXPECT_TRUE(Near(frame.GetPixel(900, 400), kGreen));
  EXPECT_TRUE(Near(frame.GetPixel(700, 400), kBlack));
}

TEST_F(ShapeDrawingTest, ASpriteStoredWithoutAlphaTakesItFromItsAlphaTexture) {
  // The picture is red with no alpha of its own; its alpha texture is opaque on the left and clear on the right.
  auto colour = std::make_shared<Texture2D>(engine::Image(2, 1, Color32(255, 0, 0, 0)));
  engine::Image coverage(2, 1, Color32(255, 255, 255, 255));
  coverage.SetPixel(1, 0, Color32(0, 0, 0, 255));
  auto picture = Sprite::Create(colour, Rect(0, 0, 2, 1));
  picture->SetAssociatedAlphaSplitTexture(std::make_shared<Texture2D>(coverage));
  auto& disc = Placed<CircleGraphic>(Rect(100, 100, 400, 400));
  disc.SetSprite(picture.get());
  const Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(150, 300), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(450, 300), kBlack));
}

TEST_F(ShapeDrawingTest, ACutCornerIsEmptyAndItsBandTakesItsColour) {
  auto& shape = Placed<CutCornerRectGraphic>(Rect(100, 100, 400, 200));
  shape.cornerSize = Vector2(80, 80);
  shape.SetColorUp(Color32(255, 0, 0, 255));
  shape.SetUseColorUp(true);
  shape.SetColor(Color::green());
  const Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(110, 290), kBlack));  // cut away
  EXPECT_TRUE(Near(frame.GetPixel(300, 280), kRed));    // the top band
  EXPECT_TRUE(Near(frame.GetPixel(300, 150), kGreen));  // the middle
}

TEST_F(ShapeDrawingTest, GradientsColourAcrossTheirExtent) {
  auto& bar = Placed<ui::Image>(Rect(100, 100, 800, 100));
  auto& axis = bar.gameObject().AddComponent<GradientMeshEffect>();
  axis.SetBlendMode(GradientBlend::Replace);
  auto& tile = Placed<ui::Image>(Rect(100, 400, 300, 300));
  auto& two = tile.gameObject().AddComponent<TwoColorGradientEffect>();
  two.SetGradientMode(TwoColorGradientMode::Corners);
  two.SetDirection(1);  // an image's quad, bottom to top
  two.SetFirstColor(Color::red());
  two.SetSecondColor(Color::green());
  const Image frame = DrawFrame();
  const Color32 left = frame.GetPixel(110, 150), middle = frame.GetPixel(500, 150), right = frame.GetPixel(890, 150);
  EXPECT_LT(left.r, 20);
  EXPECT_NEAR(middle.r, 127, 4);
  EXPECT_GT(right.r, 235);
  EXPECT_EQ(middle.r, middle.g);
  EXPECT_TRUE(Near(frame.GetPixel(250, 405), kRed, 6));
  EXPECT_TRUE(Near(frame.GetPixel(250, 695), kGreen, 6));
}

TEST_F(ShapeDrawingTest, ABentImageLeavesItsRectAndAnOutlineSurroundsIt) {
  auto& image = Placed<ui::Image>(Rect(100, 100, 400, 200));
  auto& bend = image.gameObject().AddComponent<CurvedGraphicEffect>();
  Frames(1);
  // Both curves raised in the middle by 150: the image arches over where its top was.
  for (auto& handle : bend.handles()) {
    handle->points[1].y += 150;
    handle->points[2].y += 150;
  }
  image.SetVerticesDirty();
  auto& plain = Placed<ui::Image>(Rect(650, 100, 200, 200));
  plain.SetColor(Color::green());
  auto& outline = plain.gameObject().AddComponent<FontScaledOutlineEffect>();
  outline.SetEffectColor(Color::red());
  outline.SetEffectDistance({20, 20});
  const Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(300, 350), kWhite));  // above the rect, under the arch
  EXPECT_TRUE(Near(frame.GetPixel(300, 110), kBlack));  // the lower edge rose with it
  EXPECT_TRUE(Near(frame.GetPixel(102, 110), kWhite));  // the corners stay
  EXPECT_TRUE(Near(frame.GetPixel(750, 200), kGreen));  // the graphic on top
  EXPECT_TRUE(Near(frame.GetPixel(640, 200), kRed));    // the copies to either side ...
  EXPECT_TRUE(Near(frame.GetPixel(860, 200), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(750, 315), kRed));  // ... and above
  EXPECT_TRUE(Near(frame.GetPixel(750, 330), kBlack));
}

}  // namespace
