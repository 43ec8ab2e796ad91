/*
 * Pins down both directions of the UTF-8 conversion at their boundaries: the first and last code
 * point of each encoded length, and input that is no valid text. Decoding and encoding both answer
 * bad input with U+FFFD, so neither test expects an error.
 */
#include "engine/graphics/text/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace engine;

namespace {

TEST(Utf8, BadBytesBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // The number of replacements matters too: the cut-off pair e9 87 gives one, while c0 af gives
  // one for each byte.
  const Case cases[] = {
      {"plain", U"plain"},
      {"\xe9\x87\x8d\xf0\x9f\x98\x80", U"重😀"},
      {"a\x80"
       "b",
       U"a\uFFFDb"},
      {"\xe9\x87", U"\uFFFD"},                            // truncated at the end
      {"\xe9\x87z", U"\uFFFDz"},                          // truncated before a letter
      {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xff\xfe", U"\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
  }
}

TEST(Utf8, CodePointsTakeOneToFourBytesAndBadOnesAReplacement) {
  struct Case {
    char32_t c;
    std::string bytes;
  };
  const Case cases[] = {
      {U'a', "a"},
      {0x7F, "\x7f"},
      {0x80, "\xc2\x80"},
      {0x7FF, "\xdf\xbf"},
      {0x800, "\xe0\xa0\x80"},
      {U'重', "\xe9\x87\x8d"},
      {0xFFFF, "\xef\xbf\xbf"},
      {0x10000, "\xf0\x90\x80\x80"},
      {0x10FFFF, "\xf4\x8f\xbf\xbf"},
      {0xD800, "\xef\xbf\xbd"},    // a surrogate
      {0xDFFF, "\xef\xbf\xbd"},    // a surrogate
      {0x110000, "\xef\xbf\xbd"},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    char out[4] = {};
    const size_t n = EncodeUtf8(c.c, out);
    // The buffer has no terminator after a four-byte result, so the string is built from the
    // returned length.
    EXPECT_EQ(std::string(out, n), c.bytes) << std::hex << static_cast<uint32_t>(c.c);
    // The string overload must agree with the buffer overload, replacements included.
    EXPECT_EQ(EncodeUtf8(std::u32string(1, c.c)), c.bytes);
  }
  EXPECT_EQ(EncodeUtf8(U"重😀a"),
            "\xe9\x87\x8d\xf0\x9f\x98\x80"
            "a");
}

}  // namespace
