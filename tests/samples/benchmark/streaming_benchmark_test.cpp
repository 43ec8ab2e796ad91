// The streaming benchmark run on real files in a scratch streaming folder: the order of the combinations, the
// records of failed accesses, the flag rows, and the results file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "engine/services/application.h"
#include "engine/services/data_folder.h"
#include "engine/services/file_request.h"
#include "foundation/streaming/streaming_files.h"
#include "samples/benchmark/streaming_benchmark_panel.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace samples {
namespace {

using Panel = StreamingBenchmarkPanel;
using Method = Panel::ReadMethod;
using Mode = Panel::ReadMode;

// Runs the streaming benchmark panel over real files in a scratch streaming folder, with a second
// scratch folder for its results file. The fixture points the engine at both folders before the
// panel starts and puts the old settings back afterwards. Run drives the panel's coroutine frame
// by frame, and Rows turns the records it leaves into short strings that the tests compare in
// order. The last test needs no fixture and checks only how time spans are written.
constexpr int kAllMethods = 1 | 2 | 32 | 64;
constexpr int kBothModes = 1 | 2;

class StreamingBenchmarkTest : public fallwise::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    streaming.Write("a.txt", "alpha");
    std::filesystem::create_directories(streaming / "deep");
    streaming.Write("deep/b.bin", std::string(3000, 'b'));
    engine::Application::SetStreamingAssetsPath(streaming.Path().string());
    // Initialize follows the change of path, here and in TearDown, so that it works from the
    // folder now in use.
    foundation::StreamingFiles::Initialize();
    previousData = engine::DataFolder::Path();
    engine::DataFolder::SetPath(data.Path());
    // Requests are polled once a frame, so a coroutine waiting for one can see it finish while Run
    // steps the frames. TearDown needs the returned id to remove the hook.
    poll = engine::World::Get().AddHook(engine::FramePhase::Input, [] { engine::FileRequest::Poll(); });
    panel = &engine::GameObject::Create("Benchmark").AddComponent<Panel>();
    // This frame lets the panel start and list the files, so the folders must be in place before
    // it.
    Frames(1);
  }
  void TearDown() override {
    engine::World::Get().RemoveHook(poll);
    engine::DataFolder::SetPath(previousData);
    engine::Application::SetStreamingAssetsPath({});
    foundation::StreamingFiles::Initialize();
    WorldTest::TearDown();
  }
  /// Runs the benchmark as the start button does, to its end.
  void Run(std::vector<std::string> files, int iterations, int methods, int modes) {
    engine::CoroutineHandle run =
        panel->marker->StartCoroutine(panel->ReadBenchmark(files, iterations, methods, modes));
    // The cap makes a run that never ends fail the assertion below instead of hanging. That
    // assertion leaves only this helper; the calling test goes on.
    for (int i = 0; i < 5000 && run.IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(run.IsRunning());
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const Panel::Record& r : panel->results)
      rows.push_back(r.file + " " + Panel::Name(r.method) + " " + Panel::Name(r.mode) +
                     (r.error ? " " + r.error->kind : ""));
    return rows;
  }

  fallwise::testing::TempFolder streaming, data;
  std::filesystem::path previousData;
  int poll = 0;
  Panel* panel = nullptr;
};

TEST_F(StreamingBenchmarkTest, StartListsEveryFileUnderTheRootAndAddsItsHost) {
  EXPECT_EQ(panel->files, (std::vector<std::string>{"a.txt", "deep/b.bin"}));
  ASSERT_TRUE(panel->marker);
}

