#pragma once
// The records of a ZIP archive that locate and list its entries: the end of the central
// directory, its ZIP64 locator and record, central-directory file headers with their ZIP64 extra
// field, and local file headers. Values in the file are little-endian.
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace foundation {

/// A malformed archive.
class ZipDataException : public std::runtime_error {
 public:
  explicit ZipDataException(const std::string& message) : std::runtime_error(message) {}
  ZipDataException(const std::string& message, std::exception_ptr inner)
      : std::runtime_error(message), inner_(std::move(inner)) {}
  const std::exception_ptr& inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

/// One entry of an extra-field area.
struct ZipExtraFieldRecord {
  uint16_t tag = 0;  ///< 1 is the ZIP64 extended information.
  uint16_t size = 0;
  std::vector<uint8_t> data;
};

/// The decoded ZIP64 extended information of an entry.
class Zip64ExtraField {
 public:
  uint16_t Size() const { return _size; }
  std::optional<int64_t> UncompressedSize() const { return _uncompressedSize; }
  std::optional<int64_t> CompressedSize() const { return _compressedSize; }
  std::optional<int64_t> LocalHeaderOffset() const { return _localHeaderOffset; }
  std::optional<int32_t> StartDiskNumber() const { return _startDiskNumber; }
  void SetUncompressedSize(std::optional<int64_t> v);
  void SetCompressedSize(std::optional<int64_t> v);
  void SetLocalHeaderOffset(std::optional<int64_t> v);

 private:
  friend class ZipRecordReaders;
  uint16_t _size = 0;  ///< 8 for each 64-bit value present, 4 for the disk number
  std::optional<int64_t> _uncompressedSize;
  std::optional<int64_t> _compressedSize;
  std::optional<int64_t> _localHeaderOffset;
  std::optional<int32_t> _startDiskNumber;
};

struct ZipEndOfCentralDirectoryRecord {
  static constexpr uint32_t kSignature = 0x06054B50;
  uint32_t signature = 0;
  uint16_t thisDisk = 0;
  uint16_t centralDirectoryDisk = 0;
  uint16_t entriesOnThisDisk = 0;
  uint16_t entriesTotal = 0;
  uint32_t centralDirectorySize = 0;
  uint32_t centralDirectoryOffset = 0;  ///< From the start of its disk.
  std::vector<uint8_t> comment;
};

struct Zip64EndOfCentralDirectoryLocator {
  static constexpr uint32_t kSignature = 0x07064B50;
  uint32_t endRecordDisk = 0;
  uint64_t endRecordOffset = 0;
  uint32_t totalDisks = 0;
};

struct Zip64EndOfCentralDirectoryRecord {
  static constexpr uint32_t kSignature = 0x06064B50;
  uint64_t recordSize = 0;
  uint16_t versionMadeBy = 0;
  uint16_t versionNeeded = 0;
  uint32_t thisDisk = 0;
  uint32_t centralDirectoryDisk = 0;
  uint64_t entriesOnThisDisk = 0;
  uint64_t entriesTotal = 0;
  uint64_t centralDirectorySize = 0;
  uint64_t centralDirectoryOffset = 0;
};

/// One central-directory entry. The sizes, offset and disk take the ZIP64 value when there is one.
struct ZipCentralDirectoryFileHeader {
  static constexpr uint32_t kSignature = 0x02014B50;
  uint8_t hostByte = 0;           ///< Second byte of "version made by".
  uint8_t specificationByte = 0;  ///< First byte of "version made by".
  uint16_t versionNeeded = 0;
  uint16_t flags = 0;
  uint16_t compressionMethod = 0;
  uint32_t lastModified = 0;  ///< DOS time and date.
  uint32_t crc32 = 0;
  int64_t compressedSize = 0;
  int64_t uncompressedSize = 0;
  uint16_t fileNameLength = 0;
  uint16_t extraFieldLength = 0;
  uint16_t commentLength = 0;
  int32_t diskNumberStart = 0;
  uint16_t internalAttributes = 0;
  uint32_t externalAttributes = 0;
  int64_t localHeaderOffset = 0;
  std::vector<uint8_t> fileName;
  std::vector<uint8_t> comment;  ///< Always empty: the comment is skipped.
  /// Always empty: the extra-field area is only searched for its ZIP64 entry.
  std::vector<ZipExtraFieldRecord> ExtraFields;
};

inline constexpr uint32_t kZipLocalFileHeaderSignature = 0x04034B50;

}  // namespace foundation
