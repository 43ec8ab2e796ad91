/*
 * Packs and unpacks LZF blocks, which mix runs of literal bytes with references to earlier output.
 * CompressBlock finds repeats through a table of hashed 3-byte sequences, and Decode checks each
 * token against both buffers before it copies. The vector versions wrap these two and double their
 * buffer until the result fits.
 */
#include "foundation/codecs/lzf_codec.h"

#include <algorithm>
#include <array>

namespace foundation {

namespace {

/// Last input position of each 3-byte hash; shared by all compressions (one thread at a time).
std::array<int64_t, LzfCodec::kHashSize> hashTable;

// The mask by 31 keeps the shift valid when the subtraction wraps round, and the last mask keeps
// the slot inside the table.
uint32_t Slot(uint32_t h) {
  uint32_t shift = (24u - LzfCodec::kHashBits - 5u * h) & 31u;
  return ((h ^ (h << 5)) >> shift) & (LzfCodec::kHashSize - 1);
}

}  // namespace

size_t LzfCodec::CompressBlock(std::span<const uint8_t> in, std::span<uint8_t> out) {
  if (in.size() < 2) throw std::invalid_argument("LZF compression needs at least 2 input bytes");
  // Positions from an earlier input must not survive. Zero also marks an empty slot, which is why
  // a match needs r > 0 and never refers to position 0.
  hashTable.fill(0);
  const int64_t length = static_cast<int64_t>(in.size());
  const int64_t outLength = static_cast<int64_t>(out.size());
  int64_t i = 0;
  int64_t o = 0;
  int64_t lit = 0;
  uint32_t h = (static_cast<uint32_t>(in[0]) << 8) | in[1];

  auto writeLiterals = [&] {
    // The control byte holds the count less one, so runs of 1 to 32 bytes become 0 to 31, the
    // values Decode reads as literals.
    out[o++] = static_cast<uint8_t>(lit - 1);
    for (int64_t k = i - lit; k < i; ++k) out[o++] = in[k];
    lit = 0;
  };

  for (;;) {
    if (i < length - 2) {
      h = (h << 8) | in[i + 2];
      uint32_t slot = Slot(h);
      int64_t r = hashTable[slot];
      hashTable[slot] = i;
      int64_t off = i - r - 1;
      if (off < kMaxOffset && i + 4 < length && r > 0 && in[r] == in[i] && in[r + 1] == in[i + 1] &&
          in[r + 2] == in[i + 2]) {
        // Stopping two bytes short of the end keeps the read of in[p + 3] below inside the input.
        int64_t maxLength = std::min<int64_t>(length - i - 2, kMaxMatch);
        // Room for the pending literals with their control byte, plus a reference of up to three
        // bytes.
        if (o + lit + 4 >= outLength) return 0;
        int64_t len = 2;
        do {
          ++len;
        } while (len < maxLength && in[r + len] == in[i + len]);
        if (lit > 0) writeLiterals();
        // With off = 300, a match of 5 gives m = 3 and the bytes 97, 44; a match of 20 gives m =
        // 18 and the bytes 225, 11, 44. Decode turns off back into a distance of 301.
        int64_t m = len - 2;
        if (m < 7) {
          out[o++] = static_cast<uint8_t>((off >> 8) + (m << 5));
        } else {
          out[o++] = static_cast<uint8_t>((off >> 8) + 224);
          out[o++] = static_cast<uint8_t>(m - 7);
        }
        out[o++] = static_cast<uint8_t>(off & 255);
        // The last two positions the match covers go into the table too.
        int64_t p = i + len - 2;
        h = (((static_cast<uint32_t>(in[p]) << 8) | in[p + 1]) << 8) | in[p + 2];
        hashTable[Slot(h)] = p;
        // Leaves h one position behind the new i, so the next pass only has to shift in one byte.
        h = (h << 8) | in[p + 3];
        hashTable[Slot(h)] = p + 1;
        i += len;
        continue;
      }
    } else if (i == length) {
      break;
    }
    ++lit;
    ++i;
    if (lit == kMaxLiteral) {
      if (o + 33 >= outLength) return 0;
      writeLiterals();
    }
  }
  if (lit > 0) {
    if (o + lit + 1 >= outLength) return 0;
    writeLiterals();
  }
  return static_cast<size_t>(o);
}

LzfCodec::Decoded LzfCodec::Decode(std::span<const uint8_t> in, std::span<uint8_t> out, size_t& written) {
  size_t i = 0;
  size_t o = 0;
  written = 0;
  while (i < in.size()) {
    uint32_t c = in[i++];
    if (c < 32) {
      size_t count = c + 1;
      // Tested before the output size, so a truncated run is reported as corrupt and not retried
      // with a larger buffer.
      if (in.size() - i < count) return Decoded::Corrupt;
      if (o + count > out.size()) return Decoded::TooSmall;
      std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(i), count, out.begin() + static_cast<std::ptrdiff_t>(o));
      i += count;
      o += count;
      continue;
    }
    size_t n = c >> 5;
    // Signed, so that a reference to before the start shows up as a negative position.
    int64_t r = static_cast<int64_t>(o) - static_cast<int64_t>((c & 31) << 8) - 1;
    if (n == 7) {
      if (i >= in.size()) return Decoded::Corrupt;
      n += in[i++];
    }
    if (i >= in.size()) return Decoded::Corrupt;
    r -= in[i++];
    if (r < 0) return Decoded::Corrupt;
    if (o + n + 2 > out.size()) return Decoded::TooSmall;
    for (size_t k = 0; k < n + 2; ++k) out[o + k] = out[static_cast<size_t>(r) + k];  // may overlap: byte by byte
    o += n + 2;
  }
  written = o;
  return Decoded::Ok;
}

size_t LzfCodec::DecompressBlock(std::span<const uint8_t> input, std::span<uint8_t> output) {
  size_t written = 0;
  // Zero stands for a corrupt block, a buffer that is too small and an empty input alike.
  return Decode(input, output, written) == Decoded::Ok ? written : 0;
}

// An input under 2 bytes ends in CompressBlock's exception, so an empty buffer is never doubled
// without end.
std::vector<uint8_t> LzfCodec::Compress(std::span<const uint8_t> input) {
  std::vector<uint8_t> buffer(input.size() * 2);
  size_t n;
  while ((n = CompressBlock(input, buffer)) == 0) buffer.resize(buffer.size() * 2);
  buffer.resize(n);
  buffer.shrink_to_fit();
  return buffer;
}

std::vector<uint8_t> LzfCodec::Decompress(std::span<const uint8_t> input) {
  if (input.empty()) throw LzfDataError("an LZF block cannot be empty");
  // No block expands more than 264 bytes for every 2 of its own, so the doubling is bounded;
  // a corrupt block is told apart from a small buffer and ends the loop at once.
  std::vector<uint8_t> buffer(input.size() * 2);
  for (;;) {
    size_t written = 0;
    Decoded result = Decode(input, buffer, written);
    if (result == Decoded::Corrupt)
      throw LzfDataError("corrupt LZF block: it ends inside a token or refers before its start");
    if (result == Decoded::Ok) {
      buffer.resize(written);
      buffer.shrink_to_fit();
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace foundation
