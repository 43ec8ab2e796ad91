/*
 * Checks decoding of SVG and PNG data into images, and saving back to PNG. An SVG bar with known
 * edges is rasterised at several widths and probed right beside those edges. Root tags are then
 * measured for their size, broken input must log an error and give an empty image, and a small
 * picture must survive a trip through a file.
 */
#include "engine/graphics/image_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "support/log_guard.h"

using namespace engine;

namespace {

// The span points into the text without copying it, so the text must outlive it; the callers here
// pass string literals.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A 40 x 20 drawing: a bar from x = 13 to 27 over the lower part (SVG's y runs down, from 6 to 20).
constexpr std::string_view kBar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                  R"(<rect x="13" y="6" width="14" height="14" fill="#00ff00"/></svg>)";

TEST(ImageCodec, SvgEdgesStaySharpAtEverySize) {
  for (int width : {40, 334, 1000}) {
    SCOPED_TRACE(width);
    // A height of 0 asks for the one that keeps the drawing's 2 : 1 shape.
    Image image = DecodeSvg(Bytes(kBar), {width, 0}, "bar");
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), width / 2);
    float scale = static_cast<float>(width) / 40.0f;
    float left = 13 * scale, right = 27 * scale, top = (20 - 6) * scale;  // top counted from the bottom
    int row = static_cast<int>(top / 2);
    // The pixels just inside an edge are solid and those just outside are empty: a blur spans at most one pixel.
    EXPECT_EQ(image.GetPixel(static_cast<int>(std::ceil(left)), row).a, 255);
    // At width 334 the scale is 8.35 and the left edge falls at 108.55. Pixel 109 must be solid
    // and 107 empty, while 108 may be partly covered and is not checked.
    EXPECT_EQ(image.GetPixel(static_cast<int>(std::floor(left)) - 1, row).a, 0);
    EXPECT_EQ(image.GetPixel(static_cast<int>(std::floor(right)) - 1, row).a, 255);
    EXPECT_EQ(image.GetPixel(static_cast<int>(std::ceil(right)), row).a, 0);
    int column = static_cast<int>((left + right) / 2);
    EXPECT_EQ(image.GetPixel(column, static_cast<int>(std::floor(top)) - 1).a, 255);
    EXPECT_EQ(image.GetPixel(column, static_cast<int>(std::ceil(top))).a, 0);
    EXPECT_EQ(image.GetPixel(column, 0), Color32(0, 255, 0, 255));  // rows run from the bottom
  }
}

TEST(ImageCodec, SvgSizeComesFromTheRoot) {
  struct Case {
    std::string_view root;
    Vector2 size;
  };
  const Case cases[] = {
      {R"(<svg width="40" height="20">)", {40, 20}},   {R"(<svg width='30px' height='12pt'>)", {30, 16}},
      {R"(<svg viewBox="0 0 64 32">)", {64, 32}},      {R"(<svg width="128" viewBox="0,0,64,32">)", {128, 64}},
      {R"(<svg width="100%" height="100%">)", {0, 0}}, {R"(<notsvg>)", {0, 0}},
  };
  // The size is read from the root tag alone, as none of these are closed. 12pt is 16 pixels at 96
  // per inch, a lone width of 128 takes its height from the 64 x 32 view box, and percentages
  // without a view box give no size.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    EXPECT_TRUE(SvgSize(Bytes(c.root)) == c.size);
  }
  Image scaled = DecodeSvgScaled(Bytes(kBar), 2.5f, "bar");
  EXPECT_EQ(scaled.width(), 100);
  EXPECT_EQ(scaled.height(), 50);
}

TEST(ImageCodec, MalformedFilesGiveAnErrorAndAnEmptyImage) {
  const std::string_view broken[] = {"", "<svg", "plain words", "<svg></svg>", "\x89PNG\r\n\x1a\n and no chunks"};
  for (std::string_view bytes : broken) {
    SCOPED_TRACE(testing::Message() << "'" << bytes << "'");
    {
      // Each decoder logs its own message, so each gets its own guard in its own block.
      fallwise::testing::ExpectLog expect("Cannot rasterise the SVG 'broken'");
      EXPECT_TRUE(DecodeSvg(Bytes(bytes), {64, 64}, "broken").empty());
    }
    {
      fallwise::testing::ExpectLog expect("Cannot decode the image 'broken'");
      EXPECT_TRUE(DecodeImage(Bytes(bytes), "broken").empty());
    }
  }
  fallwise::testing::ExpectLog expect("Cannot open the image file");
  EXPECT_TRUE(LoadImageFile("/nonexistent/picture.png").empty());
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixel) {
  Image image(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Every pixel differs, so flipped rows or swapped columns would show. Alpha falls from 255
      // to 135, so losing it would show too.
      image.SetPixel(
          x, y,
          Color32(static_cast<uint8_t>(x * 100), static_cast<uint8_t>(y * 200), 7, static_cast<uint8_t>(255 - x * 60)));
    }
  }
  std::string path = testing::TempDir() + "/round_trip.png";
  ASSERT_TRUE(SavePng(image, path));
  Image back = LoadImageFile(path);
  // The file is removed before the checks, because a failing ASSERT returns from the test at once.
  std::filesystem::remove(path);
  ASSERT_EQ(back.width(), 3);
  ASSERT_EQ(back.height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back.GetPixel(x, y), image.GetPixel(x, y)) << x << ", " << y;
  }
}

}  // namespace
