/*
 * Locates and parses the directory records of a ZIP archive. ReadEndOfCentralDirectory searches
 * backwards from the archive's end, turns to the ZIP64 records when the classic fields hold
 * overflow marks, and gives the directory's offset and entry count. TryReadCentralDirectoryHeader
 * then reads one entry at the stream's current position, while TrySkipLocalFileHeader moves past a
 * local header to the data behind it. They all work through one shared stream position, so fields
 * must be read in their stored order. A wrong signature gives false with its four bytes already
 * consumed.
 */
#include "foundation/io/zip_record_readers.h"

#include <limits>
#include <memory>

#include "foundation/io/range_read_stream.h"

namespace foundation {

namespace {
constexpr uint16_t kZip64Tag = 1;
// A classic field with all its bits set says that the real value is in the ZIP64 data.
constexpr uint32_t kMask32 = 0xFFFFFFFF;
constexpr uint16_t kMask16 = 0xFFFF;
// A local header's fixed part after the signature: 22 bytes up to the file-name length, then that
// length and the extra-field length.
constexpr int64_t kLocalHeaderBytesBeforeLengths = 22;
// ZIP64 values are unsigned but stream positions are signed, so larger values are refused before
// they are cast.
constexpr uint64_t kSignedMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());

int64_t Remaining(Stream& s) { return s.Length() - s.Position(); }
}  // namespace

// The stored size depends on which values are present, so it is recomputed after the change.
void Zip64ExtraField::SetUncompressedSize(std::optional<int64_t> v) {
  _uncompressedSize = v;
  ZipRecordReaders::RecomputeZip64ExtraSize(*this);
}
void Zip64ExtraField::SetCompressedSize(std::optional<int64_t> v) {
  _compressedSize = v;
  ZipRecordReaders::RecomputeZip64ExtraSize(*this);
}
void Zip64ExtraField::SetLocalHeaderOffset(std::optional<int64_t> v) {
  _localHeaderOffset = v;
  ZipRecordReaders::RecomputeZip64ExtraSize(*this);
}

// Only values that are present count: the two sizes alone give 16, and all four values give 28.
void ZipRecordReaders::RecomputeZip64ExtraSize(Zip64ExtraField& field) {
  field._size = static_cast<uint16_t>((field._uncompressedSize ? 8 : 0) + (field._compressedSize ? 8 : 0) +
                                      (field._localHeaderOffset ? 8 : 0) + (field._startDiskNumber ? 4 : 0));
}

// Here `end` is an absolute position in the reader's stream. The result is false when fewer than 4
// bytes remain for the tag and size, or when the declared data would cross `end`; in the second
// case the tag and size have already been consumed.
bool ZipRecordReaders::TryReadExtraField(BinaryReader& reader, int64_t end, ZipExtraFieldRecord& field) {
  field = {};
  Stream& s = reader.BaseStream();
  if (end - s.Position() < 4) return false;
  field.tag = reader.ReadUInt16();
  field.size = reader.ReadUInt16();
  if (end - s.Position() < field.size) return false;
  field.data = reader.ReadBytes(field.size);
  return true;
}

// The field stores its values in a fixed order with nothing to say which are present, so the
// caller must tell from the classic fields which ones to expect.
bool ZipRecordReaders::TryGetZip64FromExtraField(const ZipExtraFieldRecord& field, bool needUncompressed,
                                                 bool needCompressed, bool needOffset, bool needDisk,
                                                 Zip64ExtraField& zip64) {
  zip64 = {};
  if (field.tag != kZip64Tag) return false;
  zip64._size = field.size;
  int expected = (needUncompressed ? 8 : 0) + (needCompressed ? 8 : 0) + (needOffset ? 8 : 0) + (needDisk ? 4 : 0);
  // The size must match exactly: when the uncompressed size and the offset are needed, 16 bytes
  // are accepted and 24 are refused.
  if (expected != zip64._size || field.data.size() < static_cast<size_t>(expected)) return false;
  MemoryStream data(field.data);
  BinaryReader reader(data);
  if (needUncompressed) zip64._uncompressedSize = reader.ReadInt64();
  if (needCompressed) zip64._compressedSize = reader.ReadInt64();
  if (needOffset) zip64._localHeaderOffset = reader.ReadInt64();
  if (needDisk) zip64._startDiskNumber = reader.ReadInt32();
  // An absent value counts as 0 and passes; a stored one with its top bit set reads as negative
  // and is rejected.
  if (zip64._uncompressedSize.value_or(0) < 0) throw ZipDataException("ZIP64 uncompressed size is negative");
  if (zip64._compressedSize.value_or(0) < 0) throw ZipDataException("ZIP64 compressed size is negative");
  if (zip64._localHeaderOffset.value_or(0) < 0) throw ZipDataException("ZIP64 local header offset is negative");
  if (zip64._startDiskNumber.value_or(0) < 0) throw ZipDataException("ZIP64 start disk number is negative");
  return true;
}

