// Paths relative to the streaming-assets folder, and reading files through them.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/assets/asset_bundle.h"
#include "engine/core/world.h"
#include "engine/services/application.h"
#include "foundation/streaming/streaming_files.h"
#include "foundation/streaming/streaming_path_util.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace foundation {
namespace {

TEST(StreamingPathUtil, NormalisesToOneCanonicalForm) {
  struct Case {
    std::string path;
    bool forced;
    std::string expected;
  };
  // A trailing separator in the input is kept ("a/b/" gives "/a/b/"), and the second argument adds
  // one where it is absent. A ".." removes the segment before it but leaves the separator ahead of
  // that segment, so "a/b/.." gives "/a/" and "a/.." gives "/". Only whole segments count as dots:
  // "..." and "..a" are ordinary names. One pair of surrounding quotes is dropped, and a backslash
  // is an ordinary character here, not a separator.
  const Case cases[] = {
      {"/", false, "/"},          {"a/b", false, "/a/b"},   {"a/b", true, "/a/b/"},   {"a/./b", false, "/a/b"},
      {"./a//b", false, "/a/b"},  {"a/../b", false, "/b"},  {"a/b/", false, "/a/b/"}, {"a/b/..", false, "/a/"},
      {"a/..", false, "/"},       {"...", false, "/..."},   {".a", false, "/.a"},     {"..a", false, "/..a"},
      {"\"a/b\"", false, "/a/b"}, {"a\\b", false, "/a\\b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StreamingPathUtil::NormalizeRelativePath(c.path, c.forced), c.expected) << c.path;

  // The empty string is reported differently from "\"\"" below, which is empty only once its
  // quotes are gone and gives a StreamingPathError.
  EXPECT_THROW(StreamingPathUtil::NormalizeRelativePath(""), std::invalid_argument);
  // What counts is the depth on the way, not the number of "..": "a/../.." goes to depth 1, back
  // to 0 and then above the root, while "a/../b" in the table never goes below 0.
  for (std::string climbing : {"..", "a/../..", "../a"})
    EXPECT_THROW(StreamingPathUtil::NormalizeRelativePath(climbing), StreamingPathError) << climbing;
  for (const std::string& invalid :
       std::vector<std::string>{"\"\"", "\"a/b", "a:b", "a*b", "a?b", "a|b", "a<b", "a>b", "a\tb"})
    EXPECT_THROW(StreamingPathUtil::NormalizeRelativePath(invalid), StreamingPathError) << invalid;
}

TEST(StreamingPathUtil, CombinesAndCollapsesSeparators) {
  EXPECT_EQ(StreamingPathUtil::Combine("a", "b"), "a/b");
  EXPECT_EQ(StreamingPathUtil::Combine("a/", "b"), "a/b");
  // A second part that starts with a separator is taken as rooted and replaces the first part
  // instead of being appended.
  EXPECT_EQ(StreamingPathUtil::Combine("a", "/b"), "/b");
  EXPECT_EQ(StreamingPathUtil::Combine("", "b"), "b");
  EXPECT_EQ(StreamingPathUtil::Combine("a", ""), "a");
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("a//"), "a/");
  // Both kinds of slash count as trailing separators here, and the run is replaced by a single
  // "/", whichever kind it held.
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("a\\/"), "a/");
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("//"), "/");
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("a/"), "a/");
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("/"), "/");
  EXPECT_TRUE(std::regex_match("Level-1.JSON", StreamingPathUtil::GlobToRegex("level-?.json")));
  // A "?" stands for exactly one character, so the two digits of "10" do not fit. The match above
  // also shows that case is ignored.
  EXPECT_FALSE(std::regex_match("level-10.json", StreamingPathUtil::GlobToRegex("level-?.json")));
  // Characters with a meaning in a regex must be escaped during the translation: unescaped
  // parentheses would form a group and the literal "(1)" would not match.
  EXPECT_TRUE(std::regex_match("a(1).txt", StreamingPathUtil::GlobToRegex("a(*).txt")));
}

