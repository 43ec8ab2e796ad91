// Outlines whose distance follows best fit, through the vertex helper and through the whole mesh, and the flip.
#include <gtest/gtest.h>

#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "support/log_guard.h"
#include "ui_graphics/line_graphics_fixture.h"
#include "ui_graphics/outlines/font_scaled_outline.h"
#include "ui_graphics/outlines/font_scaled_outline_effect.h"
#include "ui_graphics/outlines/mesh_flip_effect.h"
#include "ui_graphics/shapes/diamond_graph_graphic.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::LineGraphicsTest;

namespace {

class OutlineTest : public LineGraphicsTest {
 protected:
  // Sits at the canvas's lower left with its pivot there, so its first vertex is at (0, 0) and a
  // copy's first vertex equals its offset.
  ui::RawImage& Plain() { return Box("Plain", Rect(0, 0, 40, 20)).gameObject().AddComponent<ui::RawImage>(); }
  /// A text that best fit shrinks below its largest size of 41.
  ui::Text& Fitted() {
    auto& text = Box("Fitted", Rect(0, 0, 120, 30)).gameObject().AddComponent<ui::Text>();
    text.SetText("Shrinks to fit");
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(4);
    text.SetResizeTextMaxSize(41);
    return text;
  }
  /// How far the first copy lies from the graphic drawn last, on top.
  static Vector2 FirstOffset(const std::vector<Vertex2D>& mesh, size_t copies) {
    // The mesh holds equal blocks, the copies first and the graphic last. With 54 vertices and 8
    // copies, n is 6 and the graphic starts at 48.
    const size_t n = mesh.size() / (copies + 1);
    return At(mesh[0]) - At(mesh[copies * n]);
  }
};

TEST_F(OutlineTest, EightCopiesGoUnderTheGraphicInTheirOrder) {
  ui::RawImage& image = Plain();
  // A half transparent graphic makes the two alpha modes differ: multiplied, the outline's 127
  // falls to 63.75 and is cut to 63; otherwise it stays 127.
  image.SetColor(Color(1, 1, 1, 128.0f / 255));
  auto& outline = image.gameObject().AddComponent<FontScaledOutlineEffect>();
  outline.SetEffectDistance({3, 2});
  const auto& mesh = Mesh(image);
  ASSERT_EQ(mesh.size(), 54u);  // the six of the triangle stream, nine times
  const Vector2 offsets[] = {{3, 2}, {3, -2}, {-3, 2}, {-3, -2}, {3, 0}, {-3, 0}, {0, 2}, {0, -2}};
  for (size_t c = 0; c < 8; ++c) {
    // Index 48 is the first vertex of the ninth block, the graphic itself, so each difference is
    // the pure offset of one copy.
    EXPECT_TRUE((At(mesh[c * 6]) - At(mesh[48])).Equals(offsets[c])) << "copy " << c;
    EXPECT_EQ(mesh[c * 6].color, Color32(0, 0, 0, 63)) << "copy " << c;  // 128 x 127 / 255
  }
  EXPECT_EQ(mesh[48].color, Color32(255, 255, 255, 128));
  EXPECT_TRUE(At(mesh[48]).Equals({0, 0}));

  outline.SetUseGraphicAlpha(false);
  EXPECT_EQ(Mesh(image)[0].color, Color32(0, 0, 0, 127));
}

TEST_F(OutlineTest, TheDistanceIsHeldTo600AndAnEqualOneAsksForNothing) {
  ui::RawImage& image = Plain();
  auto& outline = image.gameObject().AddComponent<FontScaledOutlineEffect>();
  outline.SetEffectDistance({700, -900});
  EXPECT_TRUE(outline.effectDistance().Equals({600, -600}));
  // Builds whatever the new component and its distance left pending, so the count below starts
  // from a settled mesh.
  Mesh(image);
  const int builds = image.meshBuildCount();
  // Compared with the held value, not with the 700 and -900 first asked for.
  outline.SetEffectDistance({600, -600});
  Frames(1);
  EXPECT_EQ(image.meshBuildCount(), builds);
}

TEST_F(OutlineTest, BestFitScalesTheDistanceByTheSizeItChose) {
  ui::Text& text = Fitted();
  auto& outline = text.gameObject().AddComponent<FontScaledOutlineEffect>();
  // The mesh has to be built before the generator is asked, since the size it chose belongs to
  // that build.
  const auto& mesh = Mesh(text);
  const float used = text.cachedTextGenerator().fontSizeUsedForBestFit();
  // Guards the test itself: at 40 the ratio would be 1 and an outline that never scaled would pass
  // too.
  ASSERT_LT(used, 40);
  // The divisor is one less than the largest size of 41. A chosen size of 20 would give 0.5 and
  // move the first copy from (1, -1) to (0.5, -0.5).
  const float r = used / 40;
  EXPECT_FLOAT_EQ(FontScaledOutlineEffect::BestFitRatio(outline), r);
  const Vector2 first = FirstOffset(mesh, 8);
  EXPECT_NEAR(first.x, r, 1e-4f);
  EXPECT_NEAR(first.y, -r, 1e-4f);

  // Without best fit, or without a text, or with no room to scale, the distance is as set.
  text.SetResizeTextForBestFit(false);
  EXPECT_EQ(FontScaledOutlineEffect::BestFitRatio(outline), 1);
  text.SetResizeTextForBestFit(true);
  // With a largest size of 1 the same divisor would be 0, so the ratio has to fall back to 1.
  text.SetResizeTextMaxSize(1);
  Mesh(text);
  EXPECT_EQ(FontScaledOutlineEffect::BestFitRatio(outline), 1);
  ui::RawImage& image = Plain();
  EXPECT_EQ(FontScaledOutlineEffect::BestFitRatio(image.gameObject().AddComponent<FontScaledOutlineEffect>()), 1);
}

TEST_F(OutlineTest, TheMeshFormScalesTheEnginesFourWayOutline) {
  ui::Text& text = Fitted();
  auto& outline = text.gameObject().AddComponent<FontScaledOutline>();
  outline.SetEffectDistance({2, 2});
  const auto& mesh = Mesh(text);
  const size_t n = mesh.size() / 5;
  // The division above rounds down, so this proves that the mesh really splits into four copies
  // and the graphic.
  ASSERT_EQ(mesh.size(), n * 5);
  const float r = text.cachedTextGenerator().fontSizeUsedForBestFit() / 40;
  const Vector2 offsets[] = {{2 * r, 2 * r}, {2 * r, -2 * r}, {-2 * r, 2 * r}, {-2 * r, -2 * r}};
  for (size_t c = 0; c < 4; ++c) {
    // Block 4 is the graphic, drawn last; the four before it are the diagonal copies, with no
    // straight ones as in the eight-copy form.
    const Vector2 d = At(mesh[c * n]) - At(mesh[4 * n]);
    EXPECT_NEAR(d.x, offsets[c].x, 1e-4f) << c;
    EXPECT_NEAR(d.y, offsets[c].y, 1e-4f) << c;
  }
  EXPECT_EQ(mesh[0].color, Color32(0, 0, 0, 127));
}

TEST_F(OutlineTest, AFlipMirrorsAboutTheRectsCentreWhereverThePivotIs) {
  struct Case {
    Vector2 pivot;
    // Mirroring takes x to twice the centre minus x. With the pivot in the middle the centre is 0
    // and 30 becomes -30; with the pivot on the left edge it is 50 and 30 becomes 70.
    float before, after;
  };
  // The diamond's right point lies 30 right of the pivot.
  const Case cases[] = {{{0.5f, 0.5f}, 30, -30}, {{0, 0.5f}, 30, 70}};
  for (const Case& c : cases) {
    auto& diamond = Line<DiamondGraphGraphic>(Rect(0, 0, 100, 100));
    diamond.rectTransform().SetPivot(c.pivot);
    // Half the width is 50, and 0.6 of it puts the right point at 30. Vertex 2 is that point and
    // vertex 1 the top one.
    diamond.SetRightFraction(0.6f);
    auto& flip = diamond.gameObject().AddComponent<MeshFlipEffect>();
    EXPECT_NEAR(Mesh(diamond)[2].position.x, c.before, 1e-4f);
    flip.flipHorizontal = true;
    // The flip flags are plain fields, so setting one asks for no rebuild; the graphic has to be
    // marked by hand.
    diamond.SetVerticesDirty();
    EXPECT_NEAR(Mesh(diamond)[2].position.x, c.after, 1e-4f);
    flip.flipVertical = true;
    diamond.SetVerticesDirty();
    const auto& both = Mesh(diamond);
    EXPECT_NEAR(both[1].position.y, -50, 1e-4f);  // the top point, turned down
    EXPECT_EQ(both[1].uv, Vector2(0, 1));         // only positions move
    // Takes this diamond out of play before the next case adds its own to the same canvas.
    diamond.gameObject().SetActive(false);
  }
}

}  // namespace