// Walks the extra fields from the stream's position and gives the first ZIP64 one that fits the
// needed values. One that does not fit is passed over, and when none fits the result is empty,
// which lets the caller keep its classic values.
Zip64ExtraField ZipRecordReaders::GetZip64Block(Stream& extraArea, bool needUncompressed, bool needCompressed,
                                                bool needOffset, bool needDisk) {
  BinaryReader reader(extraArea);
  const int64_t end = extraArea.Length();
  ZipExtraFieldRecord field;
  Zip64ExtraField zip64;
  while (TryReadExtraField(reader, end, field)) {
    if (TryGetZip64FromExtraField(field, needUncompressed, needCompressed, needOffset, needDisk, zip64)) return zip64;
  }
  return {};
}

// The fixed part takes 22 bytes, signature included, and the comment of the length given last
// follows it.
bool ZipRecordReaders::TryReadEndRecord(BinaryReader& reader, ZipEndOfCentralDirectoryRecord& record) {
  record = {};
  uint32_t signature = reader.ReadUInt32();
  if (signature != ZipEndOfCentralDirectoryRecord::kSignature) return false;
  record.signature = signature;
  record.thisDisk = reader.ReadUInt16();
  record.centralDirectoryDisk = reader.ReadUInt16();
  record.entriesOnThisDisk = reader.ReadUInt16();
  record.entriesTotal = reader.ReadUInt16();
  record.centralDirectorySize = reader.ReadUInt32();
  record.centralDirectoryOffset = reader.ReadUInt32();
  uint16_t commentLength = reader.ReadUInt16();
  record.comment = reader.ReadBytes(commentLength);
  return true;
}

bool ZipRecordReaders::TryReadZip64Locator(BinaryReader& reader, Zip64EndOfCentralDirectoryLocator& locator) {
  locator = {};
  if (reader.ReadUInt32() != Zip64EndOfCentralDirectoryLocator::kSignature) return false;
  locator.endRecordDisk = reader.ReadUInt32();
  locator.endRecordOffset = reader.ReadUInt64();
  locator.totalDisks = reader.ReadUInt32();
  return true;
}

bool ZipRecordReaders::TryReadZip64EndRecord(BinaryReader& reader, Zip64EndOfCentralDirectoryRecord& record) {
  record = {};
  if (reader.ReadUInt32() != Zip64EndOfCentralDirectoryRecord::kSignature) return false;
  // The size is recorded but not used to move the stream, which ends up just after the fixed
  // fields.
  record.recordSize = reader.ReadUInt64();
  record.versionMadeBy = reader.ReadUInt16();
  record.versionNeeded = reader.ReadUInt16();
  record.thisDisk = reader.ReadUInt32();
  record.centralDirectoryDisk = reader.ReadUInt32();
  record.entriesOnThisDisk = reader.ReadUInt64();
  record.entriesTotal = reader.ReadUInt64();
  record.centralDirectorySize = reader.ReadUInt64();
  record.centralDirectoryOffset = reader.ReadUInt64();
  return true;
}

