/*
 * Fills a generator with text and checks the quads, pen positions, colours and counts it hands
 * back, together with how often it lays out and rasterises. Each test gets a fresh generator on a
 * fresh atlas from the fixture, so glyph counts start at zero. Quads are indexed by code point,
 * markup included, so the indices in the tests count the characters of tags too. Populate replaces
 * the vertices, so a test that compares two texts copies the corners it needs before the second
 * call. Equal texture coordinates on the same atlas serve as proof that two quads show the same
 * glyph.
 */
#include "engine/graphics/text/text_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/text/font.h"
#include "engine/graphics/text/text_fixture.h"
#include "engine/graphics/text/utf8.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

using TextGeneratorTest = fallwise::testing::TextFixture;

// The invalid UTF-8 case counts 8: a, b and c, one for the stray byte, one for the cut-off pair
// and three for the encoded surrogate. The box is 1000 wide so that no case wraps and the line
// count depends on line feeds alone.
TEST_F(TextGeneratorTest, EveryCodePointGetsOneQuadInOrder) {
  struct Case {
    const char* what;
    std::string text;
    size_t codePoints;
  };
  const Case cases[] = {
      {"plain", "Hello, world", 12},
      {"markup", "<b>bo</b><i>it</i><size=30>S</size><color=#ff0000>r</color><color=red>n</color>", 79},
      {"line feeds", "one\ntwo\r\n\nthree\n", 16},
      {"mixed scripts", "Tap 重力 and 중력 ✓", 15},
      {"invalid UTF-8",
       "a\xff"
       "b\xe3\x81"
       "c\xed\xa0\x80",
       8},
      {"unbalanced tags", "<b>open <i>never </size>closed</b></b><color=nope>x", 51},
      {"quad", "key <quad name=key size=24 width=1.5/> here", 43},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    generator.Populate(c.text, Box(1000, 400));
    ASSERT_EQ(DecodeUtf8(c.text).size(), c.codePoints);
    ASSERT_EQ(generator.vertices().size(), c.codePoints * 4);
    ASSERT_EQ(generator.characters().size(), c.codePoints);
    // One line more than there are line feeds, so the four in the third case give five lines, and
    // empty text still has one.
    ASSERT_EQ(generator.lines().size(), 1u + (c.text.size() > 0 ? std::count(c.text.begin(), c.text.end(), '\n') : 0));
    for (size_t i = 0; i < c.codePoints; ++i) {
      // Shared edges must be exactly equal, while the two order checks allow equality because
      // blanks and tags have quads without area.
      const Vertex2D* q = QuadOf(i);
      // Upper left, upper right, lower right, lower left.
      EXPECT_LE(q[0].position.x, q[1].position.x);
      EXPECT_EQ(q[0].position.y, q[1].position.y);
      EXPECT_EQ(q[1].position.x, q[2].position.x);
      EXPECT_GE(q[1].position.y, q[2].position.y);
      EXPECT_EQ(q[2].position.y, q[3].position.y);
      EXPECT_EQ(q[3].position.x, q[0].position.x);
    }
  }
}

TEST_F(TextGeneratorTest, BlanksAndMarkupGetEmptyQuadsAtThePen) {
  const std::string text = "a <b>b</b>\nc";
  generator.Populate(text, Box(200, 200));
  // Index 1 is the space, 2 to 4 the opening tag, 6 to 9 the closing tag and 10 the line feed.
  // That leaves 0, 5 and 11 for the letters.
  for (size_t i : {1u, 2u, 3u, 4u, 6u, 7u, 8u, 9u, 10u}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(IsEmpty(i));
    EXPECT_EQ(QuadOf(i)[0].position.x, generator.characters()[i].cursorPos.x);
  }
  for (size_t i : {0u, 5u, 11u}) EXPECT_FALSE(IsEmpty(i)) << i;
  // The tag takes no room: "b" follows the space directly, and "c" starts the second line.
  EXPECT_NEAR(generator.characters()[5].cursorPos.x,
              generator.characters()[1].cursorPos.x + generator.characters()[1].charWidth, 1e-4f);
  ASSERT_EQ(generator.lines().size(), 2u);
  // The line feed at 10 belongs to the line it ends, so the second line starts at 11.
  EXPECT_EQ(generator.lines()[1].startCharIdx, 11);
  EXPECT_EQ(generator.characters()[11].cursorPos.x, 0);
}

