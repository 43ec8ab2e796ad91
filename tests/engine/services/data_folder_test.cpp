#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/services/data_folder.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using fallwise::testing::TempFolder;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder::SetPath(folder.Path()); }
  void TearDown() override { DataFolder::SetPath({}); }

  /// Takes the folder's lock as another process holding it would: through a file description of its own.
  int HoldLock() {
    const int fd = ::open((folder / std::string(DataFolder::kLockName)).c_str(), O_RDWR | O_CREAT, 0644);
    EXPECT_GE(fd, 0);
    return fd;
  }

  TempFolder folder;
};

TEST_F(DataFolderTest, OneProcessAtATimeHoldsTheFolder) {
  const int other = HoldLock();
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  std::string error;
  EXPECT_FALSE(DataFolder::Claim(error));
  EXPECT_NE(error.find(folder.Path().string()), std::string::npos) << error;
  EXPECT_NE(error.find("Another copy"), std::string::npos) << error;

  ::close(other);  // the other copy ends
  error.clear();
  EXPECT_TRUE(DataFolder::Claim(error)) << error;
  const int later = HoldLock();
  EXPECT_NE(::flock(later, LOCK_EX | LOCK_NB), 0);  // and now this one holds it
  ::close(later);
}

TEST_F(DataFolderTest, ClaimingClearsWhatKilledWritesLeft) {
  folder.Write("progress.dat", "kept");
  folder.Write("progress.dat.tmp-4242", "half a save");
  folder.Write("prefs.json.tmp-17", "{");
  folder.Write("notes.tmp-mine", "not ours");  // only a process id follows the mark of our own
  folder.Write(".tmp-5", "no target");
  std::string error;
  ASSERT_TRUE(DataFolder::Claim(error)) << error;
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{".lock", ".tmp-5", "notes.tmp-mine", "progress.dat"}));
  EXPECT_EQ(folder.Read("progress.dat"), "kept");
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsNoObstacle) {
  folder.Write("file", "not a folder");
  DataFolder::SetPath(folder / "file" / "data");
  std::string error;
  EXPECT_TRUE(DataFolder::Claim(error));  // its first write reports it
  EXPECT_TRUE(error.empty()) << error;
}

}  // namespace
}  // namespace engine