// On success the stream stands just after this entry's comment, where the next header starts, so
// repeated calls walk the directory.
bool ZipRecordReaders::TryReadCentralDirectoryHeader(BinaryReader& reader, ZipCentralDirectoryFileHeader& header) {
  header = {};
  if (reader.ReadUInt32() != ZipCentralDirectoryFileHeader::kSignature) return false;
  header.specificationByte = reader.ReadByte();
  header.hostByte = reader.ReadByte();
  header.versionNeeded = reader.ReadUInt16();
  header.flags = reader.ReadUInt16();
  header.compressionMethod = reader.ReadUInt16();
  header.lastModified = reader.ReadUInt32();
  header.crc32 = reader.ReadUInt32();
  // The sizes, disk and offset stay in locals for now, because each may be only a mark for a ZIP64
  // value.
  uint32_t compressed = reader.ReadUInt32();
  uint32_t uncompressed = reader.ReadUInt32();
  header.fileNameLength = reader.ReadUInt16();
  header.extraFieldLength = reader.ReadUInt16();
  header.commentLength = reader.ReadUInt16();
  uint16_t disk = reader.ReadUInt16();
  header.internalAttributes = reader.ReadUInt16();
  header.externalAttributes = reader.ReadUInt32();
  uint32_t offset = reader.ReadUInt32();
  header.fileName = reader.ReadBytes(header.fileNameLength);

  Stream& archive = reader.BaseStream();
  const int64_t extraStart = archive.Position();
  Zip64ExtraField zip64;
  {
    // The window borrows the archive stream and leaves it open.
    RangeReadStream extra(std::shared_ptr<Stream>(std::shared_ptr<Stream>(), &archive), extraStart,
                          header.extraFieldLength, true);
    // A value is looked for in the extra area only if its classic field is saturated; together
    // these flags fix the exact field size that will be accepted.
    zip64 = GetZip64Block(extra, uncompressed == kMask32, compressed == kMask32, offset == kMask32, disk == kMask16);
  }
  // The search stops at the first match or at bytes too short for a field, so the rest of the
  // extra area still has to be passed.
  SkipTo(archive, extraStart + header.extraFieldLength);
  archive.Seek(header.commentLength, SeekOrigin::Current);

  // A ZIP64 value wins where there is one: a field of 0xFFFFFFFF with 5000000000 in the extra area
  // becomes 5000000000. Otherwise the classic value stands.
  header.compressedSize = zip64.CompressedSize().value_or(compressed);
  header.uncompressedSize = zip64.UncompressedSize().value_or(uncompressed);
  header.localHeaderOffset = zip64.LocalHeaderOffset().value_or(offset);
  header.diskNumberStart = zip64.StartDiskNumber().value_or(disk);
  return true;
}

// Expects the stream at the header's signature and leaves it at the first byte of the entry's
// data. After a false result the position is wherever the check failed.
bool ZipRecordReaders::TrySkipLocalFileHeader(BinaryReader& reader) {
  if (reader.ReadUInt32() != kZipLocalFileHeaderSignature) return false;
  Stream& s = reader.BaseStream();
  // A seek past the end can succeed, as it does in MemoryStream, so the remaining length is
  // checked first.
  if (Remaining(s) < kLocalHeaderBytesBeforeLengths) return false;
  s.Seek(kLocalHeaderBytesBeforeLengths, SeekOrigin::Current);
  // A header that ends inside the two lengths raises EndOfStreamError, as a record cut short does.
  uint16_t nameLength = reader.ReadUInt16();
  uint16_t extraLength = reader.ReadUInt16();
  if (Remaining(s) < static_cast<int64_t>(nameLength) + extraLength) return false;
  s.Seek(static_cast<int64_t>(nameLength) + extraLength, SeekOrigin::Current);
  return true;
}

ZipCentralDirectoryLocation ZipRecordReaders::ReadEndOfCentralDirectory(Stream& stream, BinaryReader& reader) {
  try {
    ZipCentralDirectoryLocation location;
    const int64_t length = stream.Length();
    // An end record with an empty comment takes 22 bytes, so nothing shorter can hold one.
    if (length < 22) throw ZipDataException("not a ZIP archive: no end of central directory record");
    // The search looks only at bytes before the position, and 18 bytes from the end is where the
    // signature of a record without a comment stops. In an archive of 1000 bytes it starts at 982
    // and first examines bytes 950 to 981.
    stream.Seek(-18, SeekOrigin::End);
    if (!FindSignatureBackwards(stream, ZipEndOfCentralDirectoryRecord::kSignature))
      throw ZipDataException("not a ZIP archive: no end of central directory record");
    const int64_t p = stream.Position();
    ZipEndOfCentralDirectoryRecord end;
    // The search leaves the stream on the signature itself, so the record is read from its
    // beginning.
    TryReadEndRecord(reader, end);
    if (end.thisDisk != end.centralDirectoryDisk) throw ZipDataException("archives that span disks are not supported");
    location.offset = end.centralDirectoryOffset;
    if (end.entriesOnThisDisk != end.entriesTotal) throw ZipDataException("archives that span disks are not supported");
    location.entries = end.entriesTotal;

    // One mark is enough to look for ZIP64 data. An entry count of 65535 can also be genuine, so
    // when no locator is found the classic values are kept.
    if (end.thisDisk == kMask16 || end.centralDirectoryOffset == kMask32 || end.entriesTotal == kMask16) {
      if (p >= 16) {
        // The locator takes 20 bytes and normally sits right before the end record, so its
        // signature stops at p - 16. With p at 500, the search starts at 484 and finds it at 480.
        stream.Seek(p - 16, SeekOrigin::Begin);
        if (FindSignatureBackwards(stream, Zip64EndOfCentralDirectoryLocator::kSignature)) {
          Zip64EndOfCentralDirectoryLocator locator;
          TryReadZip64Locator(reader, locator);
          if (locator.endRecordOffset > kSignedMax) throw ZipDataException("ZIP64 end record offset is out of range");
          stream.Seek(static_cast<int64_t>(locator.endRecordOffset), SeekOrigin::Begin);
          Zip64EndOfCentralDirectoryRecord record;
          if (!TryReadZip64EndRecord(reader, record))
            throw ZipDataException("no ZIP64 end of central directory record");
          if (record.entriesTotal > kSignedMax) throw ZipDataException("ZIP64 entry count is out of range");
          if (record.centralDirectoryOffset > kSignedMax)
            throw ZipDataException("ZIP64 central directory offset is out of range");
          if (record.entriesOnThisDisk != record.entriesTotal)
            throw ZipDataException("archives that span disks are not supported");
          location.entries = static_cast<int64_t>(record.entriesTotal);
          location.offset = static_cast<int64_t>(record.centralDirectoryOffset);
        }
      }
    }
    if (length < location.offset) throw ZipDataException("the central directory offset lies past the archive's end");
    return location;
  } catch (const IoError&) {
    // Reads and seeks that fail on a truncated archive arrive as IoError; they are reported as bad
    // ZIP data, with the original exception passed along.
    throw ZipDataException("the archive ends inside its end of central directory records", std::current_exception());
  }
}

