/*
 * Draws small scenes through GraphicsDevice on a headless window and probes single pixels of what
 * comes back. The fixture opens a 540 x 960 window and begins a frame before each test, so
 * coordinates passed to DrawQuad are also pixel positions, counted from the lower left. A typical
 * test clears, draws with a DrawState, calls ReadPixels and compares with Near, which allows a
 * difference of 2 per channel for rounding. Draw statistics are checked too, mainly to show that
 * refused draws are not counted.
 */
#include "engine/graphics/graphics_device.h"

#include <gtest/gtest.h>

#include "engine/graphics/headless_screen.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::DrawQuad;
using fallwise::testing::Near;
using fallwise::testing::Quad;

namespace {

class GraphicsDeviceTest : public fallwise::testing::HeadlessScreen {};

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

TEST_F(GraphicsDeviceTest, TwoColouredQuadsShareOneTexture) {
  // Left texel white, right texel half grey; nearest filtering keeps the halves crisp.
  Image pixels(2, 1, Color32(255, 255, 255, 255));
  pixels.SetPixel(1, 0, Color32(128, 128, 128, 255));
  Texture2D texture(pixels, TextureSettings{.linear = false});

  device->Clear(Color(0, 0, 1, 1));
  std::vector<Vertex2D> vertices;
  for (auto [rect, colour] : {std::pair{Rect(40, 40, 200, 200), kRed}, std::pair{Rect(300, 600, 200, 300), kGreen}}) {
    auto quad = Quad(rect, colour);
    vertices.insert(vertices.end(), quad.begin(), quad.end());
  }
  // Six indices make one quad of two triangles. The second quad's vertices follow the first four
  // in the same array, so its indices are shifted by 4.
  const uint32_t indices[] = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
  device->Draw(vertices, indices, {.texture = &texture});
  // Both quads go through one Draw, so they count as a single call with 4 + 4 vertices.
  EXPECT_EQ(device->stats().drawCalls, 1);
  EXPECT_EQ(device->stats().vertices, 8);

  Image frame = device->ReadPixels();
  ASSERT_EQ(frame.width(), 540);
  ASSERT_EQ(frame.height(), 960);
  EXPECT_TRUE(Near(frame.GetPixel(60, 100), kRed));
  // The first quad spans x from 40 to 240, so 220 falls in its grey right half: red 255 times 128
  // / 255 gives 128.
  EXPECT_TRUE(Near(frame.GetPixel(220, 100), Color32(128, 0, 0, 255)));
  EXPECT_TRUE(Near(frame.GetPixel(320, 890), kGreen));
  EXPECT_TRUE(Near(frame.GetPixel(480, 610), Color32(0, 128, 0, 255)));
  EXPECT_TRUE(Near(frame.GetPixel(270, 400), kBlue));  // between the quads
  EXPECT_TRUE(Near(frame.GetPixel(39, 100), kBlue));   // just left of the first
  EXPECT_TRUE(Near(frame.GetPixel(40, 239), kRed));    // its upper-left pixel
  EXPECT_TRUE(Near(frame.GetPixel(40, 240), kBlue));   // just above it
}

TEST_F(GraphicsDeviceTest, BlendModesCombineWithWhatIsThere) {
  // For Alpha, red is 1 × 0.5 + 0.2 × 0.5 = 0.6, or 153. Premultiplied adds the source colour
  // unscaled, so red passes 1 and is clamped to 255. Additive scales the source by alpha but keeps
  // all of the background: 0.5 + 0.2 = 0.7, or 178. Only Opaque replaces the alpha as well; the
  // others must leave the background's alpha at 255.
  struct Case {
    BlendMode blend;
    Color32 expected;
  };
  // Source (1, 0.5, 0, alpha 0.5) over (0.2, 0.4, 0.6).
  const Case cases[] = {
      {BlendMode::Opaque, {255, 127, 0, 127}},
      {BlendMode::Alpha, {153, 115, 77, 255}},
      {BlendMode::Premultiplied, {255, 178, 77, 255}},
      {BlendMode::Additive, {178, 165, 153, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.blend));
    // A fresh clear for each mode keeps the previous result from becoming the next background.
    device->Clear(Color(0.2f, 0.4f, 0.6f, 1));
    DrawQuad(*device, Rect(0, 0, 100, 100), Color32(255, 127, 0, 127), {.blend = c.blend});
    EXPECT_TRUE(Near(device->ReadPixels().GetPixel(50, 50), c.expected));
  }
}

TEST_F(GraphicsDeviceTest, NestedMasksShowOnlyTheirIntersection) {
  device->Clear(Color::black());
  const Rect outer(100, 100, 200, 200), inner(200, 200, 200, 200);
  // With the last stencil field false the masks leave no colour: the probe at 150, 150 expects
  // black although blue was drawn there.
  auto mask = [](StencilOp op, uint8_t depth) { return DrawState{.stencil = {op, depth, false}}; };
  // Masks are pushed from the outside in, each one level deeper. The second push counts only where
  // the first already marked, so only 200 to 300 on both axes reaches depth 2.
  DrawQuad(*device, outer, kBlue, mask(StencilOp::Push, 1));
  DrawQuad(*device, inner, kBlue, mask(StencilOp::Push, 2));
  DrawQuad(*device, Rect(0, 0, 540, 960), kRed, {.stencil = {StencilOp::Test, 2}});
  Image nested = device->ReadPixels();
  // Popping the inner mask leaves the outer one.
  DrawQuad(*device, inner, kBlue, mask(StencilOp::Pop, 2));
  // After the pop the overlap is back at depth 1 like the rest of the outer mask, so green must
  // fill all of it, including where red was.
  DrawQuad(*device, Rect(0, 0, 540, 960), kGreen, {.stencil = {StencilOp::Test, 1}});
  Image popped = device->ReadPixels();

  struct Probe {
    int x, y;
    Color32 nested, popped;
  };
  const Probe probes[] = {
      {250, 250, kRed, kGreen},    // in both masks
      {150, 150, kBlack, kGreen},  // outer only
      {350, 350, kBlack, kBlack},  // inner only
      {50, 50, kBlack, kBlack},    // neither
      {199, 250, kBlack, kGreen},  // just outside the inner mask's left edge
      {200, 250, kRed, kGreen},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "probe " << p.x << ", " << p.y);
    EXPECT_TRUE(Near(nested.GetPixel(p.x, p.y), p.nested));
    EXPECT_TRUE(Near(popped.GetPixel(p.x, p.y), p.popped));
  }
}

