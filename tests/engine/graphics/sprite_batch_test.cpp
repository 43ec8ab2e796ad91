/*
 * Checks how a batch gathers quads and meshes into runs, and that gathering them leaves the
 * picture as drawn in order. Each test fills a batch of its own, reads its run count, flushes it
 * to the fixture's device and then looks at the device's counters or at the pixels read back. The
 * run count has to be read before the flush, which leaves the batch empty.
 */
#include "engine/graphics/sprite_batch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/headless_screen.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::Near;
using fallwise::testing::Quad;

namespace {

class SpriteBatchTest : public fallwise::testing::HeadlessScreen {
 protected:
  // Both textures have the same size and the same white pixels, so a run that breaks between them
  // breaks on which texture it is, not on what it shows.
  Texture2D atlas{Image(4, 4, Color32(255, 255, 255, 255))};
  Texture2D other{Image(4, 4, Color32(255, 255, 255, 255))};
};

TEST_F(SpriteBatchTest, TenThousandQuadsOfOneAtlasAreOneDrawCall) {
  SpriteBatch batch;
  for (int i = 0; i < 10000; ++i) {
    const int row = i / 100, column = i % 100;
    // Quads of 4 x 8 in cells of 5 x 9 never overlap: number 250 is in row 2, column 50, with its
    // corner at (250, 18).
    batch.AddQuad(Quad(Rect(static_cast<float>(column) * 5, static_cast<float>(row) * 9, 4, 8)), {.texture = &atlas});
  }
  EXPECT_EQ(batch.runCount(), 1);
  batch.Flush(*device);
  EXPECT_EQ(device->stats().drawCalls, 1);
  // Four vertices and six indices for each quad: joining them into one call shares no corners
  // between neighbours.
  EXPECT_EQ(device->stats().vertices, 40000);
  EXPECT_EQ(device->stats().indices, 60000);
  EXPECT_TRUE(batch.empty());
}

TEST_F(SpriteBatchTest, AnyChangeOfStateStartsANewCall) {
  Material tinted;
  struct Case {
    const char* what;
    DrawState second;
  };
  const DrawState first{.texture = &atlas};
  const Case cases[] = {
      {"texture", {.texture = &other}},
      {"material", {.material = &tinted, .texture = &atlas}},
      {"blend", {.texture = &atlas, .blend = BlendMode::Additive}},
      {"stencil", {.texture = &atlas, .stencil = {StencilOp::Test, 1}}},
  };
  constexpr int kQuads = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteBatch batch;
    device->ResetStats();
    // The states alternate, so each quad differs from the one before it in a single field. If the
    // batch overlooked that field, the 100 quads would fall into one call.
    for (int i = 0; i < kQuads; ++i) batch.AddQuad(Quad(Rect(0, 0, 4, 4)), i % 2 == 0 ? first : c.second);
    batch.Flush(*device);
    EXPECT_EQ(device->stats().drawCalls, kQuads);
  }
}