// A count of zero or less reads nothing, and one larger than the buffer is cut to its size. The
// loop is needed because one Read may give fewer bytes than asked.
void ZipRecordReaders::ReadExactly(Stream& stream, std::span<uint8_t> buffer, int count) {
  size_t wanted = count > 0 ? std::min(static_cast<size_t>(count), buffer.size()) : 0;
  size_t got = 0;
  while (got < wanted) {
    size_t n = stream.Read(buffer.subspan(got, wanted - got));
    if (n == 0) throw IoError("unexpected end of stream");
    got += n;
  }
}

// Moves forward by reading rather than seeking, so data that ends before the target raises an
// error. A stream already at or past the target stays where it is.
void ZipRecordReaders::SkipTo(Stream& stream, int64_t target) {
  while (stream.Position() < target) {
    std::array<uint8_t, 64> scratch{};
    int64_t want = std::min<int64_t>(64, target - stream.Position());
    size_t n = stream.Read(std::span<uint8_t>(scratch).first(static_cast<size_t>(want)));
    if (n == 0) throw IoError("unexpected end of stream");
  }
}

// Reads up to 32 bytes lying before the position and leaves the stream at the first of them, so
// the next call continues further back. From position 10 it gives 10 bytes, a last index of 9 and
// the out-of-bytes flag; from 0 the last index is -1 and the caller's loop is skipped.
ZipBackwardChunk ZipRecordReaders::ReadChunkBackwards(Stream& stream, std::array<uint8_t, 32>& buffer) {
  const int64_t position = stream.Position();
  const auto size = static_cast<int64_t>(buffer.size());
  if (position >= size) {
    stream.Seek(-size, SeekOrigin::Current);
    ReadExactly(stream, buffer, static_cast<int>(size));
    // Reading moved the stream forward again, so it has to go back a second time.
    stream.Seek(-size, SeekOrigin::Current);
    return {false, static_cast<int>(size) - 1};
  }
  stream.Seek(0, SeekOrigin::Begin);
  ReadExactly(stream, buffer, static_cast<int>(position));
  stream.Seek(0, SeekOrigin::Begin);
  return {true, static_cast<int>(position) - 1};
}

bool ZipRecordReaders::FindSignatureBackwards(Stream& stream, uint32_t signature) {
  // This lives outside the loop so that a signature split between two chunks is still found.
  uint32_t value = 0;
  std::array<uint8_t, 32> buffer{};
  for (;;) {
    ZipBackwardChunk chunk = ReadChunkBackwards(stream, buffer);
    for (int i = chunk.lastIndex; i >= 0; --i) {
      // Going backwards meets the most significant byte first: stored bytes 44 33 22 11 build up
      // to 0x11223344.
      value = (value << 8) | buffer[static_cast<size_t>(i)];
      if (value == signature) {
        // The stream stands at the chunk's start and the byte at i is the signature's first, so
        // this lands on the signature.
        stream.Seek(i, SeekOrigin::Current);
        return true;
      }
    }
    if (chunk.outOfBytes) return false;
  }
}

}  // namespace foundation
