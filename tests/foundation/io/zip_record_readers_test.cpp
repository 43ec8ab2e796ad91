// The ZIP record readers list archives made by the zip tool and by Python's zipfile, with a
// comment and with ZIP64 records, and survive every truncation and many mutations of them.
#include "foundation/io/zip_record_readers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "foundation/io/range_read_stream.h"

using namespace foundation;
using Bytes = std::vector<uint8_t>;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so the listing test checks for
// that before it reads.
Bytes Fixture(const std::string& name) {
  std::ifstream file(std::string(FALLWISE_SOURCE_DIR) + "/tests/fixtures/foundation/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct Entry {
  std::string name;
  int64_t size;
  // Stays empty for a compressed entry, and also when the local header cannot be skipped.
  std::string data;  // stored entries only
};

/// Lists the archive through its central directory and reads each stored entry's data.
std::vector<Entry> List(const Bytes& archive) {
  MemoryStream stream(archive);
  BinaryReader reader(stream);
  ZipCentralDirectoryLocation where = ZipRecordReaders::ReadEndOfCentralDirectory(stream, reader);
  stream.Seek(where.offset, SeekOrigin::Begin);
  std::vector<ZipCentralDirectoryFileHeader> headers;
  ZipCentralDirectoryFileHeader header;
  // Ends at the declared count or at the first record that is not a central directory header,
  // whichever comes first. A damaged, huge count therefore cannot keep the loop going past the
  // real headers.
  for (int64_t i = 0; i < where.entries && ZipRecordReaders::TryReadCentralDirectoryHeader(reader, header); ++i)
    headers.push_back(header);
  std::vector<Entry> entries;
  // The data is read in a second pass, because seeking to a local header moves the shared stream
  // away from the directory.
  for (const auto& h : headers) {
    Entry e{std::string(h.fileName.begin(), h.fileName.end()), h.uncompressedSize, ""};
    stream.Seek(h.localHeaderOffset, SeekOrigin::Begin);
    // A successful skip leaves the stream at the first byte of the entry's data, which is where
    // the read below has to begin.
    if (ZipRecordReaders::TrySkipLocalFileHeader(reader) && h.compressionMethod == 0) {
      // A stored entry's compressed size is its data length. The cap of 65536 bytes keeps a large
      // size in a damaged header from asking for that much memory.
      Bytes data = reader.ReadBytes(static_cast<size_t>(std::min<int64_t>(h.compressedSize, 1 << 16)));
      e.data.assign(data.begin(), data.end());
    }
    entries.push_back(e);
  }
  return entries;
}

}  // namespace

TEST(ZipRecordReadersTest, ListsArchivesWithACommentAndWithZip64Records) {
  struct Case {
    const char* file;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  const Case cases[] = {
      {"commented.zip", {{"a.txt", "alpha\n"}, {"dir/b.txt", "bravo bravo\n"}}},
      {"python_commented.zip", {{"notes/first.txt", "first note\n"}, {"second.txt", "second\n"}}},
      {"zip_tool_zip64.zip", {{"a.txt", "alpha\n"}, {"c.txt", "charlie\n"}}},
      {"forced_zip64.zip", {{"one.txt", "first entry\n"}, {"two.txt", "second entry\n"}}},
      {"zip64_directory.zip", {{"big/one.bin", "0123456789"}, {"big/two.bin", "abcdefghijklmnopqrstuvwxyz"}}},
  };
  for (const Case& c : cases) {
    Bytes archive = Fixture(c.file);
    ASSERT_FALSE(archive.empty()) << c.file;
    std::vector<Entry> got = List(archive);
    ASSERT_EQ(got.size(), c.entries.size()) << c.file;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, c.entries[i].first) << c.file;
      EXPECT_EQ(got[i].data, c.entries[i].second) << c.file;
      // This size comes from the central directory, so for the ZIP64 archives it shows that the
      // real value replaced any 32-bit placeholder.
      EXPECT_EQ(got[i].size, static_cast<int64_t>(c.entries[i].second.size())) << c.file;
    }
  }

  MemoryStream stream(Fixture("commented.zip"));
  BinaryReader reader(stream);
  // The end record has 22 fixed bytes, 4 of them the signature, so 18 bytes before the end is
  // where the signature would stop if there were no comment. The comment here has 15 characters,
  // so the search must go back to 37 bytes before the end.
  stream.Seek(-18, SeekOrigin::End);
  ASSERT_TRUE(ZipRecordReaders::FindSignatureBackwards(stream, ZipEndOfCentralDirectoryRecord::kSignature));
  ZipEndOfCentralDirectoryRecord end;
  // Relies on the search leaving the stream at the signature's first byte, since the record is
  // read from its signature on.
  ASSERT_TRUE(ZipRecordReaders::TryReadEndRecord(reader, end));
  EXPECT_EQ(std::string(end.comment.begin(), end.comment.end()), "two small files");
  EXPECT_EQ(end.entriesTotal, 2);
}

