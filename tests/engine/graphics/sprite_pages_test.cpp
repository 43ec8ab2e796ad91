#include "engine/graphics/sprite_pages.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/scene_fixture.h"
#include "engine/graphics/sprite_import.h"

using namespace engine;

namespace {

const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255);
// Pages of this scale are 512 pixels a side: a whole page fits the test's window.
constexpr float kSmallScale = 0.1f;

class SpritePagesTest : public fallwise::testing::SceneTest {
 protected:
  /// Draws the whole page pixel for pixel, with its lower-left corner at the lower left of the window; the sprite
  /// goes again afterwards, so that it holds the page no longer.
  Image DrawnPage(const std::shared_ptr<Texture2D>& page) {
    const auto side = static_cast<float>(page->width());
    Camera& camera = MakeCamera();
    const Vector3 corner = camera.ScreenToWorldPoint({0, 0, 10});
    auto sprite = Sprite::Create(page, Rect(0, 0, side, side), {0, 0}, kPixelsPerUnit);
    GameObject& object = GameObject::Create("Page");
    object.transform().SetPosition({corner.x, corner.y, 0});
    object.AddComponent<SpriteRenderer>().sprite = sprite.get();
    Image frame = Frame();
    EXPECT_EQ(stats().drawCalls, 1);
    DestroyImmediate(&object);
    DestroyImmediate(&camera.gameObject());
    return frame;
  }
};

TEST_F(SpritePagesTest, SmallPicturesShareAPageWithTheirEdgesRepeatedAround) {
  SpritePages pages;
  PixelRect a, b;
  auto first = pages.Place(Image(10, 10, kRed), {}, kSmallScale, a);
  auto second = pages.Place(Image(20, 5, kGreen), {}, kSmallScale, b);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(pages.pageCount(), 1);
  EXPECT_EQ(first->width(), SpritePages::PageSide(kSmallScale));
  EXPECT_EQ(a.width, 10);
  EXPECT_EQ(b.height, 5);
  // Apart by both paddings, whichever way they were packed.
  const bool apart =
      a.x + a.width + 2 * SpritePages::kPadding <= b.x || b.x + b.width + 2 * SpritePages::kPadding <= a.x ||
      a.y + a.height + 2 * SpritePages::kPadding <= b.y || b.y + b.height + 2 * SpritePages::kPadding <= a.y;
  EXPECT_TRUE(apart);
  // The page keeps no copy of its own size in memory, only the pictures until they are drawn; where no picture
  // went it is clear.
  EXPECT_EQ(first->pixels(), nullptr);
  const Image page = DrawnPage(first);
  EXPECT_TRUE(page.GetPixel(a.x, a.y) == kRed);
  EXPECT_TRUE(page.GetPixel(a.x - SpritePages::kPadding, a.y + a.height - 1 + SpritePages::kPadding) == kRed);
  EXPECT_TRUE(page.GetPixel(b.x + b.width - 1, b.y + b.height - 1) == kGreen);
  EXPECT_TRUE(page.GetPixel(b.x + b.width + SpritePages::kPadding, b.y) == fallwise::testing::kBlack);
  EXPECT_TRUE(page.GetPixel(first->width() - 1, first->height() - 1) == fallwise::testing::kBlack);
}

