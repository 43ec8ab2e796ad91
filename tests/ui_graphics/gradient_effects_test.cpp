// The two-colour gradient, spread over the mesh or by corners, and the gradient mesh effect along an axis, as an
// ellipse and as a radial fan.
#include <gtest/gtest.h>

#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "support/log_guard.h"
#include "ui_graphics/gradients/gradient_mesh_effect.h"
#include "ui_graphics/gradients/two_color_gradient_effect.h"
#include "ui_graphics/line_graphics_fixture.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::LineGraphicsTest;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class GradientTest : public LineGraphicsTest {
 protected:
  /// A white plain rectangle.
  ui::RawImage& Plain(Rect rect = Rect(0, 0, 100, 50)) {
    return Box("Plain", rect).gameObject().AddComponent<ui::RawImage>();
  }
  TwoColorGradientEffect& TwoColors(ui::Graphic& graphic, TwoColorGradientMode mode, int direction) {
    auto& effect = graphic.gameObject().AddComponent<TwoColorGradientEffect>();
    effect.SetFirstColor(kRed);
    effect.SetSecondColor(kBlue);
    effect.SetGradientMode(mode);
    effect.SetDirection(direction);
    return effect;
  }
};

TEST_F(GradientTest, ColoursMatchWithinThreeThousandths) {
  EXPECT_TRUE(TwoColorGradientEffect::ColorsMatch(Color(1, 0.5f, 0, 1), Color(1, 0.502f, 0, 1)));
  EXPECT_FALSE(TwoColorGradientEffect::ColorsMatch(Color(1, 0.5f, 0, 1), Color(1, 0.504f, 0, 1)));
}

TEST_F(GradientTest, CornersTintEachQuadByItsCornerNumber) {
  struct Case {
    int direction;
    std::array<Color32, 4> corners;
  };
  const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255), middle(127, 0, 127, 255), white(255, 255, 255, 255);
  const Case cases[] = {{0, {red, red, blue, blue}},
                        {1, {red, blue, blue, red}},
                        {2, {red, middle, blue, middle}},
                        {3, {middle, red, middle, blue}},
                        {7, {white, white, white, white}}};
  ui::RawImage& image = Plain();
  TwoColorGradientEffect& effect = TwoColors(image, TwoColorGradientMode::Corners, 0);
  for (const Case& c : cases) {
    effect.SetDirection(c.direction);
    const auto& mesh = Mesh(image);
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(mesh[k].color, c.corners[k]) << "direction " << c.direction << " " << k;
  }
}

