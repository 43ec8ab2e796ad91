/*
 * Checks what a line graphic gets from PrimitiveGraphicBase: subdividing points, hit testing by
 * sprite alpha, choosing the sprite, texture and material to draw with, reporting layout sizes,
 * and shrinking borders to a rect. The tests mostly change a PolylineGraphic through its setters,
 * run a frame where the canvas or its renderer has to catch up, and then read the getters back.
 * Order matters inside a test, since later steps build on the sprite, threshold or material that
 * earlier ones left in place. The border test calls a static function and so needs no fixture.
 */
#include "ui_graphics/primitive_graphic_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/graphics/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "support/log_guard.h"
#include "ui_graphics/line_graphics_fixture.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::ExpectLog;
using fallwise::testing::LineGraphicsTest;

namespace {

/// A line whose subdivision the tests call directly.
class OpenLine : public PolylineGraphic {
 public:
  using PrimitiveGraphicBase::SubdividePoints;
};

class PrimitiveGraphicBaseTest : public LineGraphicsTest {};

TEST_F(PrimitiveGraphicBaseTest, SubdivisionAddsPointsBySegmentOrOverTheWholeLine) {
  OpenLine& line = Line<OpenLine>();
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    SubdivisionMode mode;
    float resolution;
    std::vector<Vector2> in, out;
  };
  // Per segment, each piece is split on its own, so a shared corner appears twice: at resolution
  // 2, (0,0), (2,0), (2,2) gives (2,0) as the end of one piece and the start of the next. Per
  // line, the first point is repeated instead: resolution 2 over a length of 4 steps by 2 and
  // gives (0,0), (0,0), (2,0), (4,0). Resolutions of 1 or less return the input here, as does a
  // line of no length, while a single point per line, or the mode None, returns an empty list.
  const std::vector<Case> cases = {
      {SubdivisionMode::PerSegment, 3, {{0, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {SubdivisionMode::PerSegment, 1, {{0, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
      {SubdivisionMode::PerSegment, -2, {{0, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
      {SubdivisionMode::PerSegment, 2, {{0, 0}, {2, 0}, {2, 2}}, {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 2}}},
      {SubdivisionMode::PerLine, 2, {{0, 0}, {4, 0}}, {{0, 0}, {0, 0}, {2, 0}, {4, 0}}},
      {SubdivisionMode::PerLine, 0, {{0, 0}, {4, 0}}, {{0, 0}, {4, 0}}},
      {SubdivisionMode::PerLine, 4, {{1, 1}}, {}},
      {SubdivisionMode::PerLine, 4, {{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}},
      {SubdivisionMode::None, 3, {{0, 0}, {3, 0}}, {}},
      // A resolution that is not finite subdivides nothing.
      {SubdivisionMode::PerSegment, inf, {{0, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
      {SubdivisionMode::PerLine, inf, {{0, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
      {SubdivisionMode::PerSegment, nan, {{0, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    line.SetResolutionMode(c.mode);
    line.SetResolution(c.resolution);
    const std::vector<Vector2> got = line.SubdividePoints(c.in);
    // Sizes must agree before points are compared, because the loop below indexes c.out by the
    // length of got. A mismatch ends the whole test, so later rows do not run.
    ASSERT_EQ(got.size(), c.out.size()) << "case " << i;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], c.out[k]) << "case " << i << " point " << k;
  }

  // A resolution far past what a line can draw stops at the line's limit.
  line.SetResolutionMode(SubdivisionMode::PerSegment);
  // By the pattern above, resolution n makes n + 1 points on a segment, so without the limit this
  // one segment would ask for about a billion.
  line.SetResolution(1e9f);
  EXPECT_LE(line.SubdividePoints(std::vector<Vector2>{{0, 0}, {1, 0}}).size(), 64002u);
}

TEST_F(PrimitiveGraphicBaseTest, TheAlphaHitTestReadsTheSpriteOnlyBelowAThresholdOfOne) {
  // A 2 x 1 sprite: the left texel at alpha 128 / 255 (just over a half), the right at 125 / 255 (0.49).
  engine::Image pixels(2, 1, Color32(255, 255, 255, 128));
  pixels.SetPixel(1, 0, Color32(255, 255, 255, 125));
  auto readable = std::make_shared<Texture2D>(pixels, TextureSettings{.keepPixels = true});
  auto picture = Sprite::Create(readable, Rect(0, 0, 2, 1));
  // The rect covers x from 100 to 300, so each texel is stretched over 100 units and their centres
  // fall at x 150 and 250, with y 150 halfway up.
  PolylineGraphic& graphic = Line(Rect(100, 100, 200, 100));
  const Vector2 left(150, 150), right(250, 150);  // over the texel centres
  Frames(1);                                      // the canvas takes the screen

  EXPECT_TRUE(graphic.IsRaycastLocationValid(left, nullptr));  // no sprite
  graphic.SetSprite(picture.get());
  EXPECT_TRUE(graphic.IsRaycastLocationValid(right, nullptr));  // threshold 1: off
  graphic.SetHitAlphaThreshold(0.5f);
  EXPECT_TRUE(graphic.IsRaycastLocationValid(left, nullptr));
  EXPECT_FALSE(graphic.IsRaycastLocationValid(right, nullptr));
  // The pivot does not move the picture under the pointer.
  graphic.rectTransform().SetPivot({0.5f, 0.5f});
  // With the pivot at the centre, a position of (200, 150) puts the 200 x 100 rect back over the
  // same area as before, so both points must give the same answers. If the lookup measured from
  // the pivot instead of the rect's corner, they would change.
  graphic.rectTransform().SetAnchoredPosition({200, 150});
  EXPECT_TRUE(graphic.IsRaycastLocationValid(left, nullptr));
  EXPECT_FALSE(graphic.IsRaycastLocationValid(right, nullptr));
  graphic.SetHitAlphaThreshold(0.4f);
  EXPECT_TRUE(graphic.IsRaycastLocationValid(right, nullptr));

  // A texture without its pixels cannot be read: the error says so and the whole graphic takes the hit.
  MakeSprite(false);
  // The threshold is still 0.4 here, which is what makes the graphic try to read the texture; at 1
  // it would not look at it and nothing would be logged.
  graphic.SetSprite(sprite.get());
  ExpectLog expect("keeps no pixels");
  EXPECT_TRUE(graphic.IsRaycastLocationValid(right, nullptr));
}

TEST_F(PrimitiveGraphicBaseTest, TheOverrideSpriteStandsInWhileItLives) {
  PolylineGraphic& graphic = Line();
  MakeSprite();
  graphic.SetSprite(sprite.get());
  EXPECT_EQ(graphic.overrideSprite(), sprite.get());
  auto standIn = Sprite::Create(texture, Rect(0, 0, 16, 8), {0.5f, 0.5f}, 50);
  graphic.SetOverrideSprite(standIn.get());
  EXPECT_EQ(graphic.activeSprite(), standIn.get());
  EXPECT_EQ(graphic.sprite(), sprite.get());
  standIn.reset();
  EXPECT_EQ(graphic.activeSprite(), sprite.get());
}

TEST_F(PrimitiveGraphicBaseTest, SizesAndTexturesFollowTheActiveSprite) {
  PolylineGraphic& graphic = Line();
  EXPECT_EQ(graphic.pixelsPerUnit(), 1);
  EXPECT_EQ(graphic.preferredWidth(), 0);
  EXPECT_EQ(graphic.preferredHeight(), 0);
  EXPECT_FALSE(graphic.hasBorder());
  EXPECT_EQ(graphic.mainTexture(), ui::Graphic::whiteTexture());
  EXPECT_EQ(graphic.minWidth(), 0);
  EXPECT_EQ(graphic.flexibleWidth(), -1);
  EXPECT_EQ(graphic.flexibleHeight(), -1);

  // Without a sprite, a material's own texture is drawn.
  auto material = std::make_shared<Material>();
  auto pattern = std::make_shared<Texture2D>(4, 4);
  material->SetMainTexture(pattern);
  graphic.SetMaterial(material);
  EXPECT_EQ(graphic.mainTexture(), pattern);

  // A 32 x 32 sprite of 100 pixels a unit on a canvas of 50 a unit is 2 pixels a canvas unit: 16 x 16.
  MakeSprite();
  canvas->SetReferencePixelsPerUnit(50);
  graphic.SetSprite(sprite.get());
  EXPECT_EQ(graphic.pixelsPerUnit(), 2);
  EXPECT_EQ(graphic.preferredWidth(), 16);
  EXPECT_EQ(graphic.preferredHeight(), 16);
  EXPECT_TRUE(graphic.hasBorder());
  // The material with its own texture is still set, so this also fixes the order of choice: the
  // sprite's texture, then the material's, then plain white.
  EXPECT_EQ(graphic.mainTexture(), texture);
}

TEST_F(PrimitiveGraphicBaseTest, ASpriteWithItsAlphaApartDrawsWithTheSplitAlphaMaterial) {
  PolylineGraphic& graphic = Line();
  graphic.SetPoints(std::vector<Vector2>{{0, 0}, {10, 0}});
  MakeSprite();
  graphic.SetSprite(sprite.get());
  Frames(1);
  EXPECT_EQ(graphic.material(), graphic.defaultMaterial());
  EXPECT_EQ(graphic.canvasRenderer().alphaTexture(), nullptr);

  auto alpha = std::make_shared<Texture2D>(32, 32);
  sprite->SetAssociatedAlphaSplitTexture(alpha);
  // Giving the same sprite again still causes a rebuild, so the next frame can pass the newly
  // attached alpha texture to the canvas renderer.
  graphic.SetSprite(sprite.get());
  Frames(1);
  Material* split = ui::Canvas::GetETC1SupportedCanvasMaterial();
  EXPECT_EQ(PrimitiveGraphicBase::defaultEtc1Material(), split);
  EXPECT_EQ(graphic.material(), split);
  EXPECT_EQ(graphic.canvasRenderer().material(), split);
  EXPECT_EQ(graphic.canvasRenderer().alphaTexture(), alpha);

  // A material of the graphic's own goes first.
  auto own = std::make_shared<Material>();
  graphic.SetMaterial(own);
  EXPECT_EQ(graphic.material(), own.get());
  // Without the sprite there is no alpha to hand on.
  graphic.SetMaterial(static_cast<Material*>(nullptr));
  graphic.SetSprite(nullptr);
  Frames(1);
  EXPECT_EQ(graphic.material(), graphic.defaultMaterial());
  EXPECT_EQ(graphic.canvasRenderer().alphaTexture(), nullptr);
}

TEST_F(PrimitiveGraphicBaseTest, SettersRebuildEvenWithTheSameValue) {
  PolylineGraphic& graphic = Line();
  graphic.SetPoints(std::vector<Vector2>{{0, 0}, {10, 0}});
  Frames(1);
  // Counted after a frame has done the first build. Each ++builds below then demands exactly one
  // more build per setter call, while the last check leaves the count alone because the threshold
  // affects only hit tests.
  int builds = graphic.meshBuildCount();
  graphic.SetResolution(graphic.resolution());
  Frames(1);
  EXPECT_EQ(graphic.meshBuildCount(), ++builds);
  graphic.SetSprite(graphic.sprite());
  Frames(1);
  EXPECT_EQ(graphic.meshBuildCount(), ++builds);
  graphic.SetHitAlphaThreshold(0.2f);  // marks nothing
  Frames(1);
  EXPECT_EQ(graphic.meshBuildCount(), builds);
}

TEST(FitBordersToRectTest, BordersShrinkInProportionWhereTheRectIsTooSmall) {
  struct Case {
    Vector4 border;
    Rect rect;
    Vector4 fitted;
  };
  // The x and z borders share the rect's width, y and w its height. Borders of 10 and 30 need 40,
  // so a width of 20 halves them to 5 and 15, while 40 or more leaves them as they are. The
  // all-zero row guards against dividing zero by zero, since a NaN would fail the comparison.
  const Case cases[] = {
      {{10, 0, 30, 0}, Rect(0, 0, 20, 20), {5, 0, 15, 0}},   {{10, 0, 30, 0}, Rect(0, 0, 40, 20), {10, 0, 30, 0}},
      {{10, 0, 30, 0}, Rect(0, 0, 100, 20), {10, 0, 30, 0}}, {{0, 10, 0, 10}, Rect(0, 0, 5, 10), {0, 5, 0, 5}},
      {{0, 0, 0, 0}, Rect(0, 0, 0, 0), {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(PrimitiveGraphicBase::FitBordersToRect(c.border, c.rect), c.fitted);
}

}  // namespace
