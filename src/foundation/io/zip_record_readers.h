#pragma once
// Readers for the records of zip_records.h. Each takes a reader over a seekable stream that
// stands at the record's first byte. A record of another kind gives false (or an empty result);
// malformed contents raise ZipDataException; data that ends too soon raises EndOfStreamError.
#include <array>
#include <cstdint>
#include <span>

#include "foundation/io/binary_reader.h"
#include "foundation/io/zip_records.h"

namespace foundation {

struct ZipCentralDirectoryLocation {
  int64_t entries = 0;
  int64_t offset = 0;  ///< Of the central directory's first header.
};

struct ZipBackwardChunk {
  bool outOfBytes = false;
  int lastIndex = -1;  ///< Index of the last byte read into the buffer.
};

class ZipRecordReaders {
 public:
  /// False when fewer than 4 bytes remain before `end` (absolute), or fewer than the entry's size after them.
  static bool TryReadExtraField(BinaryReader& reader, int64_t end, ZipExtraFieldRecord& field);
  static void RecomputeZip64ExtraSize(Zip64ExtraField& field);
  /// True for a ZIP64 entry whose size fits exactly the values asked for; they are read in the
  /// order uncompressed, compressed, offset, disk. A negative value raises ZipDataException.
  static bool TryGetZip64FromExtraField(const ZipExtraFieldRecord& field, bool needUncompressed, bool needCompressed,
                                        bool needOffset, bool needDisk, Zip64ExtraField& zip64);
  /// The first accepted ZIP64 entry of an extra-field area (the whole stream), or an empty one.
  static Zip64ExtraField GetZip64Block(Stream& extraArea, bool needUncompressed, bool needCompressed, bool needOffset,
                                       bool needDisk);
  static bool TryReadEndRecord(BinaryReader& reader, ZipEndOfCentralDirectoryRecord& record);
  static bool TryReadZip64Locator(BinaryReader& reader, Zip64EndOfCentralDirectoryLocator& locator);
  static bool TryReadZip64EndRecord(BinaryReader& reader, Zip64EndOfCentralDirectoryRecord& record);
  /// Leaves the stream after the entry's comment.
  static bool TryReadCentralDirectoryHeader(BinaryReader& reader, ZipCentralDirectoryFileHeader& header);
  /// Leaves the stream just after the header's extra field, at the entry's data. False for another record,
  /// for fewer than 22 bytes after the signature, and for a file name and extra field that run past the end;
  /// EndOfStreamError for a signature, or the two lengths after those 22 bytes, cut off by the end.
  static bool TrySkipLocalFileHeader(BinaryReader& reader);
  /// Where the central directory is and how many entries it has, ZIP64 included.
  static ZipCentralDirectoryLocation ReadEndOfCentralDirectory(Stream& stream, BinaryReader& reader);

  /// Fills buffer[0, count); IoError when the stream ends first.
  static void ReadExactly(Stream& stream, std::span<uint8_t> buffer, int count);
  /// Reads forward to the absolute `target`, which must not lie behind the position.
  static void SkipTo(Stream& stream, int64_t target);
  /// Reads the 32 bytes (or fewer, at the start) before the position and moves back over them.
  static ZipBackwardChunk ReadChunkBackwards(Stream& stream, std::array<uint8_t, 32>& buffer);
  /// Searches backwards from the position; on success the stream stands at the signature.
  static bool FindSignatureBackwards(Stream& stream, uint32_t signature);
};

}  // namespace foundation