TEST_F(TextGeneratorTest, KerningIsOnAndLigaturesOff) {
  auto settings = Box(500, 100, 40);
  generator.Populate("A", settings);
  const float alone = generator.characters()[0].charWidth;
  generator.Populate("AV", settings);
  // The pen moves less after an A that is followed by a V, so kerning shows up in the width of the
  // first character of the pair.
  EXPECT_LT(generator.characters()[0].charWidth, alone - 0.5f);
  EXPECT_NEAR(generator.characters()[1].cursorPos.x, generator.characters()[0].charWidth, 1e-4f);

  // "fi" keeps two glyphs, the f the same as on its own.
  generator.Populate("f", settings);
  // A copy of the vertex, since the next Populate replaces the one it is read from.
  const Vertex2D f = QuadOf(0)[0];
  generator.Populate("fi", settings);
  EXPECT_FALSE(IsEmpty(0));
  EXPECT_FALSE(IsEmpty(1));
  // A ligature would be another glyph with its own place in the atlas, so the same corner means a
  // plain f.
  EXPECT_TRUE(QuadOf(0)[0].uv == f.uv);
}

TEST_F(TextGeneratorTest, CharactersTheFontLacksDrawFromTheFallbacks) {
  const std::string text = "Go 重力 중력";
  ASSERT_FALSE(Font::Default()->HasCharacter(U'重'));
  ASSERT_FALSE(Font::Default()->HasCharacter(U'중'));
  generator.Populate(text, Box(500, 100, 30));
  for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u}) {
    EXPECT_FALSE(IsEmpty(i)) << i;
    // The sum is in units of 255 per full pixel, so this asks for more than thirty solid pixels of
    // ink. An empty quad or a faint speck would not pass.
    EXPECT_GT(Coverage(i), 30 * 255) << i;
  }
  // The same glyphs as the Japanese and Korean faces draw themselves.
  const std::array<Vertex2D, 4> japanese{QuadOf(3)[0], QuadOf(3)[1], QuadOf(3)[2], QuadOf(3)[3]};
  // Both sets of corners are kept as copies. They can be compared with later ones only while the
  // atlas keeps its size, since growing it changes the coordinates.
  const std::array<Vertex2D, 4> korean{QuadOf(6)[0], QuadOf(6)[1], QuadOf(6)[2], QuadOf(6)[3]};
  auto settings = Box(500, 100, 30);
  auto motoya = Font::Find("MotoyaLMaru");
  settings.font = motoya.get();
  generator.Populate("重", settings);
  EXPECT_TRUE(QuadOf(0)[0].uv == japanese[0].uv && QuadOf(0)[2].uv == japanese[2].uv);
  auto nanum = Font::Find("NanumSquareRound");
  settings.font = nanum.get();
  generator.Populate("중", settings);
  EXPECT_TRUE(QuadOf(0)[0].uv == korean[0].uv && QuadOf(0)[2].uv == korean[2].uv);
}