TEST(StreamingFiles, ReadsFilesUnderTheRoot) {
  fallwise::testing::TempFolder folder;
  std::filesystem::create_directories(folder / "sub");
  // The text starts with a three-byte UTF-8 mark and uses three line endings: CR LF, a lone CR and
  // a lone LF. The checks below depend on these exact bytes.
  folder.Write("top.txt", "\xEF\xBB\xBFone\r\ntwo\rthree\n");
  folder.Write("sub/file.txt", "x");
  // The two extra separators must not survive into Root, which is compared with the plain folder
  // path below.
  engine::Application::SetStreamingAssetsPath(folder.Path().string() + "//");
  StreamingFiles::Initialize();
  EXPECT_EQ(StreamingFiles::Root(), folder.Path().string());

  EXPECT_TRUE(StreamingFiles::FileExists("sub/file.txt"));
  EXPECT_FALSE(StreamingFiles::FileExists("sub"));
  EXPECT_TRUE(StreamingFiles::DirectoryExists("sub"));
  EXPECT_FALSE(StreamingFiles::DirectoryExists("top.txt"));
  // The results are relative to the root and have no leading "/", so they can be passed straight
  // back to the reading methods. The comparison is of whole vectors, so the order matters too.
  EXPECT_EQ(StreamingFiles::GetFiles("/", {}, SearchOption::AllDirectories),
            (std::vector<std::string>{"sub/file.txt", "top.txt"}));
  EXPECT_EQ(StreamingFiles::GetFiles("sub"), (std::vector<std::string>{"sub/file.txt"}));
  // Without a search option only the folder itself is listed, so sub/file.txt is absent although
  // it fits the pattern. The pattern ignores case.
  EXPECT_EQ(StreamingFiles::GetFiles(".", "*.TXT"), (std::vector<std::string>{"top.txt"}));
  // A missing folder under an existing root is an error, unlike a missing root, which gives an
  // empty list at the end of this test.
  EXPECT_THROW(StreamingFiles::GetFiles("missing"), std::filesystem::filesystem_error);

  EXPECT_EQ(StreamingFiles::ReadAllText("top.txt"), "one\r\ntwo\rthree\n");
  // ReadAllText drops the mark but leaves line endings alone; here each of the three kinds ends a
  // line. The final LF does not add an empty fourth line.
  EXPECT_EQ(StreamingFiles::ReadAllLines("top.txt"), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(StreamingFiles::ReadAllBytes("sub/../sub/file.txt"), "x");
  std::string word;
  *StreamingFiles::OpenText("top.txt") >> word;
  EXPECT_EQ(word, "one");
  // With the mark removed nothing is left, so the first read must report the end of the stream
  // rather than an empty buffer or the mark itself.
  folder.Write("mark.txt", "\xEF\xBB\xBF");
  std::unique_ptr<StreamTextReader> onlyMark = StreamingFiles::OpenText("mark.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*onlyMark), {}), "");

  // A binary window over the whole file, mark and all, that closes the file when disposed.
  std::unique_ptr<RangeReadStream> stream = StreamingFiles::OpenRead("top.txt");
  // The mark takes 3 bytes, "one" with CR LF 5, "two" with CR 4 and "three" with LF 6, which makes
  // 18.
  EXPECT_EQ(stream->Length(), 18);
  std::vector<uint8_t> head(4);
  ASSERT_EQ(stream->Read(head), 4u);
  EXPECT_EQ(head, (std::vector<uint8_t>{0xEF, 0xBB, 0xBF, 'o'}));
  // An offset from the end is added to the length: 18 - 1 = 17, the position of the last byte.
  EXPECT_EQ(stream->Seek(-1, SeekOrigin::End), 17);
  stream->Dispose();
  EXPECT_THROW(stream->Read(head), ObjectDisposedError);

  EXPECT_THROW(StreamingFiles::ReadAllBytes(""), std::invalid_argument);
  // EXPECT_THROW cannot look into the exception, so it is caught by hand. The error carries the
  // name as the caller spelled it, not the normalised "/nope.txt".
  try {
    StreamingFiles::ReadAllBytes("./nope.txt");
    ADD_FAILURE() << "no error for a missing file";
  } catch (const StreamingFileNotFound& e) {
    EXPECT_EQ(e.FileName(), "./nope.txt");
  }
  EXPECT_THROW(StreamingFiles::OpenRead("../outside.txt"), StreamingPathError);

  // A root that does not exist lists nothing.
  engine::Application::SetStreamingAssetsPath((folder / "gone").string());
  StreamingFiles::Initialize();
  EXPECT_TRUE(StreamingFiles::GetFiles("/").empty());
  // The path is global state and would otherwise still point into the temporary folder when
  // another test runs.
  engine::Application::SetStreamingAssetsPath({});
}

/// `text` (ASCII and \u escapes of the basic plane, or a surrogate pair spelled out) as UTF-16 units.
std::string Utf16(const std::u16string& text, bool littleEndian) {
  std::string out;
  for (char16_t unit : text) {
    const auto high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    // The braces matter: they build a string of two characters, where parentheses would take the
    // first as a repeat count. For U+20AC the result is AC 20 in little-endian order and 20 AC in
    // big-endian order.
    out += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return out;
}

TEST(StreamingFiles, TextIsReadAsUtf8WhateverItsByteOrderMarkSays) {
  fallwise::testing::TempFolder folder;
  engine::Application::SetStreamingAssetsPath(folder.Path().string());
  StreamingFiles::Initialize();
  // The sample needs one, two, three and four bytes per character in UTF-8, and its last symbol is
  // a surrogate pair in UTF-16.
  const std::u16string sample = u"h\u00e9 \u20ac\U0001F600\r\nline two";
  const std::string utf8 = "h\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80\r\nline two";
  const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
  std::u16string many = u"ab";             // puts a surrogate pair across the reader's first read
  std::string manyUtf8 = "ab";
  // The 2-byte mark and "ab" take 6 bytes, so the pairs start at bytes 6, 10, 14 and so on. A read
  // that ends at a multiple of 4 from the start of the file, such as 4096, therefore cuts a pair
  // between its two units.
  for (int i = 0; i < 3000; ++i) {
    many += u"\U0001F600";
    manyUtf8 += "\xF0\x9F\x98\x80";
  }
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  // Only a mark selects UTF-16; without one the bytes pass through, zeros included, hence the
  // explicit length 4. A lone surrogate or an odd last byte becomes one U+FFFD, and the unit after
  // a lone high surrogate is still read: D83D 0041 gives U+FFFD and "A". Some literals are split
  // because a \x escape would swallow the following A as another hex digit.
  const Case cases[] = {
      {"utf8 without a mark", utf8, utf8},
      {"utf8 with its mark", "\xEF\xBB\xBF" + utf8, utf8},
      {"utf16 little-endian", "\xFF\xFE" + Utf16(sample, true), utf8},
      {"utf16 big-endian", "\xFE\xFF" + Utf16(sample, false), utf8},
      {"utf16 without a mark stays bytes", Utf16(u"ab", true), std::string("a\0b\0", 4)},
      {"only a mark", "\xFF\xFE", ""},
      {"long utf16", "\xFF\xFE" + Utf16(many, true), manyUtf8},
      {"lone high surrogate at the end", "\xFF\xFE" + Utf16(u"A\xD83D", true), "A" + bad},
      {"high surrogate before another unit",
       "\xFE\xFF" + Utf16(u"\xD83D"
                          u"A",
                          false),
       bad + "A"},
      {"lone low surrogate",
       "\xFF\xFE" + Utf16(u"\xDE00"
                          u"A",
                          true),
       bad + "A"},
      {"half a unit at the end", "\xFF\xFE" + Utf16(u"AB", true) + "C", "AB" + bad},
  };
  for (const Case& c : cases) {
    folder.Write("text.txt", c.bytes);
    EXPECT_EQ(StreamingFiles::ReadAllText("text.txt"), c.text) << c.name;
  }

  folder.Write("lines.txt", "\xFE\xFF" + Utf16(u"one\r\ntw\u00f6\rthree\n", false));
  EXPECT_EQ(StreamingFiles::ReadAllLines("lines.txt"), (std::vector<std::string>{"one", "tw\xC3\xB6", "three"}));
  std::unique_ptr<StreamTextReader> reader = StreamingFiles::OpenText("lines.txt");
  // Opening does not examine the mark. The encoding is known only after the first read, so this
  // check has to come before the extraction.
  EXPECT_EQ(reader->CurrentEncoding(), StreamTextReader::Encoding::Unknown);
  std::string word;
  *reader >> word;
  EXPECT_EQ(word, "one");
  EXPECT_EQ(reader->CurrentEncoding(), StreamTextReader::Encoding::Utf16BigEndian);
  engine::Application::SetStreamingAssetsPath({});
}

TEST(StreamingFiles, LoadsBundlesNowOrInALaterFrame) {
  fallwise::testing::TempFolder folder;
  std::filesystem::create_directories(folder / "packs");
  engine::AssetBundleWriter writer;
  writer.Add("texts/hello.txt", "hello");
  const std::string bundle = writer.Build();
  // The checksum is taken from the bytes in memory, so a match below also shows that the file
  // holds them unchanged.
  const uint32_t crc = engine::AssetBundle::Crc32(bundle);
  folder.Write("packs/art.bundle", bundle);
  engine::Application::SetStreamingAssetsPath(folder.Path().string());
  StreamingFiles::Initialize();

  engine::AssetBundle* now = StreamingFiles::LoadAssetBundle("packs/./art.bundle", crc);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->GetAllAssetNames(), std::vector<std::string>{"texts/hello.txt"});
  now->Unload(true);
  {
    // A wrong checksum is reported through the log and a null result, not by an exception. The
    // block limits the expected message to this one load.
    fallwise::testing::ExpectLog mismatch("was expected");
    EXPECT_EQ(StreamingFiles::LoadAssetBundle("packs/art.bundle", crc + 1), nullptr);
  }
  EXPECT_THROW(StreamingFiles::LoadAssetBundle("packs/none.bundle", 0), StreamingFileNotFound);
  // The asynchronous form also reports a missing file at the call itself, so a caller never gets a
  // request for it.
  EXPECT_THROW(StreamingFiles::LoadAssetBundleAsync("packs/none.bundle", 0), StreamingFileNotFound);

  engine::AssetBundleCreateRequest later = StreamingFiles::LoadAssetBundleAsync("packs/art.bundle", crc);
  // The request must still be open here even though the file is small and local; one step of the
  // world completes it.
  EXPECT_FALSE(later.isDone());
  engine::World::Get().Step(1.0 / 60.0);
  ASSERT_TRUE(later.isDone());
  ASSERT_NE(later.assetBundle(), nullptr);
  EXPECT_EQ(later.assetBundle()->GetAllAssetNames(), std::vector<std::string>{"texts/hello.txt"});
  engine::AssetBundle::UnloadAll();
  engine::World::Get().Reset();
  engine::Application::SetStreamingAssetsPath({});
}

}  // namespace
}  // namespace foundation
