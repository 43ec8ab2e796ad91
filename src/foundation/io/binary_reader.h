#pragma once
// Reads little-endian values from a stream it does not own. A value cut short by the end of the
// stream raises EndOfStreamError.
#include <cstdint>
#include <vector>

#include "foundation/io/stream.h"

namespace foundation {

class BinaryReader {
 public:
  explicit BinaryReader(Stream& stream) : stream_(stream) {}
  Stream& BaseStream() const { return stream_; }
  uint8_t ReadByte();
  uint16_t ReadUInt16();
  uint32_t ReadUInt32();
  uint64_t ReadUInt64();
  int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
  int64_t ReadInt64() { return static_cast<int64_t>(ReadUInt64()); }
  std::vector<uint8_t> ReadBytes(size_t count);

 private:
  uint64_t ReadLittleEndian(int bytes);
  Stream& stream_;
};

}  // namespace foundation