TEST_F(GradientTest, OnlyVerticesInTheGraphicsOwnColourAreTintedUnlessAllAre) {
  ui::RectTransform& rt = Box("Text", Rect(0, 0, 400, 100));
  auto& text = rt.gameObject().AddComponent<ui::Text>();
  text.SetFontSize(30);
  text.SetText("a<color=#00ff00>b</color>");
  TwoColorGradientEffect& effect = TwoColors(text, TwoColorGradientMode::Corners, 0);
  const size_t b = 16;  // after 'a' and the opening tag
  const auto& mesh = Mesh(text);
  EXPECT_EQ(mesh[0].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(mesh[b * 4].color, Color32(0, 255, 0, 255));  // the letter of the markup keeps its colour
  effect.SetAffectAllVertices(true);
  EXPECT_EQ(Mesh(text)[b * 4].color, Color32(0, 0, 0, 255));  // green times red
}

TEST_F(GradientTest, ASpreadRunsFromTheFirstVertexToTheLastQuadAndTurnsDiagonalsToY) {
  ui::RectTransform& rt = Box("Text", Rect(0, 0, 400, 100));
  auto& text = rt.gameObject().AddComponent<ui::Text>();
  text.SetFontSize(30);
  text.SetText("ab");
  TwoColorGradientEffect& effect = TwoColors(text, TwoColorGradientMode::Spread, 1);
  const auto& across = Mesh(text);
  EXPECT_EQ(across[0].color, Color32(255, 0, 0, 255));  // the first corner of the first letter
  EXPECT_EQ(across[4].color, Color32(0, 0, 255, 255));  // the first corner of the last letter
  EXPECT_GT(across[1].color.b, 0);                      // between them, on the way

  effect.SetDirection(3);
  Mesh(text);
  EXPECT_EQ(effect.direction(), 0);
}

TEST_F(GradientTest, ASpreadOverOneQuadUsesTheMeshsExtent) {
  ui::RawImage& image = Plain();
  TwoColorGradientEffect& effect = TwoColors(image, TwoColorGradientMode::Spread, 0);
  const auto& upward = Mesh(image);
  EXPECT_EQ(upward[0].color, Color32(255, 0, 0, 255));  // the lower left, where the stream starts
  EXPECT_EQ(upward[1].color, Color32(0, 0, 255, 255));  // the upper left
  effect.SetDirection(1);
  const auto& across = Mesh(image);
  EXPECT_EQ(across[1].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(across[2].color, Color32(0, 0, 255, 255));  // the upper right
  // Without any extent every vertex takes the middle.
  image.rectTransform().SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, 0);
  EXPECT_EQ(Mesh(image)[2].color, Color32(127, 0, 127, 255));
}

TEST_F(GradientTest, AGradientAlongAnAxisBlendsIntoTheVertexColour) {
  ui::RawImage& image = Plain();
  auto& effect = image.gameObject().AddComponent<GradientMeshEffect>();
  const auto& plain = Mesh(image);
  EXPECT_EQ(plain[0].color, Color32(0, 0, 0, 255));        // black on the left ...
  EXPECT_EQ(plain[2].color, Color32(255, 255, 255, 255));  // ... white on the right
  effect.SetOffset(0.5f);
  const auto& shifted = Mesh(image);
  EXPECT_EQ(shifted[0].color, Color32(0, 0, 0, 255));
  EXPECT_EQ(shifted[2].color, Color32(127, 127, 127, 255));
  effect.SetBlendMode(GradientBlend::Add);
  EXPECT_EQ(Mesh(image)[0].color, Color32(255, 255, 255, 255));  // white plus anything stays white
  effect.SetBlendMode(GradientBlend::Replace);
  effect.SetOffset(0);
  effect.SetGradientType(GradientMeshType::Vertical);
  image.SetColor(Color(0, 1, 0, 1));
  const auto& vertical = Mesh(image);
  EXPECT_EQ(vertical[0].color, Color32(0, 0, 0, 255));
  EXPECT_EQ(vertical[1].color, Color32(255, 255, 255, 255));  // the top, whatever the image's colour

  // A mesh without extent sits at the gradient's start.
  effect.SetGradientType(GradientMeshType::Horizontal);
  image.rectTransform().SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, 0);
  EXPECT_EQ(Mesh(image)[2].color, Color32(0, 0, 0, 255));
  effect.SetGradientType(static_cast<GradientMeshType>(9));
  EXPECT_EQ(Mesh(image)[2].color, Color32(0, 255, 0, 255));
}

TEST_F(GradientTest, TheEllipseReplacesTheMeshWithAFanFromItsHubToItsRim) {
  ui::RawImage& image = Plain(Rect(0, 0, 200, 100));
  auto& effect = image.gameObject().AddComponent<GradientMeshEffect>();
  effect.SetGradientType(GradientMeshType::Ellipse);
  effect.SetOffset(0.25f);
  const auto& mesh = Mesh(image);
  ASSERT_EQ(mesh.size(), 65u);
  EXPECT_EQ(image.canvasRenderer().indexCount(), 64 * 3);
  EXPECT_TRUE(At(mesh[64]).Equals({100, 50}));
  EXPECT_EQ(mesh[64].color, Color32(0, 0, 0, 255));        // the gradient at 0 - 0.25, held to its start
  EXPECT_EQ(mesh[16].color, Color32(191, 191, 191, 255));  // the rim, at 1 - 0.25
  EXPECT_NEAR(At(mesh[16]).y, 100, 1e-3f);                 // a quarter of the way round: the top
  for (const Vertex2D& v : mesh) EXPECT_EQ(v.uv, Vector2(0, 0));
}

TEST_F(GradientTest, TheRadialFanCentresItsHubOnTheMesh) {
  ui::RawImage& image = Plain(Rect(0, 0, 100, 100));
  image.rectTransform().SetPivot({0.5f, 0.5f});
  auto& effect = image.gameObject().AddComponent<GradientMeshEffect>();
  effect.SetGradientType(GradientMeshType::RadialFan);
  const auto& centred = Mesh(image);
  ASSERT_EQ(centred.size(), 7u);  // the six of the triangle stream and the hub
  EXPECT_TRUE(At(centred[6]).Equals({0, 0}));
  EXPECT_EQ(centred[6].color, Color32(0, 0, 0, 255));
  EXPECT_EQ(centred[0].color, Color32(180, 180, 180, 255));  // a corner: 0.707 of the height away
  EXPECT_EQ(image.canvasRenderer().indexCount(), 6 * 3);

  // On a wide mesh off the origin, the hub is the middle of both its width and its height.
  image.rectTransform().SetPivot({0, 0});
  image.rectTransform().SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, 300);
  const auto& wide = Mesh(image);
  EXPECT_TRUE(At(wide[6]).Equals({150, 50}));
}

}  // namespace
