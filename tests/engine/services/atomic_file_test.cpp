/*
 * Checks that AtomicFile::Write replaces a file as a whole or reports an error, with no temporary
 * file left in either case. Each test works in its own TempFolder and looks at both the target's
 * content and the folder's list of names. Failures are provoked through a fault set for one step,
 * or through a folder that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/services/atomic_file.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using fallwise::testing::TempFolder;

TEST(AtomicFileTest, WritesAndReplacesWhole) {
  TempFolder folder;
  ASSERT_TRUE(AtomicFile::Write(folder / "save.json", "first"));
  EXPECT_EQ(folder.Read("save.json"), "first");
  ASSERT_TRUE(AtomicFile::Write(folder / "save.json", "second, longer"));
  // Shorter than the text before it: writing over the old bytes without truncating would leave
  // "3rdond, longer".
  ASSERT_TRUE(AtomicFile::Write(folder / "save.json", "3rd"));
  EXPECT_EQ(folder.Read("save.json"), "3rd");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
}

// The first four steps fail before the new file has taken the target's name, so "old" stays.
// SyncFolder comes after the rename: the new content is already in place, yet the write still
// counts as failed.
TEST(AtomicFileTest, AFailedStepLeavesAWholeFile) {
  struct Case {
    AtomicFileStep step;
    const char* left;  ///< What the target holds after the failure.
  };
  for (const Case& c :
       {Case{AtomicFileStep::Open, "old"}, Case{AtomicFileStep::Write, "old"}, Case{AtomicFileStep::Sync, "old"},
        Case{AtomicFileStep::Rename, "old"}, Case{AtomicFileStep::SyncFolder, "new content"}}) {
    const std::string_view step = AtomicFile::StepName(c.step);
    SCOPED_TRACE(step);
    TempFolder folder;
    folder.Write("save.json", "old");
    AtomicFile::SetFaultForTesting(c.step);
    AtomicFileResult result = AtomicFile::Write(folder / "save.json", "new content");
    // The fault is static state, so it is cleared before any check and cannot reach a later write.
    AtomicFile::SetFaultForTesting(std::nullopt);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find((folder / "save.json").string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(step), std::string::npos) << result.error;
    EXPECT_EQ(folder.Read("save.json"), c.left);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});  // no temporary file left behind
  }
}

TEST(AtomicFileTest, MissingFolderIsAnError) {
  TempFolder folder;
  AtomicFileResult result = AtomicFile::Write(folder / "absent" / "save.json", "x");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("No such file or directory"), std::string::npos) << result.error;
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace engine
