#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include <memory>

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

// A texture of 16-bit colour, drawn pixel for pixel: each channel takes only the levels its bits hold, dithered so
// that every 4x4 block keeps the colour given, whether the pixels came with the texture or were written on it.
TEST_F(TextureUpload, SixteenBitColourIsDitheredToTheColourGiven) {
  const Color32 given(100, 150, 201, 255);
  enum class Source { Kept, LetGo, Written };
  for (Source source : {Source::Kept, Source::LetGo, Source::Written}) {
    SCOPED_TRACE(static_cast<int>(source));
    const TextureSettings settings{.linear = false, .keepPixels = source == Source::Kept, .rgb565 = true};
    std::unique_ptr<Texture2D> texture = source == Source::Written
                                             ? std::make_unique<Texture2D>(16, 16, settings)
                                             : std::make_unique<Texture2D>(Image(16, 16, given), settings);
    if (source == Source::Written) texture->Update(Image(16, 16, given), 0, 0);
    device->Clear(Color::black());
    DrawQuad(*device, Rect(0, 0, 16, 16), Color32(255, 255, 255, 255), {.texture = texture.get()});
    const Image frame = device->ReadPixels();
    // A level of a channel of `bits` bits, widened back to 8 bits by repeating its high bits.
    const auto isLevel = [](int v, int bits) {
      const int level = v >> (8 - bits);
      return v == (level << (8 - bits) | level >> (2 * bits - 8));
    };
    bool varies = false;
    for (int by = 0; by < 16; by += 4) {
      for (int bx = 0; bx < 16; bx += 4) {
        double r = 0, g = 0, b = 0;
        for (int y = by; y < by + 4; ++y) {
          for (int x = bx; x < bx + 4; ++x) {
            const Color32 p = frame.GetPixel(x, y);
            ASSERT_TRUE(isLevel(p.r, 5) && isLevel(p.g, 6) && isLevel(p.b, 5)) << x << "," << y;
            EXPECT_EQ(p.a, 255);
            varies = varies || p != frame.GetPixel(bx, by);
            r += p.r / 16.0;
            g += p.g / 16.0;
            b += p.b / 16.0;
          }
        }
        EXPECT_NEAR(r, given.r, 1.5);
        EXPECT_NEAR(g, given.g, 1.5);
        EXPECT_NEAR(b, given.b, 1.5);
      }
    }
    EXPECT_TRUE(varies);
    if (source == Source::Kept) {
      EXPECT_EQ(texture->GetPixel(3, 3), given);  // the memory copy keeps all of it
    }
  }
}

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
