/*
 * Checks how pictures are packed onto atlas pages, first by placement alone and then with real
 * pixels. AtlasPacker is asked for rectangles, one by one or in a batch, and its answers are
 * compared with page bounds, padding and each other. BuildAtlas is then run on small images, and
 * its page pixels and uvs are compared with the sources. In both, a page of -1 marks a picture
 * that was not placed.
 */
#include "engine/graphics/atlas_packer.h"

#include <gtest/gtest.h>

#include <random>

#include "support/log_guard.h"

using namespace engine;

namespace {

// The fixed seed repeats the same sequence on a given standard library, so a failure there can be
// reproduced.
TEST(AtlasPacker, RandomRectanglesNeverOverlapAndStayOnTheirPages) {
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> side(1, 300);
  std::vector<Vector2Int> sizes(200);
  for (auto& s : sizes) s = {side(random), side(random)};
  constexpr int kPadding = 2;
  AtlasPacker packer({1024, 1024}, kPadding);
  std::vector<AtlasPlacement> placed = packer.AddAll(sizes);

  ASSERT_EQ(placed.size(), sizes.size());
  EXPECT_GT(packer.pageCount(), 1);
  int64_t area = 0;
  // Placements are matched to sizes by index, so AddAll must answer in input order.
  for (size_t i = 0; i < placed.size(); ++i) {
    const PixelRect& r = placed[i].rect;
    ASSERT_GE(placed[i].page, 0) << i;
    EXPECT_EQ(r.width, sizes[i].x);
    EXPECT_EQ(r.height, sizes[i].y);
    EXPECT_GE(r.x, kPadding);
    EXPECT_GE(r.y, kPadding);
    EXPECT_LE(r.x + r.width + kPadding, 1024);
    EXPECT_LE(r.y + r.height + kPadding, 1024);
    area += static_cast<int64_t>(r.width + 2 * kPadding) * (r.height + 2 * kPadding);
    for (size_t j = 0; j < i; ++j) {
      if (placed[j].page != placed[i].page) continue;
      const PixelRect& o = placed[j].rect;
      // Padded cells may touch but never overlap.
      bool apart = r.x + r.width + kPadding <= o.x - kPadding || o.x + o.width + kPadding <= r.x - kPadding ||
                   r.y + r.height + kPadding <= o.y - kPadding || o.y + o.height + kPadding <= r.y - kPadding;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  // The pages are mostly filled: no more than one page beyond what the area needs, and a bit of slack.
  EXPECT_LE(packer.pageCount(), area / (1024 * 1024) + 2);
}

TEST(AtlasPacker, TooLargeOrEmptyPicturesAreLeftOut) {
  AtlasPacker packer({64, 64}, 2);
  EXPECT_EQ(packer.Add(61, 10).page, -1);  // 61 + 4 > 64
  EXPECT_EQ(packer.Add(0, 10).page, -1);
  EXPECT_EQ(packer.Add(60, 60).page, 0);
  // The 60 x 60 picture with 2 pixels of padding on both sides takes all 64 x 64, so even a single
  // pixel needs a new page.
  EXPECT_EQ(packer.Add(1, 1).page, 1);  // the first page is full
}

TEST(AtlasPacker, AtlasRepeatsEdgesIntoThePaddingAndGivesUvs) {
  // Two pictures of distinct colours with a different pixel at each corner.
  Image a(3, 2, Color32(255, 0, 0, 255)), b(2, 2, Color32(0, 0, 255, 255));
  a.SetPixel(0, 0, Color32(1, 2, 3, 255));
  a.SetPixel(2, 1, Color32(4, 5, 6, 255));
  Image huge(100, 10);
  const Image* pictures[] = {&a, &b, &huge};
  Atlas atlas;
  {
    fallwise::testing::ExpectLog expect("too large");
    atlas = BuildAtlas(pictures, {32, 32}, 2);
  }
  ASSERT_EQ(atlas.pages.size(), 1u);
  ASSERT_EQ(atlas.entries.size(), 3u);
  // The picture left out still keeps its slot, so entry indices match picture indices.
  EXPECT_EQ(atlas.entries[2].page, -1);
  const Image& page = atlas.pages[0];
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const AtlasEntry& e = atlas.entries[static_cast<size_t>(i)];
    const Image& source = *pictures[i];
    ASSERT_EQ(e.page, 0);
    for (int y = -2; y < source.height() + 2; ++y) {
      for (int x = -2; x < source.width() + 2; ++x) {
        // Coordinates from -2 to size + 1 also cover the padding, which must equal what the source
        // returns outside its bounds.
        EXPECT_EQ(page.GetPixel(e.pixels.x + x, e.pixels.y + y), source.GetPixel(x, y)) << x << ", " << y;
      }
    }
    EXPECT_FLOAT_EQ(e.uv.x * static_cast<float>(page.width()), static_cast<float>(e.pixels.x));
    EXPECT_FLOAT_EQ(e.uv.yMax() * static_cast<float>(page.height()), static_cast<float>(e.pixels.y + source.height()));
  }
}

}  // namespace
