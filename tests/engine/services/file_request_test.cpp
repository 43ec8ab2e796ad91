/*
 * Checks that a FileRequest reads local files through an asynchronous interface: Send only queues
 * the work, and the static Poll completes it and runs the callbacks. Most cases go through Fetch,
 * which also checks that order. Failures complete the same way as successes and differ in the
 * result and the error text.
 */
#include <gtest/gtest.h>

#include "engine/services/file_request.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using fallwise::testing::TempFolder;

// Sends, checks it is not done inside the call, and polls once.
std::shared_ptr<FileRequest> Fetch(const std::string& url) {
  auto request = FileRequest::Get(url);
  request->Send();
  EXPECT_FALSE(request->IsDone());
  FileRequest::Poll();
  EXPECT_TRUE(request->IsDone());
  return request;
}

TEST(FileRequestTest, ReadsLocalPathsAndFileUrls) {
  TempFolder folder;
  folder.Write("levels list.json", "[\"w1\", \"w2\"]\n");
  const std::string path = (folder / "levels list.json").string();
  std::string url = "file://" + path;
  // Only the first space is escaped. That is the one in the file name as long as the temporary
  // folder's path has none, and the third address below relies on the same.
  url.replace(url.find(' '), 1, "%20");
  // The scheme is matched without regard to case, and "localhost" is accepted as the host of a
  // local file.
  for (const std::string& where : {path, url, "FILE://localhost" + path.substr(0, path.find(' ')) + "%20list.json"}) {
    SCOPED_TRACE(where);
    auto request = Fetch(where);
    EXPECT_EQ(request->GetResult(), FileRequest::Result::Success);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "[\"w1\", \"w2\"]\n");
    // Twelve characters of JSON and the newline: the bytes arrive unchanged.
    EXPECT_EQ(request->Data().size(), 13u);
    EXPECT_EQ(request->Progress(), 1.0f);
  }
}

TEST(FileRequestTest, FailuresAreErrorText) {
  TempFolder folder;
  struct Case {
    std::string url;
    const char* error;
  };
  for (const Case& c :
       {Case{(folder / "absent.json").string(), "no such file"}, Case{folder.Path().string(), "Is a directory"},
        Case{"http://example.com/config.json", "network requests are not available"},
        Case{"HTTPS://example.com/config.json", "network requests are not available"},
        Case{"file://otherhost/etc/hosts", "only local paths"}, Case{"ftp://example.com/a", "only local paths"}}) {
    SCOPED_TRACE(c.url);
    auto request = Fetch(c.url);
    // One result covers a missing file, a folder, a network address and an unknown scheme alike;
    // only the text tells them apart.
    EXPECT_EQ(request->GetResult(), FileRequest::Result::ConnectionError);
    EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Data().empty());
  }
}

TEST(FileRequestTest, CompletionCallbacksRunOnThePoll) {
  TempFolder folder;
  folder.Write("a.txt", "a");
  auto request = FileRequest::Get((folder / "a.txt").string());
  std::string seen;
  request->OnCompleted([&](const FileRequest& r) { seen = r.Text(); });
  request->Send();
  // A second Send before the poll neither completes the request nor keeps the poll from completing
  // it.
  request->Send();
  EXPECT_EQ(seen, "");
  FileRequest::Poll();
  EXPECT_EQ(seen, "a");
  request->OnCompleted([&](const FileRequest&) { seen = "late"; });  // already done: runs at once
  EXPECT_EQ(seen, "late");
  auto unsent = FileRequest::Get((folder / "a.txt").string());
  // Poll completes only what was sent, so a request that was merely created stays open.
  FileRequest::Poll();
  EXPECT_FALSE(unsent->IsDone());
}

}  // namespace
}  // namespace engine
