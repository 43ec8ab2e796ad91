// Paths relative to the streaming-assets folder, and reading files through them.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/services/application.h"
#include "foundation/streaming/streaming_files.h"
#include "foundation/streaming/streaming_path_util.h"
#include "support/temp_folder.h"

namespace foundation {
namespace {

TEST(StreamingPathUtil, NormalisesToOneCanonicalForm) {
  struct Case {
    std::string path;
    bool forced;
    std::string expected;
  };
  const Case cases[] = {
      {"/", false, "/"},          {"a/b", false, "/a/b"},   {"a/b", true, "/a/b/"},   {"a/./b", false, "/a/b"},
      {"./a//b", false, "/a/b"},  {"a/../b", false, "/b"},  {"a/b/", false, "/a/b/"}, {"a/b/..", false, "/a/"},
      {"a/..", false, "/"},       {"...", false, "/..."},   {".a", false, "/.a"},     {"..a", false, "/..a"},
      {"\"a/b\"", false, "/a/b"}, {"a\\b", false, "/a\\b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StreamingPathUtil::NormalizeRelativePath(c.path, c.forced), c.expected) << c.path;

  EXPECT_THROW(StreamingPathUtil::NormalizeRelativePath(""), std::invalid_argument);
  for (std::string climbing : {"..", "a/../..", "../a"})
    EXPECT_THROW(StreamingPathUtil::NormalizeRelativePath(climbing), StreamingPathError) << climbing;
  for (std::string invalid :
       std::vector<std::string>{"\"\"", "\"a/b", "a:b", "a*b", "a?b", "a|b", "a<b", "a>b", "a\tb"})
    EXPECT_THROW(StreamingPathUtil::NormalizeRelativePath(invalid), StreamingPathError) << invalid;
}

TEST(StreamingPathUtil, CombinesAndCollapsesSeparators) {
  EXPECT_EQ(StreamingPathUtil::Combine("a", "b"), "a/b");
  EXPECT_EQ(StreamingPathUtil::Combine("a/", "b"), "a/b");
  EXPECT_EQ(StreamingPathUtil::Combine("a", "/b"), "/b");
  EXPECT_EQ(StreamingPathUtil::Combine("", "b"), "b");
  EXPECT_EQ(StreamingPathUtil::Combine("a", ""), "a");
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("a//"), "a/");
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("a\\/"), "a/");
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("//"), "/");
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("a/"), "a/");
  EXPECT_EQ(StreamingPathUtil::CollapseTrailingSeparators("/"), "/");
  EXPECT_TRUE(std::regex_match("Level-1.JSON", StreamingPathUtil::GlobToRegex("level-?.json")));
  EXPECT_FALSE(std::regex_match("level-10.json", StreamingPathUtil::GlobToRegex("level-?.json")));
  EXPECT_TRUE(std::regex_match("a(1).txt", StreamingPathUtil::GlobToRegex("a(*).txt")));
}

TEST(StreamingFiles, ReadsFilesUnderTheRoot) {
  fallwise::testing::TempFolder folder;
  std::filesystem::create_directories(folder / "sub");
  folder.Write("top.txt", "\xEF\xBB\xBFone\r\ntwo\rthree\n");
  folder.Write("sub/file.txt", "x");
  engine::Application::SetStreamingAssetsPath(folder.Path().string() + "//");
  StreamingFiles::Initialize();
  EXPECT_EQ(StreamingFiles::Root(), folder.Path().string());

  EXPECT_TRUE(StreamingFiles::FileExists("sub/file.txt"));
  EXPECT_FALSE(StreamingFiles::FileExists("sub"));
  EXPECT_TRUE(StreamingFiles::DirectoryExists("sub"));
  EXPECT_FALSE(StreamingFiles::DirectoryExists("top.txt"));
  EXPECT_EQ(StreamingFiles::GetFiles("/", {}, SearchOption::AllDirectories),
            (std::vector<std::string>{"sub/file.txt", "top.txt"}));
  EXPECT_EQ(StreamingFiles::GetFiles("sub"), (std::vector<std::string>{"sub/file.txt"}));
  EXPECT_EQ(StreamingFiles::GetFiles(".", "*.TXT"), (std::vector<std::string>{"top.txt"}));
  EXPECT_THROW(StreamingFiles::GetFiles("missing"), std::filesystem::filesystem_error);

  EXPECT_EQ(StreamingFiles::ReadAllText("top.txt"), "one\r\ntwo\rthree\n");
  EXPECT_EQ(StreamingFiles::ReadAllLines("top.txt"), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(StreamingFiles::ReadAllBytes("sub/../sub/file.txt"), "x");
  std::string word;
  *StreamingFiles::OpenText("top.txt") >> word;
  EXPECT_EQ(word, "one");
  folder.Write("mark.txt", "\xEF\xBB\xBF");
  std::unique_ptr<StreamTextReader> onlyMark = StreamingFiles::OpenText("mark.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*onlyMark), {}), "");

  // A binary window over the whole file, mark and all, that closes the file when disposed.
  std::unique_ptr<RangeReadStream> stream = StreamingFiles::OpenRead("top.txt");
  EXPECT_EQ(stream->Length(), 18);
  std::vector<uint8_t> head(4);
  ASSERT_EQ(stream->Read(head), 4u);
  EXPECT_EQ(head, (std::vector<uint8_t>{0xEF, 0xBB, 0xBF, 'o'}));
  EXPECT_EQ(stream->Seek(-1, SeekOrigin::End), 17);
  stream->Dispose();
  EXPECT_THROW(stream->Read(head), ObjectDisposedError);

  EXPECT_THROW(StreamingFiles::ReadAllBytes(""), std::invalid_argument);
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
  engine::Application::SetStreamingAssetsPath({});
}

}  // namespace
}  // namespace foundation