TEST(ZipRecordReadersTest, FindsSignaturesAcrossChunksAndInShortStreams) {
  const Bytes signature{0x50, 0x4B, 0x05, 0x06};
  // Several positions lay the four bytes across a multiple of 32: at 30 they cover 30 to 33, at 62
  // they cover 62 to 65. Position 0 checks that the very start is searched too.
  for (size_t at : {0, 1, 29, 30, 31, 32, 62, 63, 64, 90}) {
    // The filler byte does not occur in the signature, so there is exactly one match.
    Bytes bytes(100, 0xAA);
    std::copy(signature.begin(), signature.end(), bytes.begin() + static_cast<long>(at));
    MemoryStream stream(bytes);
    stream.Seek(0, SeekOrigin::End);
    // The same four bytes as a little-endian number: 0x50 is stored first and is the lowest byte.
    ASSERT_TRUE(ZipRecordReaders::FindSignatureBackwards(stream, 0x06054B50)) << at;
    EXPECT_EQ(stream.Position(), static_cast<int64_t>(at));
  }
  MemoryStream tiny(Bytes{0x50, 0x4B, 0x05, 0x06, 0, 0});
  tiny.Seek(0, SeekOrigin::End);
  ASSERT_TRUE(ZipRecordReaders::FindSignatureBackwards(tiny, 0x06054B50));
  EXPECT_EQ(tiny.Position(), 0);
  MemoryStream none(Bytes(70, 0));
  none.Seek(0, SeekOrigin::End);
  EXPECT_FALSE(ZipRecordReaders::FindSignatureBackwards(none, 0x06054B50));
}

TEST(ZipRecordReadersTest, Zip64ExtraFieldsMustMatchTheValuesAskedFor) {
  // Builds one central directory header: 46 fixed bytes, the name "x" and a ZIP64 extra field that
  // holds zip64Size / 8 values of 8 bytes, counting up from 0x100000000.
  auto header = [](uint16_t zip64Size) {
    std::string name = "x";
    Bytes extra{1, 0, static_cast<uint8_t>(zip64Size), 0};
    for (int i = 0; i < zip64Size / 8; ++i) {
      uint64_t v = 0x100000000ull + static_cast<uint64_t>(i);
      for (int b = 0; b < 8; ++b) extra.push_back(static_cast<uint8_t>(v >> (8 * b)));
    }
    Bytes h{0x50, 0x4B, 0x01, 0x02, 45, 3, 45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) h.push_back(0xFF);  // both 32-bit sizes are 0xFFFFFFFF
    // Name length 1, the extra field's length, and a local header offset of 7 at the end. As the
    // offset is not 0xFFFFFFFF, only the two sizes have to come from the extra field.
    h.insert(h.end(), {1, 0, static_cast<uint8_t>(extra.size()), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0});
    h.push_back('x');
    h.insert(h.end(), extra.begin(), extra.end());
    return h;
  };
  {
    MemoryStream stream(header(16));
    BinaryReader reader(stream);
    ZipCentralDirectoryFileHeader h;
    ASSERT_TRUE(ZipRecordReaders::TryReadCentralDirectoryHeader(reader, h));
    // The values are taken in the order of the record: the uncompressed size first, then the
    // compressed one.
    EXPECT_EQ(h.uncompressedSize, 0x100000000ll);
    EXPECT_EQ(h.compressedSize, 0x100000001ll);
    EXPECT_EQ(h.localHeaderOffset, 7);
    EXPECT_EQ(stream.Position(), stream.Length());
  }
  {
    // Two sizes are wanted, which makes 16 bytes, but the field holds 24. The header still reads
    // as valid, and both sizes keep their 32-bit markers.
    MemoryStream stream(header(24));  // one value too many: passed over
    BinaryReader reader(stream);
    ZipCentralDirectoryFileHeader h;
    ASSERT_TRUE(ZipRecordReaders::TryReadCentralDirectoryHeader(reader, h));
    EXPECT_EQ(h.uncompressedSize, 0xFFFFFFFFll);
    EXPECT_EQ(h.compressedSize, 0xFFFFFFFFll);
  }
  // Eight bytes of 0xFF are -1 as a signed 64-bit value, and a negative size is refused with an
  // exception.
  ZipExtraFieldRecord negative{1, 8, Bytes(8, 0xFF)};
  Zip64ExtraField zip64;
  EXPECT_THROW(ZipRecordReaders::TryGetZip64FromExtraField(negative, true, false, false, false, zip64),
               ZipDataException);
  Zip64ExtraField built;
  built.SetCompressedSize(5);
  built.SetLocalHeaderOffset(9);
  // Each value that is set takes 8 bytes, so two make 16, and clearing one goes back to 8.
  EXPECT_EQ(built.Size(), 16);
  built.SetCompressedSize(std::nullopt);
  EXPECT_EQ(built.Size(), 8);
}

