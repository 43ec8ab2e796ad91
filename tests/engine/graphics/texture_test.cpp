#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include "engine/graphics/headless_screen.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::DrawQuad;
using fallwise::testing::Near;

namespace {

// Black on the left, white on the right.
Image BlackWhite() {
  Image image(2, 1, Color32(0, 0, 0, 255));
  image.SetPixel(1, 0, Color32(255, 255, 255, 255));
  return image;
}

TEST(Texture, KeptPixelsReadBackAndSampleBetweenCentres) {
  Texture2D texture(BlackWhite(), TextureSettings{.keepPixels = true});
  EXPECT_EQ(texture.GetPixel(1, 0), Color32(255, 255, 255, 255));
  struct Case {
    float u;
    float expected;
  };
  const Case cases[] = {{0.25f, 0}, {0.5f, 0.5f}, {0.75f, 1}, {0.0f, 0}, {-3.0f, 0}, {1.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    EXPECT_NEAR(texture.GetPixelBilinear(c.u, 0.5f).r, c.expected, 1e-5f);
  }
  // Tiling makes the left edge a blend of the last and first columns.
  Texture2D tiled(BlackWhite(), TextureSettings{.repeat = true, .keepPixels = true});
  EXPECT_NEAR(tiled.GetPixelBilinear(0.0f, 0.5f).r, 0.5f, 1e-5f);
}

TEST(Texture, PixelsAreReadableOnlyWhenKept) {
  Texture2D texture(BlackWhite());
  fallwise::testing::ExpectLog expect("not readable", 2);
  EXPECT_EQ(texture.GetPixel(1, 0), Color32(0, 0, 0, 0));
  EXPECT_TRUE(texture.GetPixelBilinear(0.5f, 0.5f).Equals(Color::clear()));
}

class TextureUpload : public fallwise::testing::HeadlessScreen {};

TEST_F(TextureUpload, UpdatedRegionsReachTheScreen) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "let go");
    Texture2D texture(Image(4, 4, Color32(255, 0, 0, 255)), TextureSettings{.linear = false, .keepPixels = keep});
    device->Clear(Color::black());
    DrawQuad(*device, Rect(0, 0, 400, 400), Color32(255, 255, 255, 255), {.texture = &texture});
    EXPECT_EQ(texture.pixels() != nullptr, keep);
    // The upper-right quarter turns green, partly outside the texture.
    texture.Update(Image(3, 3, Color32(0, 255, 0, 255)), 2, 2);
    DrawQuad(*device, Rect(0, 0, 400, 400), Color32(255, 255, 255, 255), {.texture = &texture});
    Image frame = device->ReadPixels();
    EXPECT_TRUE(Near(frame.GetPixel(300, 300), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(Near(frame.GetPixel(100, 300), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(frame.GetPixel(300, 100), Color32(255, 0, 0, 255)));
    if (keep) {
      EXPECT_EQ(texture.GetPixel(3, 3), Color32(0, 255, 0, 255));
    }
  }
}

TEST_F(TextureUpload, AnAlphaOnlyTextureDrawsAndReadsAsWhiteWithItsAlpha) {
  const Color32 halfYellowOverBlue(128, 128, 127, 255);
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "let go");
    // The colour given is dropped: half-transparent red is stored as half coverage.
    Texture2D texture(Image(4, 4, Color32(255, 0, 0, 128)),
                      TextureSettings{.linear = false, .keepPixels = keep, .alphaOnly = true});
    device->Clear(Color::blue());
    DrawQuad(*device, Rect(0, 0, 400, 400), Color32(255, 255, 0, 255), {.texture = &texture});
    EXPECT_TRUE(Near(device->ReadPixels().GetPixel(100, 100), halfYellowOverBlue));
    // The upper-right quarter turns opaque, partly outside the texture.
    texture.Update(Image(3, 3, Color32(0, 0, 0, 255)), 2, 2);
    device->Clear(Color::blue());
    DrawQuad(*device, Rect(0, 0, 400, 400), Color32(255, 255, 0, 255), {.texture = &texture});
    Image frame = device->ReadPixels();
    EXPECT_TRUE(Near(frame.GetPixel(300, 300), Color32(255, 255, 0, 255)));
    EXPECT_TRUE(Near(frame.GetPixel(100, 300), halfYellowOverBlue));
    EXPECT_TRUE(Near(frame.GetPixel(300, 100), halfYellowOverBlue));
    if (keep) {
      EXPECT_EQ(texture.GetPixel(3, 3), Color32(255, 255, 255, 255));
      EXPECT_EQ(texture.GetPixel(0, 0), Color32(255, 255, 255, 128));
    }
  }
}

}  // namespace
