/*
 * Sends events through Analytics, flushes them and checks the lines that end up in
 * analytics.jsonl, including the numbering, the refusal of bad events and the limit on file size.
 * Analytics and DataFolder are used through static calls, so their state outlives a single test;
 * the fixture points them at a fresh folder each time. Events reach the file only on Flush, so
 * each test flushes before it reads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/services/analytics.h"
#include "engine/services/data_folder.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using fallwise::testing::TempFolder;

// A final newline adds no empty entry: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder::SetPath(folder.Path()); }
  // Runs before the folder member is destroyed, so the path is dropped while the folder still
  // exists.
  void TearDown() override { DataFolder::SetPath({}); }

  TempFolder folder;
};

TEST_F(AnalyticsTest, EventsAreJsonLines) {
  EXPECT_EQ(Analytics::LevelStart(3), AnalyticsResult::Ok);
  EXPECT_EQ(Analytics::CustomEvent("hint_used",
                                   {{"count", std::int64_t{2}}, {"where", "menu"}, {"ratio", 0.5}, {"first", true}}),
            AnalyticsResult::Ok);
  EXPECT_FALSE(folder.Read("analytics.jsonl"));  // nothing is written before a flush
  ASSERT_TRUE(Analytics::Flush());
  std::vector<std::string> lines = Lines(*folder.Read("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 2u);
  // The time differs from run to run, so only the text before and after it is compared.
  EXPECT_TRUE(lines[0].starts_with("{\"seq\":1,\"time\":\"")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("Z\",\"event\":\"level_start\",\"params\":{\"level_index\":3}}")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("{\"seq\":2,")) << lines[1];
  // Parameters are written in key order, not call order: "where" was given second and comes last.
  EXPECT_TRUE(
      lines[1].ends_with("\"event\":\"hint_used\",\"params\":{\"count\":2,\"first\":true,\"ratio\":0.5,"
                         "\"where\":\"menu\"}}"))
      << lines[1];

  // A later run (here: the folder read afresh) appends, numbering on.
  DataFolder::SetPath(folder / "elsewhere");
  // Nothing is pending here, and a flush with nothing to write still succeeds.
  ASSERT_TRUE(Analytics::Flush());
  DataFolder::SetPath(folder.Path());
  // A level given as text is stored as level_name, a number as level_index; extra parameters join
  // it in the same object.
  EXPECT_EQ(Analytics::LevelFail("w1-4", {{"stars", std::int64_t{0}}}), AnalyticsResult::Ok);
  ASSERT_TRUE(Analytics::Flush());
  lines = Lines(*folder.Read("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[2].starts_with("{\"seq\":3,")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with("\"event\":\"level_fail\",\"params\":{\"level_name\":\"w1-4\",\"stars\":0}}"))
      << lines[2];
}

TEST_F(AnalyticsTest, BadEventsAreRefused) {
  EXPECT_EQ(Analytics::CustomEvent(""), AnalyticsResult::InvalidData);
  // JSON has no way to write NaN.
  EXPECT_EQ(Analytics::CustomEvent("score", {{"value", std::nan("")}}), AnalyticsResult::InvalidData);
  Analytics::SetEnabled(false);
  EXPECT_EQ(Analytics::LevelQuit(1), AnalyticsResult::Disabled);
  // The switch is static, so leaving it off would make later tests get Disabled.
  Analytics::SetEnabled(true);
  ASSERT_TRUE(Analytics::Flush());
  // Refused events are not queued either: the flush succeeds without creating the file.
  EXPECT_FALSE(folder.Read("analytics.jsonl"));
}

TEST_F(AnalyticsTest, TheFileStaysBounded) {
  const std::string padding(1000, 'x');
  const int count = 1500;  // about 1.5 MiB of events
  for (int i = 1; i <= count; ++i) {
    ASSERT_EQ(Analytics::CustomEvent("filler", {{"i", std::int64_t{i}}, {"pad", padding}}), AnalyticsResult::Ok);
    // Flushes fall at 500, 1000 and 1500, so the last event is in the file when the loop ends.
    if (i % 500 == 0) {
      ASSERT_TRUE(Analytics::Flush());
    }
  }
  const std::string text = *folder.Read("analytics.jsonl");
  EXPECT_LE(text.size(), Analytics::kMaxFileBytes);
  // Trimming must keep a good part of the recent events, not empty the file.
  EXPECT_GE(text.size(), Analytics::kTrimmedBytes / 2);
  const std::vector<std::string> lines = Lines(text);
  EXPECT_TRUE(lines.front().starts_with("{\"seq\":"));  // the oldest lines went whole
  EXPECT_NE(lines.back().find("\"i\":1500,"), std::string::npos);
  // A complete last line lets the next append start on a line of its own.
  EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace engine
