/*
 * Builds integers and byte blocks from a stream that may give fewer bytes than asked, looping
 * until enough have arrived. The integer readers share one helper, whose result does not depend on
 * the host's byte order.
 */
#include "foundation/io/binary_reader.h"

#include <array>

namespace foundation {

// The buffer limits the width to 8 bytes.
uint64_t BinaryReader::ReadLittleEndian(int bytes) {
  std::array<uint8_t, 8> buffer{};
  std::span<uint8_t> wanted(buffer.data(), static_cast<size_t>(bytes));
  size_t got = 0;
  while (got < wanted.size()) {
    size_t n = stream_.Read(wanted.subspan(got));
    if (n == 0) throw EndOfStreamError();
    got += n;
  }
  uint64_t value = 0;
  // The last byte read is the most significant: bytes 34 12 give 0x12, then 0x1234.
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | buffer[static_cast<size_t>(i)];
  return value;
}

uint8_t BinaryReader::ReadByte() { return static_cast<uint8_t>(ReadLittleEndian(1)); }
uint16_t BinaryReader::ReadUInt16() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
uint32_t BinaryReader::ReadUInt32() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
uint64_t BinaryReader::ReadUInt64() { return ReadLittleEndian(8); }

std::vector<uint8_t> BinaryReader::ReadBytes(size_t count) {
  std::vector<uint8_t> out(count);
  size_t got = 0;
  while (got < count) {
    size_t n = stream_.Read(std::span<uint8_t>(out).subspan(got));
    if (n == 0) throw EndOfStreamError();
    got += n;
  }
  return out;
}

}  // namespace foundation