TEST_F(GraphicsDeviceTest, MaskFollowsItsPictureWithAlphaClip) {
  // The left half of the mask picture is transparent: with a clip, only the right half masks.
  Image picture(2, 1, Color32(255, 255, 255, 255));
  picture.SetPixel(0, 0, Color32(255, 255, 255, 0));
  Texture2D texture(picture, TextureSettings{.linear = false});
  Material clipped;
  // A threshold of 0 is already enough to drop the texels whose alpha is 0.
  clipped.SetFloat(shader_names::kAlphaClip, 0);

  device->Clear(Color::black());
  DrawQuad(*device, Rect(0, 0, 200, 100), kBlue,
           {.material = &clipped, .texture = &texture, .stencil = {StencilOp::Push, 1, false}});
  DrawQuad(*device, Rect(0, 0, 540, 960), kRed, {.stencil = {StencilOp::Test, 1}});
  Image frame = device->ReadPixels();
  // The two texels are stretched over 200 pixels, so x = 50 samples the transparent one and x =
  // 150 the opaque one.
  EXPECT_TRUE(Near(frame.GetPixel(50, 50), kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(150, 50), kRed));
}

TEST_F(GraphicsDeviceTest, AMaskOfThePlainMaterialFollowsItsPictureAndLeavesOtherDrawsUnclipped) {
  // The left half of the mask picture is transparent: it neither marks the stencil nor is cleared by the pop.
  Image picture(2, 1, Color32(255, 255, 255, 255));
  picture.SetPixel(0, 0, Color32(255, 255, 255, 0));
  Texture2D texture(picture, TextureSettings{.linear = false});
  device->Clear(Color::black());
  DrawQuad(*device, Rect(0, 0, 200, 100), kBlue, {.texture = &texture, .stencil = {StencilOp::Push, 1, false}});
  DrawQuad(*device, Rect(0, 0, 540, 960), kRed, {.stencil = {StencilOp::Test, 1}});
  Image frame = device->ReadPixels();
  EXPECT_TRUE(Near(frame.GetPixel(50, 50), kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(150, 50), kRed));
  // After the pop, nothing is left marked: a test at depth 1 draws nothing anywhere.
  DrawQuad(*device, Rect(0, 0, 200, 100), kBlue, {.texture = &texture, .stencil = {StencilOp::Pop, 1, false}});
  DrawQuad(*device, Rect(0, 0, 540, 960), kGreen, {.stencil = {StencilOp::Test, 1}});
  frame = device->ReadPixels();
  // This red is left over from the first test draw. Green here would mean that the pop had not
  // removed the mark.
  EXPECT_TRUE(Near(frame.GetPixel(150, 50), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(300, 300), kBlack));
  // A draw that is no mask keeps its transparent pixels: added premultiplied, the clear white one still shows.
  device->Clear(Color::black());
  DrawQuad(*device, Rect(0, 0, 200, 100), Color32(255, 255, 255, 255),
           {.texture = &texture, .blend = BlendMode::Premultiplied});
  frame = device->ReadPixels();
  EXPECT_TRUE(Near(frame.GetPixel(50, 50), Color32(255, 255, 255, 255)));
}