TEST(ZipRecordReadersTest, ALocalHeaderCutShortIsFalseOrTheEndOfTheStream) {
  // Signature, 22 bytes up to the lengths, name length 3, extra length 2, the name, the extra field, data.
  Bytes header{0x50, 0x4B, 0x03, 0x04};
  header.insert(header.end(), 22, 0);
  header.insert(header.end(), {3, 0, 2, 0, 'a', 'b', 'c', 0xEE, 0xEE, 'D'});
  enum class Outcome { EndOfStream, False, True };
  // Tries each length from nothing up to the whole header with its one data byte. Callers have to
  // handle both outcomes of a cut header, a false result and an exception, depending on where the
  // cut falls.
  for (size_t n = 0; n <= header.size(); ++n) {
    const Outcome expected = n < 4    ? Outcome::EndOfStream  // the signature itself
                             : n < 26 ? Outcome::False        // not the 22 bytes before the lengths
                             : n < 30 ? Outcome::EndOfStream  // the lengths are cut off
                             : n < 35 ? Outcome::False        // the name and extra field run past the end
                                      : Outcome::True;
    MemoryStream stream(Bytes(header.begin(), header.begin() + static_cast<long>(n)));
    BinaryReader reader(stream);
    // Starts as EndOfStream, so the empty handler below already leaves the right outcome behind.
    Outcome got = Outcome::EndOfStream;
    try {
      got = ZipRecordReaders::TrySkipLocalFileHeader(reader) ? Outcome::True : Outcome::False;
    } catch (const EndOfStreamError&) {
    }
    EXPECT_EQ(got, expected) << n;
    if (got == Outcome::True) {
      // 4 + 22 + 4 + 3 + 2 bytes: the stream stands at the 'D', the first byte of data.
      EXPECT_EQ(stream.Position(), 35);
    }
  }
  Bytes other = header;
  other[2] = 0x01;  // a central-directory signature
  MemoryStream stream(other);
  BinaryReader reader(stream);
  EXPECT_FALSE(ZipRecordReaders::TrySkipLocalFileHeader(reader));
}

TEST(ZipRecordReadersTest, ArchivesOnSeveralDisksAndOtherRecordsAreRefused) {
  Bytes archive = Fixture("commented.zip");
  Bytes twoDisks = archive;
  // Start of the end record, counted back over its 22 fixed bytes and the comment. The directory's
  // disk number is at offset 6 within it.
  size_t end = archive.size() - 22 - std::string("two small files").size();
  twoDisks[end + 6] = 1;  // central directory on disk 1
  MemoryStream stream(twoDisks);
  BinaryReader reader(stream);
  EXPECT_THROW(ZipRecordReaders::ReadEndOfCentralDirectory(stream, reader), ZipDataException);

  MemoryStream local(archive);
  BinaryReader localReader(local);
  ZipCentralDirectoryFileHeader header;
  EXPECT_FALSE(ZipRecordReaders::TryReadCentralDirectoryHeader(localReader, header));  // a local header
  // Puts the stream back on the local header, wherever the refused read left it.
  local.Seek(0, SeekOrigin::Begin);
  ZipEndOfCentralDirectoryRecord record;
  EXPECT_FALSE(ZipRecordReaders::TryReadEndRecord(localReader, record));
  EXPECT_EQ(record.entriesTotal, 0);

  MemoryStream empty(Bytes(10, 0));
  BinaryReader emptyReader(empty);
  EXPECT_THROW(ZipRecordReaders::ReadEndOfCentralDirectory(empty, emptyReader), ZipDataException);
}

TEST(ZipRecordReadersTest, EveryTruncationAndMutationOfTheDirectoryEndsInAResultOrAnError) {
  // Only these two kinds of error count as a proper refusal. Another exception leaves the lambda
  // and fails the test.
  auto attempt = [](const Bytes& archive) {
    try {
      std::vector<Entry> entries = List(archive);
      // A central directory header takes at least 46 bytes, so an archive of 230 bytes has room
      // for five and the limit is six.
      EXPECT_LE(entries.size(), archive.size() / 46 + 1);
    } catch (const ZipDataException&) {
    } catch (const IoError&) {
    }
  };
  for (const char* file : {"commented.zip", "python_commented.zip", "zip_tool_zip64.zip", "zip64_directory.zip"}) {
    Bytes archive = Fixture(file);
    for (size_t n = 0; n <= archive.size(); ++n)
      attempt(Bytes(archive.begin(), archive.begin() + static_cast<long>(n)));
    // Mutations of the central directory and the records after it.
    MemoryStream stream(archive);
    BinaryReader reader(stream);
    auto where = ZipRecordReaders::ReadEndOfCentralDirectory(stream, reader);
    // The fixed seed gives the same mutations in each run, so a failing round can be repeated.
    std::mt19937 random(17);
    for (int round = 0; round < 3000; ++round) {
      Bytes mutated = archive;
      // Reaches from the start of the directory to the end of the archive, so the local headers
      // and entry data in front of it stay as they were.
      size_t span = archive.size() - static_cast<size_t>(where.offset);
      // One, two or three bytes change per round. The same position may be drawn twice.
      for (int k = 0; k < 1 + round % 3; ++k)
        mutated[static_cast<size_t>(where.offset) + random() % span] = static_cast<uint8_t>(random());
      attempt(mutated);
    }
  }
}