TEST_F(StreamingBenchmarkTest, CombinationsRunFileByFileInMethodThenModeOrderAndEachReads) {
  // The files are given in the reverse of the listed order, which shows that the run follows its
  // argument and not the panel's list.
  Run({"deep/b.bin", "a.txt"}, 2, kAllMethods, kBothModes);
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        "deep/b.bin FileFacade Exists", "deep/b.bin FileFacade ReadAll", "deep/b.bin LegacyWww Exists",
                        "deep/b.bin LegacyWww ReadAll", "deep/b.bin DirectFile Exists", "deep/b.bin DirectFile ReadAll",
                        "deep/b.bin WebRequest Exists", "deep/b.bin WebRequest ReadAll", "a.txt FileFacade Exists",
                        "a.txt FileFacade ReadAll", "a.txt LegacyWww Exists", "a.txt LegacyWww ReadAll",
                        "a.txt DirectFile Exists", "a.txt DirectFile ReadAll", "a.txt WebRequest Exists",
                        "a.txt WebRequest ReadAll"}));
  for (const Panel::Record& r : panel->results) {
    EXPECT_EQ(r.iterations, 2);
    // Exists reads nothing, so its mean is 0; two whole reads of "alpha" average 5 bytes.
    EXPECT_EQ(r.meanBytes, r.mode == Mode::ReadAll ? (r.file == "a.txt" ? 5 : 3000) : 0) << r.file;
    EXPECT_GE(r.meanTime, 0);
    EXPECT_GE(r.maxAllocated * 2, r.meanAllocated);
  }
  EXPECT_TRUE(panel->enabled());
  EXPECT_TRUE(panel->statusText.empty());  // no results file asked for
  EXPECT_TRUE(data.Names().empty());
}

TEST_F(StreamingBenchmarkTest, AFailedAccessIsRecordedWithZeroStatisticsAndTheRunGoesOn) {
  // A missing file fails every way and mode; a failed download counts as an error when reading whole too.
  Run({"missing.txt", "a.txt"}, 0, kAllMethods, kBothModes);
  const std::vector<std::string> rows = Rows();
  // A failure still takes its place in the list, so a row's index is 8 x file + 2 x method + mode,
  // counted from 0: row 5 is the third method's ReadAll on the missing file, and row 8 opens
  // a.txt.
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[0], "missing.txt FileFacade Exists InvalidOperation");
  EXPECT_EQ(rows[1], "missing.txt FileFacade ReadAll FileNotFound");
  EXPECT_EQ(rows[2], "missing.txt LegacyWww Exists DownloadError");
  EXPECT_EQ(rows[3], "missing.txt LegacyWww ReadAll DownloadError");
  EXPECT_EQ(rows[4], "missing.txt DirectFile Exists InvalidOperation");
  EXPECT_EQ(rows[5], "missing.txt DirectFile ReadAll Error");
  EXPECT_EQ(rows[7], "missing.txt WebRequest ReadAll DownloadError");
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(panel->results[i].meanTime, 0);
    EXPECT_EQ(panel->results[i].meanAllocated, 0);
  }
  EXPECT_EQ(rows[8], "a.txt FileFacade Exists");
  EXPECT_EQ(panel->results[8].iterations, 1);  // below 1 counts as 1
}

TEST_F(StreamingBenchmarkTest, TheResultsFileHasALineForEachRecordAndASecondRunReplacesTheList) {
  panel->writeResultsFile = true;
  Run({"missing.txt", "a.txt"}, 1, static_cast<int>(Method::DirectFile), static_cast<int>(Mode::Exists));
  const std::vector<std::string> names = data.Names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].starts_with("streaming_benchmark_")) << names[0];
  const std::string text = *data.Read(names[0]);
  EXPECT_TRUE(text.starts_with("missing.txt\tDirectFile\tExists\t00:00:00\t0\tInvalidOperation: there is no file "))
      << text;
  // The dot after the seconds means a mean time above zero and below one second; the failed line
  // has no fraction because its time is exactly 0.
  EXPECT_NE(text.find("\na.txt\tDirectFile\tExists\t00:00:00."), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_EQ(panel->statusText, "Results written to " + (data.Path() / names[0]).string());

  panel->writeResultsFile = false;
  Run({"a.txt"}, 1, static_cast<int>(Method::FileFacade), kBothModes);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a.txt FileFacade Exists", "a.txt FileFacade ReadAll"}));
}

TEST(StreamingBenchmarkTimes, ReadAsDaysHoursMinutesAndSecondsWithAFractionWhenThereIsOne) {
  EXPECT_EQ(Panel::FormatTimeSpan(0), "00:00:00");
  EXPECT_EQ(Panel::FormatTimeSpan(12345), "00:00:00.0012345");
  // 26 hours and 61 seconds are 1 day, 2 hours, 1 minute and 1 second; the added 1 is one unit of
  // 100 ns, the last of seven decimals. The LL matters: 93661 x 10000000 does not fit in 32 bits.
  EXPECT_EQ(Panel::FormatTimeSpan(((26LL * 3600 + 61) * 10000000) + 1), "1.02:01:01.0000001");
}

}  // namespace
}  // namespace samples
