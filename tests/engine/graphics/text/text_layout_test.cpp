// Lines, breaks, sizes and alignment of laid-out text.
#include <gtest/gtest.h>

#include "engine/graphics/text/font.h"
#include "engine/graphics/text/text_fixture.h"
#include "engine/graphics/text/utf8.h"

using namespace engine;
using fallwise::testing::kEnglish;

namespace {

using TextLayoutTest = fallwise::testing::TextFixture;

// Three widths are tried so that the breaks fall at different words.
TEST_F(TextLayoutTest, WrappedEnglishLinesStayWithinTheWidth) {
  for (float width : {90.0f, 160.0f, 333.0f}) {
    SCOPED_TRACE(width);
    generator.Populate(kEnglish, Box(width, 2000, 18));
    ASSERT_GT(generator.lines().size(), 2u);
    for (size_t i = 0; i < generator.characters().size(); ++i) {
      // Blanks have collapsed quads and are skipped. The small allowance is for ink that reaches
      // past a glyph's advance; the line widths below get none.
      if (!IsEmpty(i)) {
        EXPECT_LE(QuadRect(i).xMax(), width + 1.5f) << i;
      }
    }
    // Words stay whole: every line but the last ends after a space.
    const auto lines = Lines(kEnglish);
    // Writing the bound as l + 1 avoids subtracting from an unsigned size, which would wrap round
    // if there were no lines.
    for (size_t l = 0; l + 1 < lines.size(); ++l) EXPECT_EQ(lines[l].back(), ' ') << lines[l];
    for (const TextLine& line : generator.lines()) EXPECT_LE(line.width, width);
  }
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenCharactersButNotBeforeSmallKana) {
  const std::string text = "重力を回して迷路の出口を目指そう";
  generator.Populate(text, Box(100, 1000, 20));
  const auto lines = Lines(text);
  ASSERT_GE(lines.size(), 3u);
  // The width is 100 and the size 20, so at one em each five characters fill a line exactly and
  // the limit is met with nothing to spare.
  for (const TextLine& line : generator.lines()) EXPECT_LE(line.width, 100.0f);
  // Full lines: five characters of one em each.
  EXPECT_EQ(lines[0], "重力を回し");
  // The break that would put っ first on a line moves back a character.
  generator.Populate("あいうえおっか", Box(100, 1000, 20));
  // Filling the first line would take five characters and leave っか. The お moves down with the
  // small kana, so the lines hold four and three.
  ASSERT_EQ(Lines("あいうえおっか"), (std::vector<std::string>{"あいうえ", "おっか"}));
}

TEST_F(TextLayoutTest, KoreanBreaksAtSpacesAndSplitsOnlyWordsTooLongForALine) {
  const std::string text = "중력을 돌려서 미로의 출구를 찾아보세요";
  generator.Populate(text, Box(150, 1000, 20));
  const auto lines = Lines(text);
  ASSERT_GE(lines.size(), 2u);
  for (size_t l = 0; l + 1 < lines.size(); ++l) EXPECT_EQ(lines[l].back(), ' ') << lines[l];
  for (const TextLine& line : generator.lines()) EXPECT_LE(line.width, 150.0f);

  // Fourteen syllables without a space leave no word break to use, so the word itself has to be
  // split to stay within the width.
  const std::string word = "가나다라마바사아자차카타파하";
  generator.Populate(word, Box(100, 1000, 20));
  EXPECT_GE(generator.lines().size(), 3u);
  for (const TextLine& line : generator.lines()) EXPECT_LE(line.width, 100.0f);
}

TEST_F(TextLayoutTest, HardBreaksOverflowAndLineSpacing) {
  auto settings = Box(60, 1000, 20);
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  generator.Populate("a long line that does not wrap\nsecond", settings);
  ASSERT_EQ(generator.lines().size(), 2u);
  EXPECT_GT(generator.lines()[0].width, 60);
  // With spacing 1, the distance between the tops of two lines is the height of the first.
  const float single = generator.lines()[0].topY - generator.lines()[1].topY;
  EXPECT_NEAR(single, generator.lines()[0].height, 1e-4f);
  settings.lineSpacing = 2;
  generator.Populate("a long line that does not wrap\nsecond", settings);
  EXPECT_NEAR(generator.lines()[0].topY - generator.lines()[1].topY, 2 * single, 1e-4f);

  // A trailing line feed starts an empty last line; CR LF is one break.
  generator.Populate("one\r\ntwo\n", Box(200, 1000));
  // Two breaks make three lines. Counting CR and LF apart would give four.
  EXPECT_EQ(generator.lines().size(), 3u);
}

TEST_F(TextLayoutTest, TruncationKeepsTheLinesThatFit) {
  const std::string text = "a\nb\nc\nd\ne";
  auto settings = Box(100, 0, 20);
  // Two and a half lines of height leave room for two whole lines; the half line is dropped, not
  // drawn in part.
  settings.generationExtents.y = Font::Default()->LineHeight(20) * 2.5f;
  generator.Populate(text, settings);
  ASSERT_EQ(generator.lines().size(), 2u);
  // The visible characters are a, b and the line feed after each. The full count stays at 9, and
  // the hidden letters at 4, 6 and 8 keep empty quads.
  EXPECT_EQ(generator.characterCountVisible(), 4);
  EXPECT_EQ(generator.characterCount(), 9);
  for (size_t i : {4u, 6u, 8u}) EXPECT_TRUE(IsEmpty(i)) << i;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  generator.Populate(text, settings);
  EXPECT_EQ(generator.lines().size(), 5u);
  EXPECT_FALSE(IsEmpty(8));
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  auto settings = Box(200, 100, 20);
  settings.resizeTextForBestFit = true;
  settings.resizeTextMinSize = 4;
  settings.resizeTextMaxSize = 60;
  generator.Populate(kEnglish, settings);
  // Read now because the later Populate calls replace it.
  const float used = generator.fontSizeUsedForBestFit();
  EXPECT_LT(used, 20);
  EXPECT_GE(used, 4);
  EXPECT_LE(generator.rectExtents().height, 100);
  EXPECT_EQ(generator.characterCountVisible(), generator.characterCount());
  // One size larger does not fit.
  settings.resizeTextForBestFit = false;
  // With best fit off, the height is measured at this very size, still wrapped to the width of
  // 200. Exceeding 100 shows that the search did not stop too early.
  settings.fontSize = used + 1;
  EXPECT_GT(generator.GetPreferredHeight(kEnglish, settings), 100);

  settings.resizeTextForBestFit = true;
  generator.Populate("Hi", settings);
  // So short a text would fit at more than 60, so the maximum is what limits it.
  EXPECT_EQ(generator.fontSizeUsedForBestFit(), 60);
  // Nothing fits: the smallest size, truncated.
  settings.generationExtents = {10, 5};
  generator.Populate(kEnglish, settings);
  EXPECT_EQ(generator.fontSizeUsedForBestFit(), 4);
}

TEST_F(TextLayoutTest, NineAlignmentsPlaceTheTextInTheBox) {
  const float width = 200, height = 100;
  // The anchors run row by row from the upper left, so the remainder by 3 is the column and the
  // quotient the row from the top. Anchor 5 is column 2 in the middle row: the text starts at 150
  // minus its width, and half of the spare height lies below it.
  for (int anchor = 0; anchor < 9; ++anchor) {
    SCOPED_TRACE(anchor);
    auto settings = Box(width, height, 20);
    settings.alignment = static_cast<TextAnchor>(anchor);
    settings.pivot = {0.25f, 0.75f};  // the box runs from (-50, -75) to (150, 25)
    generator.Populate("Tap", settings);
    const Rect r = generator.rectExtents();
    const float left = -50, bottom = -75;
    const int column = anchor % 3;  // left, centre, right
    const int rowsFromBottom = 2 - anchor / 3;
    const float expectedX = left + static_cast<float>(column) * (width - r.width) / 2;
    const float expectedY = bottom + static_cast<float>(rowsFromBottom) * (height - r.height) / 2;
    // Just over half a unit of tolerance admits a position that was rounded to a whole one.
    EXPECT_NEAR(r.x, expectedX, 0.51f);
    EXPECT_NEAR(r.y, expectedY, 0.51f);
    EXPECT_NEAR(r.height, Font::Default()->LineHeight(20), 1e-3f);
    // The glyphs are inside the line's box.
    for (size_t i = 0; i < 3; ++i) {
      // Ink may overhang the advances sideways, hence the 2 units of slack. The line height covers
      // ascent and descent, so none is given vertically.
      EXPECT_GE(QuadRect(i).x, r.x - 2);
      EXPECT_LE(QuadRect(i).xMax(), r.xMax() + 2);
      EXPECT_GE(QuadRect(i).y, r.y);
      EXPECT_LE(QuadRect(i).yMax(), r.yMax());
    }
  }
}

}  // namespace
