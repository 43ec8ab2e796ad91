// Draws a paragraph each of English, Japanese and Korean through the graphics device, at one, one and a half and two
// real pixels to the design unit. Set FALLWISE_SCREENSHOT_DIR to a folder to keep the pictures (text_1x.png,
// text_1.5x.png, text_2x.png) and look at them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/image_codec.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/text_generator.h"
#include "engine/platform/window.h"

using namespace engine;

namespace {

constexpr Vector2Int kDesign{480, 720};

struct Paragraph {
  const char* language;
  const char* text;
  Rect box;  // in design units, origin at the lower left of the screen
};

const Paragraph kParagraphs[] = {
    {"English",
     "The quick brown fox jumps over the lazy dog. <b>Gravity</b> turns when you tap: "
     "<color=#ffcc33>walls become floors</color>, and AVA's keys fall <i>upward</i>.",
     {20, 490, 440, 210}},
    {"Japanese",
     "重力を回して、迷路の出口を目指そう。壁は床になり、床は天井になる。"
     "鍵を集めると扉が開きます。落ちるときは、ゆっくり考えてね。",
     {20, 260, 440, 210}},
    {"Korean",
     "중력을 돌려서 미로의 출구를 찾아보세요. 벽은 바닥이 되고, 바닥은 천장이 됩니다. "
     "열쇠를 모으면 문이 열립니다.",
     {20, 30, 440, 210}},
};

class TextRender : public ::testing::TestWithParam<float> {};

TEST_P(TextRender, ParagraphsDrawInsideTheirBoxes) {
  const float scale = GetParam();
  WindowSettings windowSettings;
  windowSettings.designSize = kDesign;
  windowSettings.size = {static_cast<int>(static_cast<float>(kDesign.x) * scale),
                         static_cast<int>(static_cast<float>(kDesign.y) * scale)};
  windowSettings.headless = true;
  auto window = Window::Open(windowSettings);
  ASSERT_NE(window, nullptr);
  GraphicsDevice device(*window);
  device.BeginFrame(Color::black());
  device.Clear(Color(0.12f, 0.13f, 0.18f, 1));

  SpriteBatch batch;
  TextGenerator generators[std::size(kParagraphs)];
  TextGenerationSettings settings[std::size(kParagraphs)];
  for (size_t p = 0; p < std::size(kParagraphs); ++p) {
    const Paragraph& paragraph = kParagraphs[p];
    // A faint frame round each box, to judge alignment by.
    const Rect& b = paragraph.box;
    const Color32 frame(60, 64, 80, 255);
    auto edge = [&](Rect r) {
      batch.AddQuad({{{{r.x, r.y, 0}, {}, frame},
                      {{r.x, r.yMax(), 0}, {}, frame},
                      {{r.xMax(), r.yMax(), 0}, {}, frame},
                      {{r.xMax(), r.y, 0}, {}, frame}}},
                    {});
    };
    edge({b.x - 1, b.y - 1, b.width + 2, 1});
    edge({b.x - 1, b.yMax(), b.width + 2, 1});
    edge({b.x - 1, b.y, 1, b.height});
    edge({b.xMax(), b.y, 1, b.height});

    TextGenerationSettings& text = settings[p];
    text.fontSize = 24;
    text.generationExtents = b.size();
    text.pivot = {0, 0};
    text.scaleFactor = window->mapping().scale();
    text.lineSpacing = 1.1f;
    generators[p].Populate(paragraph.text, text);
  }
  // A later text can grow the atlas under an earlier one; populating again brings it up to date.
  for (size_t p = 0; p < std::size(kParagraphs); ++p) {
    if (generators[p].IsStale()) generators[p].Populate(kParagraphs[p].text, settings[p]);
  }
  for (size_t p = 0; p < std::size(kParagraphs); ++p) {
    const TextGenerator& generator = generators[p];
    ASSERT_FALSE(generator.IsStale());
    const auto& v = generator.vertices();
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
      std::array<Vertex2D, 4> corners{v[q], v[q + 1], v[q + 2], v[q + 3]};
      for (Vertex2D& corner : corners)
        corner.position = corner.position + Vector3(kParagraphs[p].box.x, kParagraphs[p].box.y, 0);
      batch.AddQuad(corners, generator.drawState());
    }
  }
  batch.Flush(device);
  Image picture = device.ReadPixels();