TEST_F(SpriteBatchTest, SubmissionOrderDecidesWhatIsOnTop) {
  Image redPixels(1, 1, Color32(255, 0, 0, 255));
  Image greenPixels(1, 1, Color32(0, 255, 0, 255));
  Texture2D red(redPixels), green(greenPixels);
  SpriteBatch batch;
  // Red, green, red again: three runs, the last red over the green in the overlap.
  batch.AddQuad(Quad(Rect(0, 0, 100, 100)), {.texture = &red});
  batch.AddQuad(Quad(Rect(50, 0, 100, 100)), {.texture = &green});
  batch.AddQuad(Quad(Rect(100, 0, 100, 100)), {.texture = &red});
  EXPECT_EQ(batch.runCount(), 3);
  device->Clear(Color::black());
  batch.Flush(*device);
  Image frame = device->ReadPixels();
  // Pixel 75 is in the first red and the green, 125 in the green and the second red, 175 in the
  // second red alone. Drawing both reds first would turn 125 green; drawing both last would turn
  // 75 red.
  EXPECT_TRUE(Near(frame.GetPixel(75, 50), Color32(0, 255, 0, 255)));
  EXPECT_TRUE(Near(frame.GetPixel(125, 50), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(Near(frame.GetPixel(175, 50), Color32(255, 0, 0, 255)));
}

TEST_F(SpriteBatchTest, MeshesJoinTheRunAndKeepTheirOwnIndices) {
  SpriteBatch batch;
  batch.AddQuad(Quad(Rect(0, 0, 100, 100), Color32(255, 0, 0, 255)), {});
  // A triangle whose indices count from its own first vertex.
  const Vertex2D triangle[] = {{{200, 0, 0}, {}, Color32(0, 0, 255, 255)},
                               {{300, 0, 0}, {}, Color32(0, 0, 255, 255)},
                               {{200, 100, 0}, {}, Color32(0, 0, 255, 255)}};
  const uint32_t indices[] = {0, 1, 2};
  batch.AddMesh(triangle, indices, {});
  {
    fallwise::testing::ExpectLog expect("refers to vertex 3");
    const uint32_t wrong[] = {0, 1, 3};
    // The mesh has three vertices, so index 3 is out of range and the whole mesh is left out: the
    // count below stays at 4 + 3 = 7.
    batch.AddMesh(triangle, wrong, {});
  }
  EXPECT_EQ(batch.runCount(), 1);
  EXPECT_EQ(batch.vertexCount(), 7);
  device->Clear(Color::black());
  batch.Flush(*device);
  Image frame = device->ReadPixels();
  EXPECT_TRUE(Near(frame.GetPixel(50, 50), Color32(255, 0, 0, 255)));
  // Behind the quad's four vertices the triangle's indices must become 4, 5 and 6; left at 0, 1
  // and 2 they would draw half the quad again and leave this pixel black. The next probe is past
  // the slanted side, as 90 + 90 is more than 100.
  EXPECT_TRUE(Near(frame.GetPixel(220, 20), Color32(0, 0, 255, 255)));
  EXPECT_TRUE(Near(frame.GetPixel(290, 90), Color32(0, 0, 0, 255)));
}

// Red, green, then red again: through a view, the second red joins the first unless the green covers some of its
// pixels, and either way the frame is the one drawn in order.
TEST_F(SpriteBatchTest, ThroughAViewAPieceJoinsAnEarlierRunOnlyWhereNothingBetweenCoversIt) {
  Image redPixels(1, 1, Color32(255, 0, 0, 255));
  Image greenPixels(1, 1, Color32(0, 255, 0, 255));
  Texture2D red(redPixels), green(greenPixels);
  struct Case {
    const char* what;
    Rect third;
    StencilState stencil;
    int runs;
  };
  // The green spans 100 to 200, so a third quad starting at 200 shares only its edge, while one
  // starting at 150 covers half of it. In the last case both reds have the same stencil test and
  // lie apart from the green, yet they stay separate runs.
  const Case cases[] = {
      {"apart", Rect(300, 0, 100, 100), {}, 2},
      {"touching the green's edge", Rect(200, 0, 100, 100), {}, 2},
      {"overlapping the green", Rect(150, 0, 100, 100), {}, 3},
      {"in a mask", Rect(300, 0, 100, 100), {StencilOp::Test, 1}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image frames[2];
    // The first pass has no view and gives three runs in submission order; its frame is the
    // reference for the second.
    for (int viewed = 0; viewed < 2; ++viewed) {
      SpriteBatch batch;
      if (viewed == 1) batch.SetView(device->viewProjection());
      batch.AddQuad(Quad(Rect(0, 0, 100, 100)), {.texture = &red, .stencil = c.stencil});
      batch.AddQuad(Quad(Rect(100, 0, 100, 100)), {.texture = &green});
      batch.AddQuad(Quad(c.third), {.texture = &red, .stencil = c.stencil});
      EXPECT_EQ(batch.runCount(), viewed == 1 ? c.runs : 3);
      device->Clear(Color::black());
      device->ResetStats();
      batch.Flush(*device);
      EXPECT_EQ(device->stats().drawCalls, viewed == 1 ? c.runs : 3);
      EXPECT_EQ(device->stats().vertices, 12);
      frames[viewed] = device->ReadPixels();
    }
    // The comparison below takes its length from the first frame alone, so a smaller second frame
    // would be read past its end.
    ASSERT_EQ(frames[0].width(), frames[1].width());
    ASSERT_EQ(frames[0].height(), frames[1].height());
    const size_t bytes = static_cast<size_t>(frames[0].width()) * frames[0].height() * 4;
    EXPECT_TRUE(std::equal(frames[0].data(), frames[0].data() + bytes, frames[1].data()));
  }
}

}  // namespace