TEST_F(TextGeneratorTest, AFontsOwnFallbacksComeFirstAndADeadFontDrawsAsTheDefault) {
  auto gothic = Font::Find("NanumGothic");
  auto motoya = Font::Find("MotoyaLMaru");
  auto settings = Box(500, 100, 30);
  settings.font = gothic.get();
  generator.Populate("重", settings);
  const Vector2 gothicUv = QuadOf(0)[0].uv;
  settings.font = motoya.get();
  generator.Populate("重", settings);
  const Vector2 motoyaUv = QuadOf(0)[0].uv;
  // The checks below tell the two faces apart by these coordinates, so they would prove nothing if
  // the coordinates were equal.
  ASSERT_FALSE(gothicUv == motoyaUv);

  // Quicksand lacks the character: its own fallback draws it rather than the shared Japanese face.
  auto font = Font::Find("Quicksand");
  // The list refers to the fallback without owning it; the unique_ptr here decides how long it
  // lives.
  font->fallbackFonts.push_back(gothic.get());
  settings.font = font.get();
  generator.Populate("重", settings);
  EXPECT_TRUE(QuadOf(0)[0].uv == gothicUv);
  gothic.reset();
  // Text and settings are the same as in the last call, so without this the generator would keep
  // its old layout and the dead fallback would go unnoticed.
  generator.Invalidate();
  generator.Populate("重", settings);
  EXPECT_TRUE(QuadOf(0)[0].uv == motoyaUv);

  // A font that died reads as none, and the default font draws.
  settings.font = font.get();
  generator.Populate("Hi", settings);
  const float width = generator.characters()[0].charWidth;
  font.reset();
  // The added character makes this a new text, which forces a new layout. The H is still followed
  // by an i, so its width can be compared with the earlier one.
  generator.Populate("Hi!", settings);
  EXPECT_FLOAT_EQ(generator.characters()[0].charWidth, width);
  EXPECT_FALSE(IsEmpty(0));
}

TEST_F(TextGeneratorTest, GlyphsAreRasterisedAtTheirRealPixelSize) {
  for (float scale : {0.5f, 1.0f, 2.0f, 3.7f}) {
    SCOPED_TRACE(scale);
    auto settings = Box(500, 100, 24);
    settings.scaleFactor = scale;
    generator.Populate("H", settings);
    // One texel to one real pixel.
    const float texels = (QuadOf(0)[0].uv.y - QuadOf(0)[3].uv.y) * static_cast<float>(atlas.texture()->height());
    // The quad is measured in layout units, so it is multiplied by the scale before it is compared
    // with texels. At scale 2 a quad 17 units high should cover about 34 texels.
    EXPECT_NEAR(QuadRect(0).height * scale, texels, 0.05f * texels);
    EXPECT_GT(texels, 10 * scale);
  }
}

TEST_F(TextGeneratorTest, StylesAndColoursFromMarkup) {
  auto settings = Box(500, 100, 20);
  settings.color = Color(0, 0, 1, 1);
  // Counted with the tags, the large H is at 9, the plain H at 17, r at 35, g at 56 and the bold H
  // at 68.
  generator.Populate("<size=40>H</size>H<color=#ff000080>r</color><color=lime>g</color><b>H</b>", settings);
  EXPECT_NEAR(QuadRect(9).height, 2 * QuadRect(17).height, 3);
  // Text outside a colour tag takes the colour from the settings, here blue. The r takes its alpha
  // from the tag, where hex 80 is 128.
  EXPECT_EQ(QuadOf(17)[0].color, Color32(0, 0, 255, 255));
  EXPECT_EQ(QuadOf(35)[0].color, Color32(255, 0, 0, 128));
  EXPECT_EQ(QuadOf(56)[0].color, Color32(0, 255, 0, 255));
  // Bold is the real bold face, with heavier strokes.
  EXPECT_GT(Coverage(68), Coverage(17) * 5 / 4);
  // Without rich text the tags are plain text.
  settings.richText = false;
  generator.Populate("<b>H</b>", settings);
  // Index 0 is the opening angle bracket, which is now drawn as a character.
  EXPECT_FALSE(IsEmpty(0));
}

TEST_F(TextGeneratorTest, InlineQuadsReserveSpaceAndReportIt) {
  const std::string text = "a<quad name=key size=30 width=2/>b";
  generator.Populate(text, Box(500, 100, 20));
  ASSERT_EQ(generator.inlineQuads().size(), 1u);
  const InlineQuad& quad = generator.inlineQuads()[0];
  EXPECT_EQ(quad.name, "key");
  // The quad is reported at the first character of its tag. The rest of the tag still takes up
  // indices, which is why b is found from the end of the text.
  EXPECT_EQ(quad.charIndex, 1);
  // The width in the tag is a multiple of the size: 2 times 30 gives 60, and the height is the
  // size itself.
  EXPECT_FLOAT_EQ(quad.rect.width, 60);
  EXPECT_FLOAT_EQ(quad.rect.height, 30);
  EXPECT_FLOAT_EQ(quad.rect.x, generator.characters()[1].cursorPos.x);
  const size_t b = DecodeUtf8(text).size() - 1;
  EXPECT_NEAR(generator.characters()[b].cursorPos.x, quad.rect.xMax(), 1e-4f);
  EXPECT_TRUE(IsEmpty(1));
  // The quad is larger than the 20 unit text, so the line has to make room for it above the
  // baseline.
  EXPECT_LE(quad.rect.yMax(), generator.lines()[0].topY + 1e-3f);
}

