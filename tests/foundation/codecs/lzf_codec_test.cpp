// LZF blocks: exact encodings of small inputs, round trips around the window and literal limits,
// and corrupt or truncated blocks, which must end in an error and never in a crash or a hang.
#include "foundation/codecs/lzf_codec.h"

#include <gtest/gtest.h>

#include <random>

using foundation::LzfCodec;
using foundation::LzfDataError;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes out(n);
  for (auto& b : out) b = static_cast<uint8_t>(random());
  return out;
}

/// Text-like data with many repeats at varied distances.
Bytes RepetitiveBytes(size_t n, uint32_t seed) {
  std::mt19937 random(seed);
  const std::string words[] = {"gravity ", "turns ", "the ", "level ", "falls ", "down ", "left ", "\n"};
  Bytes out;
  while (out.size() < n) {
    const std::string& w = words[random() % 8];
    out.insert(out.end(), w.begin(), w.end());
  }
  out.resize(n);
  return out;
}

}  // namespace

TEST(LzfCodecTest, EncodesRunsAndLiteralsAsTheFormatSays) {
  Bytes run(100, 'x');
  EXPECT_EQ(LzfCodec::Compress(run), (Bytes{0x01, 'x', 'x', 0xE0, 87, 0x00, 0x01, 'x', 'x'}));

  Bytes distinct(40);
  for (size_t i = 0; i < distinct.size(); ++i) distinct[i] = static_cast<uint8_t>(i);
  Bytes packed = LzfCodec::Compress(distinct);
  ASSERT_EQ(packed.size(), 42u);
  EXPECT_EQ(packed[0], 31);
  EXPECT_EQ(packed[33], 7);
  EXPECT_EQ(LzfCodec::Decompress(packed), distinct);

  EXPECT_THROW(LzfCodec::Compress(Bytes{1}), std::invalid_argument);
}

TEST(LzfCodecTest, RoundTripsAroundTheLimitsOfItsWindow) {
  for (size_t n : {2, 3, 4, 5, 8191, 8192, 8193, 100000}) {
    for (const Bytes& input :
         {RandomBytes(n, static_cast<uint32_t>(n)), RepetitiveBytes(n, static_cast<uint32_t>(n))}) {
      Bytes packed = LzfCodec::Compress(input);
      EXPECT_EQ(LzfCodec::Decompress(packed), input) << n;
    }
  }
  Bytes text = RepetitiveBytes(100000, 7);
  EXPECT_LT(LzfCodec::Compress(text).size(), text.size() / 2);
}

TEST(LzfCodecTest, DecodesTheLongestReferenceAndReportsASmallBuffer) {
  Bytes block{0x00, 'a', 0xE0, 255, 0x00};  // one literal, then 264 copies at distance 1
  Bytes out(265);
  EXPECT_EQ(LzfCodec::DecompressBlock(block, out), 265u);
  EXPECT_EQ(out, Bytes(265, 'a'));
  Bytes small(264);
  EXPECT_EQ(LzfCodec::DecompressBlock(block, small), 0u);

  // A buffer of exactly the compressed size is too small for the encoder: it keeps a spare byte.
  Bytes input = RepetitiveBytes(500, 3);
  Bytes packed = LzfCodec::Compress(input);
  Bytes exact(packed.size());
  EXPECT_EQ(LzfCodec::CompressBlock(input, exact), 0u);
  Bytes roomy(packed.size() + 1);
  EXPECT_EQ(LzfCodec::CompressBlock(input, roomy), packed.size());
}

TEST(LzfCodecTest, CorruptBlocksAreErrorsNotEndlessGrowth) {
  struct Case {
    const char* what;
    Bytes block;
  };
  const Case cases[] = {
      {"empty", {}},
      {"reference before the start", {0x20, 0x00}},
      {"reference past the start", {0x00, 'a', 0x20, 0x05}},
      {"literal run cut short", {0x03, 'a', 'b'}},
      {"reference without its distance byte", {0x00, 'a', 0x20}},
      {"long reference without its length", {0x00, 'a', 0xE0}},
      {"long reference without its distance", {0x00, 'a', 0xE0, 0x01}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(LzfCodec::Decompress(c.block), LzfDataError) << c.what;
    Bytes out(1024);
    EXPECT_EQ(LzfCodec::DecompressBlock(c.block, out), 0u) << c.what;
  }
}

TEST(LzfCodecTest, EveryTruncationAndMutationEndsInAResultOrAnError) {
  Bytes input = RepetitiveBytes(3000, 11);
  Bytes packed = LzfCodec::Compress(input);
  auto decode = [](const Bytes& block) {
    try {
      Bytes out = LzfCodec::Decompress(block);
      // Nothing expands more than 264 output bytes for 2 of its own.
      EXPECT_LE(out.size(), block.size() * 132 + 32);
    } catch (const LzfDataError&) {
    }
  };
  for (size_t n = 0; n < packed.size(); ++n) decode(Bytes(packed.begin(), packed.begin() + static_cast<long>(n)));
  std::mt19937 random(5);
  for (int round = 0; round < 2000; ++round) {
    Bytes mutated = packed;
    for (int k = 0; k < 1 + round % 4; ++k) mutated[random() % mutated.size()] = static_cast<uint8_t>(random());
    decode(mutated);
  }
}