TEST_F(GraphicsDeviceTest, MaterialUniformsFallBackToDefaultsThenZero) {
  auto shader = Shader::Create("probe", R"(
uniform mat4 viewProjection;
in vec3 inPosition;
void main() { gl_Position = viewProjection * vec4(inPosition, 1.0); })",
                               R"(
precision mediump float;
uniform float red;
uniform vec4 shade;
uniform mat4 pick;
uniform float unset;
out vec4 fragColor;
void main() { fragColor = vec4(red, shade.y, (pick * vec4(0.0, 0.0, 1.0, 0.0)).x + unset, 1.0); })");
  ASSERT_FALSE(shader->failed());
  // The material never sets this one, so the green channel shows whether the shader's default is
  // used: 0.5 gives 128.
  shader->defaults.SetVector("shade", Vector4(0, 0.5f, 0, 0));
  Material material(shader);
  material.SetFloat("red", 1);
  Matrix4x4 pick;
  pick(0, 0) = 0;
  // Multiplying by (0, 0, 1, 0) picks out column 2, so x becomes 0.25 and blue 64. With rows and
  // columns swapped it would be 0. The uniform that nobody sets is added to it and must count as
  // zero.
  pick(0, 2) = 0.25f;  // row 0 reads the z input
  material.SetMatrix("pick", pick);

  device->Clear(Color::black());
  DrawQuad(*device, Rect(0, 0, 100, 100), kRed, {.material = &material, .blend = BlendMode::Opaque});
  // The same material changed between draws must not keep its earlier values.
  material.SetFloat("red", 0);
  DrawQuad(*device, Rect(100, 0, 100, 100), kRed, {.material = &material, .blend = BlendMode::Opaque});
  Image frame = device->ReadPixels();
  EXPECT_TRUE(Near(frame.GetPixel(50, 50), Color32(255, 128, 64, 255)));
  EXPECT_TRUE(Near(frame.GetPixel(150, 50), Color32(0, 128, 64, 255)));
}

