#pragma once
// A compressor and decompressor for LZF blocks: literal runs and back references, with no header,
// length or checksum. Any LZF block can be read; the encoder finds matches through a hash of
// 3-byte sequences.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace foundation {

/// A block that cannot be decoded: truncated inside a token, or a reference before the output's start.
class LzfDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LzfCodec {
 public:
  static constexpr int kHashBits = 14;
  static constexpr int kHashSize = 1 << kHashBits;
  static constexpr int kMaxLiteral = 32;
  static constexpr int kMaxOffset = 1 << 13;
  static constexpr int kMaxMatch = (1 << 8) + (1 << 3);

  /// Needs at least 2 bytes (std::invalid_argument otherwise).
  static std::vector<uint8_t> Compress(std::span<const uint8_t> input);
  /// LzfDataError for an empty, truncated or otherwise corrupt block.
  static std::vector<uint8_t> Decompress(std::span<const uint8_t> input);
  /// Bytes written, or 0 when `output` is too small; it always keeps one spare byte.
  static size_t CompressBlock(std::span<const uint8_t> input, std::span<uint8_t> output);
  /// Bytes written, or 0 when `output` is too small or the block is corrupt.
  static size_t DecompressBlock(std::span<const uint8_t> input, std::span<uint8_t> output);

 private:
  enum class Decoded { Ok, TooSmall, Corrupt };
  static Decoded Decode(std::span<const uint8_t> input, std::span<uint8_t> output, size_t& written);
};

}  // namespace foundation