TEST_F(SpritePagesTest, WhatCannotShareAPageKeepsATextureOfItsOwn) {
  const int half = SpritePages::PageSide(1) / 2;
  struct Case {
    const char* what;
    Image picture;
    TextureSettings settings;
  };
  const Case cases[] = {
      {"readable", Image(8, 8, kRed), {.keepPixels = true}},  {"repeating", Image(8, 8, kRed), {.repeat = true}},
      {"mipmapped", Image(8, 8, kRed), {.mipmaps = true}},    {"unfiltered", Image(8, 8, kRed), {.linear = false}},
      {"half a page wide", Image(half, 8, kRed), {}},         {"empty", Image(), {}},
      {"16-bit colour", Image(8, 8, kRed), {.rgb565 = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpritePages pages;
    PixelRect at;
    EXPECT_EQ(pages.Place(c.picture, c.settings, 1, at), nullptr);
    EXPECT_EQ(pages.pageCount(), 0);
  }
}

TEST_F(SpritePagesTest, APageLivesAsLongAsASpriteOnItAndFollowsTheScale) {
  EXPECT_EQ(SpritePages::PageSide(1), 2048);
  EXPECT_EQ(SpritePages::PageSide(0.5f), 1024);
  EXPECT_EQ(SpritePages::PageSide(0.1f), 512);
  EXPECT_EQ(SpritePages::PageSide(3), 2048);
  SpritePages pages;
  PixelRect at;
  auto page = pages.Place(Image(10, 10, kRed), {}, 1, at);
  auto small = pages.Place(Image(10, 10, kRed), {}, 0.5f, at);  // a page of its own size
  EXPECT_NE(page, small);
  EXPECT_EQ(small->width(), 1024);
  EXPECT_EQ(pages.pageCount(), 2);
  small.reset();
  EXPECT_EQ(pages.pageCount(), 1);
  // A place given back takes the next picture that fits.
  PixelRect first, second;
  auto kept = pages.Place(Image(30, 30, kRed), {}, kSmallScale, first);
  pages.Place(Image(20, 20, kGreen), {}, kSmallScale, second);  // gone at once
  PixelRect reused;
  auto next = pages.Place(Image(16, 16, kGreen), {}, kSmallScale, reused);
  EXPECT_EQ(next, kept);
  EXPECT_EQ(reused.x, second.x);
  EXPECT_EQ(reused.y, second.y);
  const Image drawn = DrawnPage(kept);
  EXPECT_TRUE(drawn.GetPixel(reused.x, reused.y) == kGreen);
  EXPECT_TRUE(drawn.GetPixel(first.x, first.y) == kRed);
  page.reset();
  kept.reset();
  next.reset();
  EXPECT_EQ(pages.pageCount(), 0);
  EXPECT_NE(pages.Place(Image(10, 10, kRed), {}, 1, at), nullptr);
}

TEST_F(SpritePagesTest, APlaceGivenBackIsCutToTheNextPicturesAndMadeWholeWhenTheyGo) {
  SpritePages pages;
  PixelRect kept, large;
  auto keeper = pages.Place(Image(30, 30, kRed), {}, kSmallScale, kept);
  pages.Place(Image(100, 100, kGreen), {}, kSmallScale, large);  // gone at once
  auto inside = [&](const PixelRect& r) {
    return r.x >= large.x && r.y >= large.y && r.x + r.width <= large.x + large.width &&
           r.y + r.height <= large.y + large.height;
  };
  // Small pictures share the large one's old place instead of each taking it whole or new room.
  PixelRect a, b, c;
  auto first = pages.Place(Image(40, 40, kRed), {}, kSmallScale, a);
  auto second = pages.Place(Image(40, 40, kRed), {}, kSmallScale, b);
  auto third = pages.Place(Image(40, 50, kRed), {}, kSmallScale, c);
  EXPECT_TRUE(inside(a) && inside(b) && inside(c));
  EXPECT_EQ(first, keeper);
  // Once all of them are gone the place takes a picture as large as the first again, where it was.
  first.reset();
  third.reset();
  second.reset();
  PixelRect again;
  auto whole = pages.Place(Image(100, 100, kGreen), {}, kSmallScale, again);
  EXPECT_EQ(again.x, large.x);
  EXPECT_EQ(again.y, large.y);
  EXPECT_EQ(pages.pageCount(), 1);
}

TEST_F(SpritePagesTest, PagesOpenedWhenTheFirstIsFullAreHalfAsLargeAndStillTakeTheLargest) {
  SpritePages pages;
  const int side = SpritePages::PageSide(0.5f), largest = side / 2 - 2 * SpritePages::kPadding;
  std::vector<std::shared_ptr<Texture2D>> held;
  held.reserve(4);
  PixelRect at;
  for (int i = 0; i < 4; ++i) held.push_back(pages.Place(Image(largest, largest, kRed), {}, 0.5f, at));
  EXPECT_EQ(pages.pageCount(), 1);  // four of the largest fill the first page
  EXPECT_EQ(held[0]->width(), side);
  auto spill = pages.Place(Image(largest, largest, kGreen), {}, 0.5f, at);
  ASSERT_NE(spill, nullptr);
  EXPECT_NE(spill, held[0]);
  EXPECT_EQ(spill->width(), side / 2);
  // With the first page gone, the next page of the scale is a first one again.
  held.clear();
  spill.reset();
  EXPECT_EQ(pages.Place(Image(8, 8, kRed), {}, 0.5f, at)->width(), side);
}

TEST_F(SpritePagesTest, APagedSpriteIsTheSameSpriteOnASharedTexture) {
  constexpr std::string_view kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
<rect width="100" height="50" fill="#00ff00"/></svg>)";
  const std::vector<uint8_t> bytes(kSvg.begin(), kSvg.end());
  const SpriteImportSettings settings{.pixelsPerUnit = 50, .pivot = {0, 1}, .border = {10, 0, 10, 0}};
  auto own = ImportSprite(bytes, "art/bar.svg", 0.5f, settings);
  auto paged = ImportPagedSprite(bytes, "art/bar.svg", 0.5f, settings);
  auto again = ImportPagedSprite(bytes, "art/bar.svg", 0.5f, settings);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(paged, nullptr);
  EXPECT_EQ(paged->texture(), again->texture());
  EXPECT_NE(paged->texture(), own->texture());
  EXPECT_EQ(paged->name(), "bar");
  EXPECT_TRUE(paged->worldSize() == own->worldSize());
  EXPECT_TRUE(paged->pivot() == own->pivot());
  EXPECT_TRUE(paged->border().Equals(own->border()));
  EXPECT_EQ(paged->rect().width, own->rect().width);
  EXPECT_NE(paged->uvRect().width, own->uvRect().width);  // a part of the page
  // Made with a device open, the picture went to it at once and left no copy in memory, unless it is to be read.
  EXPECT_EQ(own->texture()->pixels(), nullptr);
  SpriteImportSettings readable = settings;
  readable.texture.keepPixels = true;
  EXPECT_NE(ImportSprite(bytes, "art/bar.svg", 0.5f, readable)->texture()->pixels(), nullptr);
}

// At a scale that gives the picture a fractional width, its last column is only part covered: still opaque enough
// for 16-bit colour.
TEST_F(SpritePagesTest, ASixteenBitPictureMayBePartCoveredAtItsEdge) {
  constexpr std::string_view kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="53">
<rect width="30" height="53" fill="#3366cc"/></svg>)";
  const std::vector<uint8_t> bytes(kSvg.begin(), kSvg.end());
  SpriteImportSettings settings;
  settings.texture.keepPixels = true;
  settings.texture.rgb565 = true;
  auto sprite = ImportPagedSprite(bytes, "art/sky.svg", 0.4528f, settings);
  ASSERT_NE(sprite, nullptr);
  const Texture2D& texture = *sprite->texture();
  ASSERT_EQ(texture.width(), 14);
  EXPECT_LT(texture.GetPixel(13, 5).a, 255);  // the fraction
  EXPECT_TRUE(texture.settings().rgb565);
}

}  // namespace
