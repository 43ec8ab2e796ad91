// The save file's encoding: round trips, a stream laid out by another writer, and damaged input.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "foundation/save/nrbf.h"
#include "foundation/save/save_data.h"

namespace foundation {
namespace {

ProgressMap SampleProgress() {
  ProgressMap progress;
  progress[{0, 0}] = {true, 4, 4, true};
  progress[{0, 1}] = {true, -1, 0, false};
  progress[{0, LevelKey::kWorldEntry}] = {false, -1, 0, false};
  progress[{1, 0}] = {false, 12, 2, true};
  return progress;
}

std::string SampleSave() { return SaveFormat::Encode(1, 0, {true, true, false}, SampleProgress()); }

TEST(SaveFormat, RoundTripKeepsEverythingAndIgnoresBytesAfterTheEnd) {
  std::string bytes = SampleSave() + "tail of an older save";
  std::string error;
  std::optional<SaveData> save = SaveFormat::Decode(bytes, error);
  ASSERT_TRUE(save) << error;
  EXPECT_EQ(save->resumeWorld, 1);
  EXPECT_EQ(save->resumeLevel, 0);
  EXPECT_EQ(save->worldsUnlocked, (std::vector<bool>{true, true, false}));
  ProgressMap read(save->progress.begin(), save->progress.end());
  EXPECT_EQ(read, SampleProgress());
  EXPECT_EQ(save->progress.size(), read.size());

  // An empty model too.
  save = SaveFormat::Decode(SaveFormat::Encode(0, 0, {}, {}), error);
  ASSERT_TRUE(save) << error;
  EXPECT_TRUE(save->progress.empty());
  EXPECT_TRUE(save->worldsUnlocked.empty());
}

// other_writer_save.bin was assembled record by record from the MS-NRBF documentation (the script beside it,
// make_other_writer_save.py, writes it). It lays the same kind of graph out as another writer may: the root's
// members untyped and in another order, with its numbers as typed primitives; the map before the worlds array;
// the pairs as an array of objects with the value before the key; records inline, by ClassWithId and by a
// reference to an object written after the pairs; key and record members shuffled; the comparer as a class
// without member types; the worlds as a general array; a library record in the middle; and bytes after the end.
TEST(SaveFormat, ReadsAStreamLaidOutByAnotherWriter) {
  std::ifstream file(std::string(FALLWISE_SOURCE_DIR) + "/tests/fixtures/foundation/other_writer_save.bin",
                     std::ios::binary);
  ASSERT_TRUE(file);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string error;
  std::optional<SaveData> save = SaveFormat::Decode(bytes, error);
  ASSERT_TRUE(save) << error;
  EXPECT_EQ(save->resumeWorld, 1);
  EXPECT_EQ(save->resumeLevel, 3);
  EXPECT_EQ(save->worldsUnlocked, (std::vector<bool>{true, true, false, false, false}));
  ASSERT_EQ(save->progress.size(), 3u);
  EXPECT_EQ(save->progress[0].first, (LevelKey{1, 2}));
  EXPECT_EQ(save->progress[0].second, (LevelRecord{true, 7, 3, true}));
  EXPECT_EQ(save->progress[1].first, (LevelKey{0, 0}));
  EXPECT_EQ(save->progress[1].second, (LevelRecord{true, 5, 4, true}));
  EXPECT_EQ(save->progress[2].first, (LevelKey{1, LevelKey::kWorldEntry}));
  EXPECT_EQ(save->progress[2].second, (LevelRecord{true, -1, 0, false}));
}

// mono_save.bin was written by Mono's own binary formatter through tools/save_check (its `sample` mode), with types
// that mirror our names: the entries run from the last key to the first, every class lists its members in another
// order than ours, and the map's own types sit in the system library beside a library of the tool's.
TEST(SaveFormat, ReadsASaveWrittenByMonosFormatter) {
  std::ifstream file(std::string(FALLWISE_SOURCE_DIR) + "/tests/fixtures/foundation/mono_save.bin", std::ios::binary);
  ASSERT_TRUE(file);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string error;
  std::optional<SaveData> save = SaveFormat::Decode(bytes, error);
  ASSERT_TRUE(save) << error;
  EXPECT_EQ(save->resumeWorld, 1);
  EXPECT_EQ(save->resumeLevel, 1);
  EXPECT_EQ(save->worldsUnlocked, (std::vector<bool>{true, true}));
  const std::vector<std::pair<LevelKey, LevelRecord>> expected = {{{1, LevelKey::kWorldEntry}, {false, -1, 0, false}},
                                                                  {{1, 1}, {false, -1, 0, false}},
                                                                  {{1, 0}, {true, 7, 3, true}},
                                                                  {{0, LevelKey::kWorldEntry}, {false, -1, 0, true}},
                                                                  {{0, 1}, {true, 12, 2, true}},
                                                                  {{0, 0}, {true, 4, 4, true}}};
  EXPECT_EQ(save->progress, expected);
}

TEST(SaveFormat, RefusesGraphsThatAreNotSaves) {
  std::string error;
  nrbf::Writer other;
  other.Header(1);
  const nrbf::MemberInfo members[] = {{"x", nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32, {}, 0}};
  other.ClassWithMembersAndTypes(1, "Settings", members, 0);
  other.Int32(3);
  other.End();
  EXPECT_FALSE(SaveFormat::Decode(other.bytes(), error));
  EXPECT_NE(error.find("Settings"), std::string::npos) << error;

  // A key that appears twice.
  ProgressMap progress = SampleProgress();
  std::string bytes = SaveFormat::Encode(0, 0, {true}, progress);
  // The second pair's key record (object 10, of the key metadata 8) holds (0, 1); make it (0, 0).
  const std::string secondKey("\x01\x0a\x00\x00\x00\x08\x00\x00\x00\x00\x00\x00\x00\x01", 14);
  size_t at = bytes.find(secondKey);
  ASSERT_NE(at, std::string::npos);
  bytes[at + 13] = 0;
  EXPECT_FALSE(SaveFormat::Decode(bytes, error));
  EXPECT_NE(error.find("twice"), std::string::npos) << error;
}

TEST(SaveFormat, LengthsBeyondTheStreamAndDeepNestingAreErrors) {
  std::string error;
  // A bool array that claims two billion elements.
  nrbf::Writer w;
  w.Header(1);
  std::string huge = w.bytes() + std::string("\x0f\x01\x00\x00\x00\xff\xff\xff\x7f\x01", 10) + "\x0b";
  EXPECT_FALSE(nrbf::Parse(huge, error));
  EXPECT_NE(error.find("longer than the stream"), std::string::npos) << error;

  // A class with two billion members.
  std::string members = w.bytes() + std::string("\x05\x01\x00\x00\x00\x01x\xff\xff\xff\x7f", 11);
  EXPECT_FALSE(nrbf::Parse(members, error));

  // A stream larger than any save is not looked into.
  EXPECT_FALSE(nrbf::Parse(SampleSave() + std::string(nrbf::kMaxStreamBytes, '\0'), error));
  EXPECT_NE(error.find("more than a stream may hold"), std::string::npos) << error;

  // Objects nested inline far deeper than any save.
  nrbf::Writer deep;
  deep.Header(1);
  const nrbf::MemberInfo child[] = {{"child", nrbf::BinaryType::Object, {}, {}, 0}};
  for (int i = 1; i <= 1000; ++i) deep.ClassWithMembersAndTypes(i, "Node", child, 0);
  deep.Null();
  deep.End();
  EXPECT_FALSE(nrbf::Parse(deep.bytes(), error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

TEST(SaveFormat, EveryTruncationIsAnErrorAndMutationsNeverCrash) {
  const std::string bytes = SampleSave();
  std::string error;
  for (size_t length = 0; length < bytes.size(); ++length) {
    error.clear();
    EXPECT_FALSE(SaveFormat::Decode(std::string_view(bytes).substr(0, length), error)) << length;
    EXPECT_FALSE(error.empty()) << length;
  }
  // Seeded mutations: flipped, replaced, inserted and deleted bytes. Each gives a save or an error.
  std::mt19937 random(20261229);
  int decoded = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string mutated = bytes;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !mutated.empty(); ++e) {
      const size_t at = random() % mutated.size();
      switch (random() % 4) {
        case 0:
          mutated[at] = static_cast<char>(mutated[at] ^ (1 << (random() % 8)));
          break;
        case 1:
          mutated[at] = static_cast<char>(random() % 256);
          break;
        case 2:
          mutated.insert(at, 1, static_cast<char>(random() % 256));
          break;
        default:
          mutated.erase(at, 1);
          break;
      }
    }
    error.clear();
    std::optional<SaveData> save = SaveFormat::Decode(mutated, error);
    if (save) {
      ++decoded;
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  // Some mutations only change values, so some must still decode.
  EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace foundation
