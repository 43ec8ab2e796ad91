// Draws a test pattern that uses most of the renderer and saves it as a PNG. Set FALLWISE_SCREENSHOT to a path to
// keep the picture and look at it: corners red (lower left), green (lower right), blue (upper left) and yellow
// (upper right) inside black bars; a checkerboard; a smiling face from SVG; additive red, green and blue discs
// that meet in white; stripes seen only where two masks overlap; a vertex-colour gradient along the bottom.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/graphics/atlas_packer.h"
#include "engine/graphics/headless_screen.h"
#include "engine/graphics/image_codec.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/graphics/texture.h"

using namespace engine;
using fallwise::testing::Near;
using fallwise::testing::Quad;

namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

constexpr std::string_view kFace = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<circle cx="50" cy="50" r="46" fill="#ffcc33" stroke="#553300" stroke-width="4"/>
<circle cx="35" cy="40" r="7" fill="#553300"/><circle cx="65" cy="40" r="7" fill="#553300"/>
<path d="M 28 62 Q 50 84 72 62" fill="none" stroke="#553300" stroke-width="6" stroke-linecap="round"/></svg>)";

constexpr std::string_view kDisc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
<circle cx="5" cy="5" r="5" fill="#ffffff"/></svg>)";

TEST(TestPattern, DrawsEverythingAndSavesAPicture) {
  WindowSettings settings;
  settings.designSize = {540, 960};
  settings.size = {960, 600};
  settings.headless = true;
  auto window = Window::Open(settings);
  ASSERT_NE(window, nullptr);
  GraphicsDevice device(*window);
  float scale = window->mapping().scale();  // pixels per design pixel: art is rasterised at the real size

  Image checker(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      checker.SetPixel(x, y, (x + y) % 2 == 0 ? Color32(240, 240, 240, 255) : Color32(40, 40, 40, 255));
    }
  }
  Image face = DecodeSvgScaled(Bytes(kFace), 2.0f * scale, "face");
  Image disc = DecodeSvgScaled(Bytes(kDisc), 16.0f * scale, "disc");
  const Image* pictures[] = {&checker, &face, &disc};
  Atlas atlas = BuildAtlas(pictures, {512, 512}, 2);
  ASSERT_EQ(atlas.pages.size(), 1u);
  Texture2D page(atlas.pages[0]);
  TextureSettings crisp{.linear = false};
  Texture2D checkerTexture(checker, crisp);
  auto uv = [&](int i) { return atlas.entries[static_cast<size_t>(i)].uv; };

  device.BeginFrame(Color::black());
  device.Clear(Color(0.15f, 0.17f, 0.22f, 1));
  SpriteBatch batch;
  const Color32 white{255, 255, 255, 255};
  batch.AddQuad(Quad(Rect(0, 0, 60, 60), Color32(255, 0, 0, 255)), {});
  batch.AddQuad(Quad(Rect(480, 0, 60, 60), Color32(0, 255, 0, 255)), {});
  batch.AddQuad(Quad(Rect(0, 900, 60, 60), Color32(0, 0, 255, 255)), {});
  batch.AddQuad(Quad(Rect(480, 900, 60, 60), Color32(255, 235, 4, 255)), {});
  batch.AddQuad(Quad(Rect(170, 600, 200, 200), white), {.texture = &checkerTexture});
  batch.AddQuad(Quad(Rect(70, 380, 200, 200), white, uv(1)), {.texture = &page});
  for (auto [x, y, c] :
       {std::tuple{330.f, 420.f, Color32(255, 0, 0, 255)}, std::tuple{390.f, 420.f, Color32(0, 255, 0, 255)},
        std::tuple{360.f, 472.f, Color32(0, 0, 255, 255)}}) {
    batch.AddQuad(Quad(Rect(x, y, 120, 120), c, uv(2)), {.texture = &page, .blend = BlendMode::Additive});
  }
  // Stripes inside two overlapping masks.
  const Rect maskA(90, 120, 220, 180), maskB(200, 170, 250, 180);
  batch.AddQuad(Quad(maskA), {.stencil = {StencilOp::Push, 1, false}});
  batch.AddQuad(Quad(maskB), {.stencil = {StencilOp::Push, 2, false}});
  for (int i = 0; i < 20; ++i) {
    Color32 c = i % 2 == 0 ? Color32(255, 120, 0, 255) : Color32(0, 180, 255, 255);
    batch.AddQuad(Quad(Rect(60.f + i * 22.f, 100, 22, 260), c), {.stencil = {StencilOp::Test, 2}});
  }
  batch.AddQuad(Quad(maskB), {.stencil = {StencilOp::Pop, 2, false}});
  batch.AddQuad(Quad(maskA), {.stencil = {StencilOp::Pop, 1, false}});
  // A gradient from vertex colours.
  auto gradient = Quad(Rect(80, 20, 380, 50));
  gradient[0].color = gradient[1].color = Color32(255, 0, 128, 255);
  gradient[2].color = gradient[3].color = Color32(0, 128, 255, 255);
  batch.AddQuad(gradient, {});
  batch.Flush(device);
  Image frame = device.ReadPixels();

  const ScreenMapping& m = window->mapping();
  auto at = [&](float x, float y) {
    Vector2 p = m.DesignToPixel({x, y});
    return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_TRUE(Near(at(30, 30), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(Near(at(510, 30), Color32(0, 255, 0, 255)));
  EXPECT_TRUE(Near(at(30, 930), Color32(0, 0, 255, 255)));
  EXPECT_TRUE(Near(at(510, 930), Color32(255, 235, 4, 255)));
  EXPECT_TRUE(Near(at(420, 505), Color32(255, 255, 255, 255)));      // where the three discs meet
  EXPECT_TRUE(Near(at(100, 200), Color32(38, 43, 56, 255)));         // in one mask only: no stripes
  EXPECT_TRUE(Near(frame.GetPixel(5, 300), Color32(0, 0, 0, 255)));  // the bar

  const char* keep = std::getenv("FALLWISE_SCREENSHOT");
  std::string path = keep != nullptr ? keep : ::testing::TempDir() + "/test_pattern.png";
  ASSERT_TRUE(SavePng(frame, path));
  Image saved = LoadImageFile(path);
  if (keep == nullptr) std::filesystem::remove(path);
  ASSERT_EQ(saved.width(), frame.width());
  ASSERT_EQ(saved.height(), frame.height());
  EXPECT_EQ(saved.GetPixel(100, 100), frame.GetPixel(100, 100));
}

}  // namespace
