/*
 * Checks how fonts are opened by family, by path and from bytes in memory, and what they then
 * report and draw. Most tests open a Font, ask it for the Face of a style, and compare the shared
 * face and the synthesis flag that come back. The failure cases expect a logged fallback to the
 * default family rather than a null font. Several tests need the named families installed on the
 * machine, two of them at fixed paths under /usr/share/fonts.
 */
#include "engine/graphics/text/font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/asset_loaders.h"
#include "engine/graphics/text/font_face.h"
#include "engine/graphics/text/text_shaper.h"
#include "engine/graphics/text/text_types.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

TEST(Font, FindsFamiliesWithTheirStyles) {
  auto quicksand = Font::Find("Quicksand");
  EXPECT_EQ(quicksand->familyName(), "Quicksand");
  EXPECT_TRUE(quicksand->HasRealStyle(FontStyle::Bold));
  EXPECT_TRUE(quicksand->Face(FontStyle::Bold).face->bold());
  // Quicksand has no italic: it is slanted, and bold italic is the bold face slanted.
  EXPECT_EQ(quicksand->Face(FontStyle::Italic).synthesis, kSynthesizeOblique);
  // Equal face pointers show that slanting is applied on top of the upright face, not that a
  // second file was opened.
  EXPECT_EQ(quicksand->Face(FontStyle::Italic).face, quicksand->Face(FontStyle::Normal).face);
  EXPECT_EQ(quicksand->Face(FontStyle::BoldAndItalic).face, quicksand->Face(FontStyle::Bold).face);
  EXPECT_EQ(quicksand->Face(FontStyle::BoldAndItalic).synthesis, kSynthesizeOblique);

  // The Japanese rounded face has no bold: it is thickened.
  auto japanese = Font::Find("MotoyaLMaru");
  EXPECT_TRUE(japanese->HasCharacter(U'重'));
  EXPECT_EQ(japanese->Face(FontStyle::Bold).synthesis, kSynthesizeBold);
  auto korean = Font::Find("NanumSquareRound");
  EXPECT_TRUE(korean->HasCharacter(U'중'));
  EXPECT_TRUE(korean->HasRealStyle(FontStyle::Bold));

  // One face serves every font that opens it.
  EXPECT_EQ(Font::Find("Quicksand")->Face(FontStyle::Normal).face, quicksand->Face(FontStyle::Normal).face);
  // The default font is a separate Font object, yet it shares this face too.
  EXPECT_EQ(Font::Default()->Face(FontStyle::Normal).face, quicksand->Face(FontStyle::Normal).face);
}

TEST(Font, KnowsItsCharactersAndScalesItsMetrics) {
  auto font = Font::Default();
  EXPECT_TRUE(font->HasCharacter(U'A'));
  EXPECT_FALSE(font->HasCharacter(U'重'));
  // U+10FFFF is the last code point Unicode allows and is a noncharacter, so the lookup is tried
  // at the very end of its range.
  EXPECT_FALSE(font->HasCharacter(0x10FFFF));
  EXPECT_GT(font->Ascent(10), 0);
  EXPECT_LT(font->Descent(10), 0);
  // The descent is negative, so the subtraction adds both extents. The line height may exceed that
  // sum by a line gap but may not be less.
  EXPECT_GE(font->LineHeight(10), font->Ascent(10) - font->Descent(10));
  EXPECT_FLOAT_EQ(font->LineHeight(30), 3 * font->LineHeight(10));
  EXPECT_FLOAT_EQ(font->Ascent(30), 3 * font->Ascent(10));
}

TEST(Font, LoadsFilesAndFallsBackToTheDefaultWhenOneIsMissing) {
  auto loaded = Font::Load("/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf");
  EXPECT_EQ(loaded->familyName(), "NanumSquareRound");
  EXPECT_EQ(loaded->key(), "/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf");
  // The path names the regular file, yet a real bold is found for it as well.
  EXPECT_TRUE(loaded->HasRealStyle(FontStyle::Bold));

  struct Case {
    const char* what;
    std::function<std::unique_ptr<Font>()> open;
  };
  const Case cases[] = {
      {"missing file", [] { return Font::Load("/no/such/font.ttf"); }},
      {"not a font", [] { return Font::Load(FALLWISE_SOURCE_DIR "/CMakeLists.txt"); }},
      {"unknown family", [] { return Font::Find("No Such Family Anywhere"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Font> font;
    {
      // The inner block ends the expectation right after the opening, so the log message has to
      // come from there and not from the checks below.
      fallwise::testing::ExpectLog expect("default font 'Quicksand'");
      font = c.open();
    }
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->familyName(), "Quicksand");
    EXPECT_TRUE(font->HasCharacter(U'a'));
  }
  EXPECT_TRUE(Font::FamilyExists("Quicksand"));
  EXPECT_FALSE(Font::FamilyExists("No Such Family Anywhere"));
}

// A mapping of a file counts every page around each one touched that the system already holds: a Japanese face
// drawn a few glyphs at a time came to hold most of its megabytes.
TEST(Font, ShapesAndDrawsFromASystemFileWithoutMappingIt) {
  auto japanese = Font::Find("MotoyaLMaru");
  const ShapedText shaped = ShapeText(U"重力の向きを変える", *japanese, FontStyle::Normal, false);
  ASSERT_FALSE(shaped.faces.empty());
  const FontFace& face = *shaped.faces.front();
  EXPECT_EQ(face.family(), "MotoyaLMaru");
  for (const ShapedChar& c : shaped.chars) {
    // Every character must come from this one face. A fallback face would leave the check of the
    // mappings below looking for the wrong path.
    ASSERT_EQ(c.face, &face);
    EXPECT_GT(c.advance, 0);
    EXPECT_FALSE(face.Rasterize(c.glyph, 40, kSynthesizeNone).image.empty());
  }
  // On Linux this lists the mappings of the running process with their file paths. It is read
  // after shaping and rasterising, while the font is still open, so a mapping made on first use
  // would show.
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) EXPECT_EQ(line.find(face.path()), std::string::npos) << line;
}

TEST(Font, ReadsFontFilesFromMemoryAsTheAssetSystemHandsThemOver) {
  std::string error;
  EXPECT_EQ(Font::FromMemory("bad", {1, 2, 3}, &error), nullptr);
  EXPECT_NE(error, "");
  std::ifstream file("/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf", std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration. The asset below
  // only views these bytes, so the vector has to outlive the load.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Through the asset system's loader for font files.
  RegisterTextTypes();
  // Loaders are looked up by type and extension, which is why the registration comes first.
  const AssetLoaders::Loader* loader = AssetLoaders::Find(typeid(Font), ".ttf");
  ASSERT_NE(loader, nullptr);
  AssetFile asset{"fonts/Quicksand.ttf", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())};
  auto assets = loader->load(asset);
  ASSERT_EQ(assets.size(), 1u);
  auto* fromMemory = dynamic_cast<Font*>(assets[0].get());
  ASSERT_NE(fromMemory, nullptr);
  EXPECT_EQ(fromMemory->name(), "Quicksand");
  EXPECT_EQ(fromMemory->familyName(), "Quicksand");
  EXPECT_TRUE(fromMemory->HasCharacter(U'Q'));
  const FontFace& face = *fromMemory->Face(FontStyle::Normal).face;
  EXPECT_FALSE(face.Rasterize(face.GlyphIndex(U'Q'), 20, kSynthesizeNone).image.empty());
}

}  // namespace
