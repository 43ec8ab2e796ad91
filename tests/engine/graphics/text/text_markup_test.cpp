/*
 * Runs tagged strings through DecodeUtf8 and ParseMarkup, then checks which code points count as
 * markup, which style each letter gets and which quads are listed. The parsed chars run parallel
 * to the decoded text, so positions here count code points, not bytes. Plain turns the unmarked
 * code points back into UTF-8, so a tag the parser refuses shows up literally in the expected
 * string.
 */
#include "engine/graphics/text/text_markup.h"

#include <gtest/gtest.h>

#include "engine/graphics/text/utf8.h"

using namespace engine;

namespace {

// The code points that are plain text, as UTF-8.
std::string Plain(std::string_view text) {
  const std::u32string cps = DecodeUtf8(text);
  const ParsedMarkup parsed = ParseMarkup(cps, true);
  std::u32string plain;
  for (size_t i = 0; i < cps.size(); ++i) {
    // One index serves both arrays; a refused tag has markup unset and is kept whole.
    if (!parsed.chars[i].markup) plain.push_back(cps[i]);
  }
  return EncodeUtf8(plain);
}

TEST(TextMarkup, MatchedTagsVanishAndTheRestStaysText) {
  struct Case {
    const char* text;
    const char* plain;
  };
  const Case cases[] = {
      {"<b>bold</b> <i>it</i>", "bold it"},
      {"<size=20>a</size><color=#ff0000>b</color><color=red>c</color><color=\"#00ff00ff\">d</color>", "abcd"},
      {"<b>never closed", "<b>never closed"},
      {"closed</b> too often", "closed</b> too often"},
      {"<b><i>crossed</b></i>", "crossed"},
      {"<b><b>twice</b></b></b>", "twice</b>"},
      {"<u>unknown</u> <size=big>x</size> <color=nocolor>y</color>",
       "<u>unknown</u> <size=big>x</size> <color=nocolor>y</color>"},
      {"<size=-3>neg</size><size=0>zero</size>", "<size=-3>neg</size><size=0>zero</size>"},
      {"a < b > c <b", "a < b > c <b"},
      {"<<b>>x</b>", "<>x"},
      {"<quad name=key size=20/>key", "key"},
      {"<quad size=nan/><quad size=-1/>", "<quad size=nan/><quad size=-1/>"},
      {"<B>upper</B>", "<B>upper</B>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Plain(c.text), c.plain);
  }
}

TEST(TextMarkup, StylesNestPerKind) {
  const std::u32string text =
      DecodeUtf8("<size=10>A<size=20>B</size>C</size><color=blue>D<color=#ff000080>E</color>F</color>");
  const ParsedMarkup parsed = ParseMarkup(text, true);
  // Finds the first occurrence of the letter, so probes must not appear in a tag; capitals work
  // because the tags here are lower case.
  auto at = [&](char32_t c) -> const CharStyle& { return parsed.chars[text.find(c)]; };
  EXPECT_EQ(at(U'A').size, 10);
  EXPECT_EQ(at(U'B').size, 20);
  EXPECT_EQ(at(U'C').size, 10);
  EXPECT_EQ(at(U'D').color, Color32(0, 0, 255, 255));
  // The fourth hex pair is alpha: 80 is 128. Leaving this tag restores the outer blue for F.
  EXPECT_EQ(at(U'E').color, Color32(255, 0, 0, 128));
  EXPECT_EQ(at(U'F').color, Color32(0, 0, 255, 255));
  // The last code point is the closing tag's own bracket, which no longer carries a colour.
  EXPECT_FALSE(parsed.chars.back().hasColor);
  // Without rich text nothing is markup.
  for (const CharStyle& c : ParseMarkup(text, false).chars) EXPECT_FALSE(c.markup);
}

TEST(TextMarkup, QuadTagsKeepTheirAttributes) {
  const std::u32string text = DecodeUtf8("x<quad name=\"coin icon\" size=32 width=1.5 x=0.1/>y<quad/>");
  const ParsedMarkup parsed = ParseMarkup(text, true);
  ASSERT_EQ(parsed.quads.size(), 2u);
  EXPECT_EQ(parsed.quads[0].name, "coin icon");
  EXPECT_EQ(parsed.quads[0].size, 32);
  EXPECT_EQ(parsed.quads[0].width, 1.5f);
  // The x takes index 0, so the tag's opening bracket is at 1.
  EXPECT_EQ(parsed.quads[0].charIndex, 1);
  EXPECT_EQ(parsed.chars[1].quad, 0);
  EXPECT_EQ(parsed.quads[1].size, 0);
  EXPECT_EQ(parsed.quads[1].width, 1);
  // The bare tag is seven code points long and ends the text, so this is its opening bracket.
  EXPECT_EQ(parsed.chars[text.size() - 7].quad, 1);
}

}  // namespace