// Each case starts from a valid box and spoils one part of it, or passes odd text. Whatever comes
// in, there must be four finite vertices per code point and no negative widths.
TEST_F(TextGeneratorTest, BadInputGivesSensibleOutput) {
  struct Case {
    const char* what;
    std::string text;
    std::function<void(TextGenerationSettings&)> change;
  };
  const float nan = std::nanf("");
  const Case cases[] = {
      {"zero width", fallwise::testing::kEnglish,
       [](auto& s) {
         s.generationExtents = {0, 100};
       }},
      {"negative width", fallwise::testing::kEnglish,
       [](auto& s) {
         s.generationExtents = {-50, -50};
       }},
      {"zero size", fallwise::testing::kEnglish, [](auto& s) { s.fontSize = 0; }},
      {"negative size", fallwise::testing::kEnglish, [](auto& s) { s.fontSize = -12; }},
      {"not a number", fallwise::testing::kEnglish,
       [nan](auto& s) {
         s.fontSize = nan;
         s.lineSpacing = nan;
         s.pivot = {nan, nan};
       }},
      {"huge size", "Ag", [](auto& s) { s.fontSize = 1e9f; }},
      {"no scale", "Ag", [](auto& s) { s.scaleFactor = 0; }},
      {"negative spacing", "a\nb", [](auto& s) { s.lineSpacing = -3; }},
      {"best fit upside down", fallwise::testing::kEnglish,
       [](auto& s) {
         s.resizeTextForBestFit = true;
         s.resizeTextMinSize = 50;
         s.resizeTextMaxSize = -5;
       }},
      {"missing glyph", "a\U00000378b\U0010FFFD", [](auto&) {}},
      {"broken bytes", "\xc0\xaf\xe0\x80\xaf\xf8\x88\x80\x80\x80\xf4\x90\x80\x80", [](auto&) {}},
      {"lone tags", "</b></i></size></color><size=><color=#12>< quad/><quad name=/>", [](auto&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto settings = Box(200, 100, 20);
    c.change(settings);
    generator.Populate(c.text, settings);
    const size_t count = DecodeUtf8(c.text).size();
    ASSERT_EQ(generator.vertices().size(), count * 4);
    for (const Vertex2D& v : generator.vertices()) {
      EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    }
    // This also catches a width that is not a number, because any comparison with NaN is false.
    for (const TextCharacter& ch : generator.characters()) EXPECT_GE(ch.charWidth, 0);
    // No line at all only when not even the first fits.
    EXPECT_EQ(generator.lines().empty(), generator.characterCountVisible() == 0 && count > 0);
  }
  // A missing glyph still takes room, so that what follows is not drawn over it.
  generator.Populate("a\U00000378b", Box(200, 100, 20));
  // The \U escape takes exactly eight hex digits, so the b after it is a character of its own, at
  // index 2.
  EXPECT_GT(generator.characters()[2].cursorPos.x, generator.characters()[1].cursorPos.x);
}

TEST_F(TextGeneratorTest, PreferredSizeIsRightAtOnceAndMatchesTheLayout) {
  auto settings = Box(150, 1000, 20);
  const float width = generator.GetPreferredWidth(fallwise::testing::kEnglish, settings);
  const float height = generator.GetPreferredHeight(fallwise::testing::kEnglish, settings);
  // Measuring must not draw glyphs. The check stands before the first Populate because that call
  // fills the atlas.
  EXPECT_EQ(atlas.rasterizedCount(), 0);
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  generator.Populate(fallwise::testing::kEnglish, settings);
  // With vertical overflow on, no line is cut off, so the extents cover the whole wrapped text and
  // can equal the preferred height.
  EXPECT_NEAR(generator.rectExtents().height, height, 1e-3f);
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  generator.Populate(fallwise::testing::kEnglish, settings);
  EXPECT_NEAR(generator.rectExtents().width, width, 1e-3f);
  // Laid out at its preferred width, a text keeps to one line.
  settings = Box(width, 1000, 20);
  // The fresh Box brings back wrapping, so the single line is owed to the width and not to the
  // overflow mode set above.
  generator.Populate(fallwise::testing::kEnglish, settings);
  EXPECT_EQ(generator.lines().size(), 1u);
}

TEST_F(TextGeneratorTest, RepopulatingTheSameTextCostsNothing) {
  auto settings = Box(300, 300, 20);
  generator.Populate(fallwise::testing::kEnglish, settings);
  const int layouts = generator.layoutCount();
  const int rasterized = atlas.rasterizedCount();
  EXPECT_GT(rasterized, 10);
  generator.Populate(fallwise::testing::kEnglish, settings);
  // An unchanged count means the second call was recognised as the same text with the same
  // settings and returned without laying out.
  EXPECT_EQ(generator.layoutCount(), layouts);
  // Another colour lays out again but rasterises nothing; another scale rasterises anew.
  settings.color = Color::red();
  generator.Populate(fallwise::testing::kEnglish, settings);
  EXPECT_EQ(generator.layoutCount(), layouts + 1);
  EXPECT_EQ(atlas.rasterizedCount(), rasterized);
  TextGenerator other(&atlas);
  other.Populate(fallwise::testing::kEnglish, settings);
  // Glyphs are kept by the atlas and not by the generator, so a second generator on the same atlas
  // finds them all there.
  EXPECT_EQ(atlas.rasterizedCount(), rasterized);
  settings.scaleFactor = 2;
  generator.Populate(fallwise::testing::kEnglish, settings);
  EXPECT_GT(atlas.rasterizedCount(), rasterized);
}

// Both generators share an atlas that starts 64 wide. The longer text makes it grow, which moves
// the coordinates the first generator has already handed out. The first must then report itself
// stale, and populating it again has to lay out even though its text and settings have not
// changed.
TEST_F(TextGeneratorTest, AGrowingAtlasMakesEarlierTextStale) {
  GlyphAtlas small(64, 1024);
  TextGenerator first(&small), second(&small);
  auto settings = Box(400, 400, 20);
  first.Populate("Hello", settings);
  EXPECT_FALSE(first.IsStale());
  second.Populate(fallwise::testing::kEnglish, settings);
  EXPECT_GT(small.texture()->width(), 64);
  EXPECT_TRUE(first.IsStale());
  EXPECT_FALSE(second.IsStale());
  first.Populate("Hello", settings);
  EXPECT_FALSE(first.IsStale());
  // Every glyph's coordinates point at its coverage after the growth.
  const Vertex2D* h = &first.vertices()[0];
  // The centre of an H lies on its crossbar, so a sample there is mostly opaque if the coordinates
  // are right. Coordinates for the old size would point elsewhere.
  const Color c = small.texture()->GetPixelBilinear((h[0].uv.x + h[2].uv.x) / 2, (h[0].uv.y + h[2].uv.y) / 2);
  EXPECT_GT(c.a, 0.5f);

  // Glyphs too big for the largest atlas are left out with a warning.
  GlyphAtlas tiny(16, 32);
  TextGenerator huge(&tiny);
  // Declared before the call that logs, and in force until the test ends.
  fallwise::testing::ExpectLog expect("do not fit in the glyph atlas");
  huge.Populate("W", Box(400, 400, 100));
  // The glyph that was left out still has its four vertices, so indexing by code point holds.
  EXPECT_EQ(huge.vertices().size(), 4u);
}

}  // namespace
