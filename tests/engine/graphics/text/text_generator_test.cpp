#include "engine/graphics/text/text_generator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/text/font.h"
#include "engine/graphics/text/text_fixture.h"
#include "engine/graphics/text/utf8.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

constexpr const char* kEnglish =
    "Gravity is a habit that is hard to shake off. Turn the world a quarter and the floor becomes a wall, the "
    "wall a ceiling, and every key you missed comes sliding back towards you.";

class TextGeneratorTest : public fallwise::testing::TextFixture {
 protected:
  // The code points of each line, as UTF-8, markup included.
  std::vector<std::string> Lines(std::string_view text) const {
    const std::u32string cps = DecodeUtf8(text);
    std::vector<std::string> out;
    const auto& lines = generator.lines();
    for (size_t l = 0; l < lines.size(); ++l) {
      const size_t start = static_cast<size_t>(lines[l].startCharIdx);
      const size_t end = l + 1 < lines.size() ? static_cast<size_t>(lines[l + 1].startCharIdx) : cps.size();
      out.push_back(EncodeUtf8(std::u32string_view(cps).substr(start, end - start)));
    }
    return out;
  }
};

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
    generator.Populate(c.text, Box(120, 400));
    ASSERT_EQ(DecodeUtf8(c.text).size(), c.codePoints);
    ASSERT_EQ(generator.vertices().size(), c.codePoints * 4);
    ASSERT_EQ(generator.characters().size(), c.codePoints);
    EXPECT_GE(generator.lines().size(), 1u);
    for (size_t i = 0; i < c.codePoints; ++i) {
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
  EXPECT_EQ(generator.lines()[1].startCharIdx, 11);
  EXPECT_EQ(generator.characters()[11].cursorPos.x, 0);
}

TEST_F(TextGeneratorTest, WrappedEnglishLinesStayWithinTheWidth) {
  for (float width : {90.0f, 160.0f, 333.0f}) {
    SCOPED_TRACE(width);
    generator.Populate(kEnglish, Box(width, 2000, 18));
    ASSERT_GT(generator.lines().size(), 2u);
    for (size_t i = 0; i < generator.characters().size(); ++i) {
      if (!IsEmpty(i)) {
        EXPECT_LE(QuadRect(i).xMax(), width + 1.5f) << i;
      }
    }
    // Words stay whole: every line but the last ends after a space.
    const auto lines = Lines(kEnglish);
    for (size_t l = 0; l + 1 < lines.size(); ++l) EXPECT_EQ(lines[l].back(), ' ') << lines[l];
    for (const TextLine& line : generator.lines()) EXPECT_LE(line.width, width);
  }
}

}  // namespace