TEST_F(GraphicsDeviceTest, SolidColourIgnoresTexturesAndTakesTheTint) {
  Texture2D black(Image(1, 1, Color32(0, 0, 0, 255)));
  Material solid(Shader::SolidColor());
  solid.SetColor(Color(0.5f, 1, 1, 1));
  device->Clear(Color::blue());
  // Vertex red times the tint's 0.5 gives 128. If the black texture were sampled, the result would
  // be black.
  DrawQuad(*device, Rect(0, 0, 100, 100), kRed, {.material = &solid, .texture = &black});
  DrawQuad(*device, Rect(100, 0, 100, 100), kRed, {.texture = &black});  // the sprite shader shows the texture
  Image frame = device->ReadPixels();
  EXPECT_TRUE(Near(frame.GetPixel(50, 50), Color32(128, 0, 0, 255)));
  EXPECT_TRUE(Near(frame.GetPixel(150, 50), kBlack));
}

TEST_F(GraphicsDeviceTest, BrokenShaderIsReportedAndDrawsNothing) {
  std::shared_ptr<Shader> shader;
  {
    fallwise::testing::ExpectLog expect("does not compile");
    shader = Shader::Create("broken", "in vec3 inPosition; void main() { gl_Position = vec4(inPosition, 1.0); }",
                            "precision mediump float; out vec4 c; void main() { c = vec4(undefinedThing); }");
  }
  // A failed compile still returns a shader object, so a material can hold it and the draw below
  // can be attempted.
  EXPECT_TRUE(shader->failed());
  Material material(shader);
  device->Clear(Color::black());
  DrawQuad(*device, Rect(0, 0, 100, 100), kRed, {.material = &material});
  EXPECT_EQ(device->stats().drawCalls, 0);
  EXPECT_TRUE(Near(device->ReadPixels().GetPixel(50, 50), kBlack));
}

TEST_F(GraphicsDeviceTest, RenderTextureIsDrawnIntoAndThenShown) {
  RenderTexture target(64, 32, TextureSettings{.linear = false});
  device->SetRenderTarget(&target);
  // The projection has to be set along with the target: here one unit is one pixel of the 64 x 32
  // texture.
  device->SetViewProjection(Matrix4x4::Ortho(0, 64, 0, 32, -1, 1));
  device->Clear(Color::blue());
  DrawQuad(*device, Rect(0, 0, 32, 32), kRed);
  // ReadPixels reads the current target, hence the width of 64 rather than the window's 540.
  Image inside = device->ReadPixels();
  ASSERT_EQ(inside.width(), 64);
  EXPECT_TRUE(Near(inside.GetPixel(10, 10), kRed));
  EXPECT_TRUE(Near(inside.GetPixel(50, 10), kBlue));

  device->SetRenderTarget(nullptr);
  // Going back to the window needs its own projection again, or the quad would be placed by the
  // texture's 64 x 32 units.
  device->SetViewProjection(Matrix4x4::Ortho(0, 540, 0, 960, -1, 1));
  device->Clear(Color::black());
  DrawQuad(*device, Rect(0, 0, 540, 960), Color32(255, 255, 255, 255), {.texture = target.colorTexture().get()});
  Image frame = device->ReadPixels();
  // Stretched over 540 pixels, x = 100 shows texture column 11, in the red half, and x = 440 shows
  // column 52, in the blue.
  EXPECT_TRUE(Near(frame.GetPixel(100, 480), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(440, 480), kBlue));
}

TEST_F(GraphicsDeviceTest, BadIndicesAreRefused) {
  auto quad = Quad(Rect(0, 0, 10, 10));
  // The quad has vertices 0 to 3, so 4 is the first index out of range. One bad index refuses the
  // whole draw.
  const uint32_t indices[] = {0, 1, 4};
  fallwise::testing::ExpectLog expect("refers to vertex 4");
  device->Draw(quad, indices, {});
  EXPECT_EQ(device->stats().drawCalls, 0);
}

}  // namespace