  // Text inside every box, and none outside any (the frames are darker than the test's threshold).
  int outside = 0;
  std::vector<int> inside(std::size(kParagraphs));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.GetPixel(x, y).r < 100) continue;
      const Vector2 at{(static_cast<float>(x) + 0.5f) / scale, (static_cast<float>(y) + 0.5f) / scale};
      bool in = false;
      for (size_t p = 0; p < std::size(kParagraphs); ++p) {
        if (kParagraphs[p].box.Contains(at)) {
          ++inside[p];
          in = true;
        }
      }
      if (!in) ++outside;
    }
  }
  EXPECT_EQ(outside, 0);
  for (size_t p = 0; p < std::size(kParagraphs); ++p) {
    EXPECT_GT(static_cast<float>(inside[p]), 2000 * scale * scale) << kParagraphs[p].language;
  }

  if (const char* folder = std::getenv("FALLWISE_SCREENSHOT_DIR")) {
    SavePng(picture, std::string(folder) + "/text_" + fmt::format("{}x.png", scale));
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, TextRender, ::testing::Values(1.0f, 1.5f, 2.0f));

// The atlas's texture keeps a byte of coverage a pixel, and no colour; an atlas that grows after drawing fills the
// larger texture with every glyph it holds.
TEST(TextAtlas, AGrowthAfterDrawingKeepsTheGlyphsDrawnBefore) {
  WindowSettings windowSettings;
  windowSettings.designSize = kDesign;
  windowSettings.size = kDesign;
  windowSettings.headless = true;
  auto window = Window::Open(windowSettings);
  ASSERT_NE(window, nullptr);
  GraphicsDevice device(*window);
  GlyphAtlas atlas(64, 1024);
  TextGenerator first(&atlas), second(&atlas);
  TextGenerationSettings settings;
  settings.fontSize = 24;
  settings.generationExtents = {440, 210};
  first.Populate("Hello", settings);
  device.BeginFrame(Color::black());
  SpriteBatch batch;
  const auto& v = first.vertices();
  for (size_t q = 0; q + 3 < v.size(); q += 4) batch.AddQuad({v[q], v[q + 1], v[q + 2], v[q + 3]}, first.drawState());
  batch.Flush(device);
  EXPECT_EQ(atlas.texture()->pixels(), nullptr);
  ASSERT_NE(atlas.texture()->alpha(), nullptr);

  second.Populate(kParagraphs[0].text, settings);
  ASSERT_GT(atlas.texture()->width(), 64);
  first.Populate("Hello", settings);
  // The H's pixels there: white, and solid somewhere.
  const Texture2D* pixels = atlas.texture().get();
  const Vertex2D* h = &first.vertices()[0];
  const float side = static_cast<float>(pixels->width());
  const auto low = [side](float a, float b) { return static_cast<int>(std::min(a, b) * side); };
  const auto high = [side](float a, float b) { return static_cast<int>(std::max(a, b) * side); };
  uint8_t most = 0;
  for (int y = low(h[0].uv.y, h[2].uv.y); y < high(h[0].uv.y, h[2].uv.y); ++y) {
    for (int x = low(h[0].uv.x, h[2].uv.x); x < high(h[0].uv.x, h[2].uv.x); ++x) {
      const Color32 p = pixels->GetPixel(x, y);
      EXPECT_EQ(p.r, 255);
      most = std::max(most, p.a);
    }
  }
  EXPECT_EQ(most, 255);
}

}  // namespace
