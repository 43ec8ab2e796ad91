/*
 * Checks where RemoteConfig takes its values from: a file in the data folder laid over the
 * defaults, the cached copy of the last good file, or the defaults alone. Fetch only queues a
 * callback, and Poll reads the file, settles the origin and runs the callbacks. All of this is
 * static state, so the fixture sets the folder and the defaults and resets the rest around each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/services/data_folder.h"
#include "engine/services/remote_config.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using fallwise::testing::ExpectLog;
using fallwise::testing::TempFolder;

class RemoteConfigTest : public ::testing::Test {
 protected:
  // Reset comes last, so a test starts on these defaults with the origin at Default and no fetch
  // recorded.
  void SetUp() override {
    DataFolder::SetPath(folder.Path());
    RemoteConfig::SetDefaults({{"speed", 1.5}, {"lives", std::int64_t{3}}, {"title", "Fallwise"}});
    RemoteConfig::Reset();
  }
  void TearDown() override {
    RemoteConfig::SetDefaults({});
    RemoteConfig::Reset();
    DataFolder::SetPath({});
  }

  // Fetches and polls once; returns the origin the callback saw.
  static ConfigOrigin FetchNow() {
    // The callback captures these locals by reference, which holds because the Poll below runs it
    // before the function returns. As seen starts out as Default, it is the count that proves the
    // callback ran.
    int calls = 0;
    ConfigOrigin seen = ConfigOrigin::Default;
    RemoteConfig::Fetch([&](ConfigOrigin origin) {
      ++calls;
      seen = origin;
    });
    EXPECT_EQ(calls, 0);  // never inside the call
    EXPECT_TRUE(RemoteConfig::IsFetching());
    RemoteConfig::Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(RemoteConfig::IsFetching());
    EXPECT_EQ(RemoteConfig::Origin(), seen);
    return seen;
  }

  TempFolder folder;
};

TEST_F(RemoteConfigTest, OriginFollowsTheFile) {
  EXPECT_EQ(RemoteConfig::Origin(), ConfigOrigin::Default);
  EXPECT_FALSE(RemoteConfig::HasFetched());
  EXPECT_EQ(RemoteConfig::GetFloat("speed"), 1.5f);

  // No file: the defaults.
  EXPECT_EQ(FetchNow(), ConfigOrigin::Default);
  // A fetch that finds no file still counts as fetched, although the origin stays Default.
  EXPECT_TRUE(RemoteConfig::HasFetched());
  EXPECT_EQ(RemoteConfig::GetInt("lives"), 3);

  // A good file lies over the defaults, and is cached.
  folder.Write("remote_config.json", R"({"speed": 2.25, "hard": true})");
  EXPECT_EQ(FetchNow(), ConfigOrigin::Remote);
  EXPECT_EQ(RemoteConfig::GetFloat("speed"), 2.25f);
  EXPECT_TRUE(RemoteConfig::GetBool("hard"));
  EXPECT_EQ(RemoteConfig::GetInt("lives"), 3);
  EXPECT_TRUE(folder.Read("remote_config.cache.json"));

  // A bad file: the cached values.
  folder.Write("remote_config.json", R"({"speed": )");
  {
    ExpectLog expect("using the cached values");
    EXPECT_EQ(FetchNow(), ConfigOrigin::Cached);
    EXPECT_EQ(FetchNow(), ConfigOrigin::Cached);  // the title fetches at every visit: told once
  }
  EXPECT_EQ(RemoteConfig::GetFloat("speed"), 2.25f);
  EXPECT_TRUE(RemoteConfig::GetBool("hard"));

  // A bad file and no cache: the defaults.
  std::filesystem::remove(folder / "remote_config.cache.json");
  // Well-formed JSON this time, but an array is no usable value, so the whole file is refused just
  // like a broken one.
  folder.Write("remote_config.json", R"({"speed": [1, 2]})");
  {
    ExpectLog expect("no cache; using the defaults");
    EXPECT_EQ(FetchNow(), ConfigOrigin::Default);
  }
  EXPECT_EQ(RemoteConfig::GetFloat("speed"), 1.5f);
  // The earlier remote values do not linger in memory: without a cache, "hard" is gone and "speed"
  // is back at 1.5.
  EXPECT_FALSE(RemoteConfig::HasKey("hard"));
}

TEST_F(RemoteConfigTest, GettersConvertNumbersOnly) {
  folder.Write("remote_config.json",
               R"({"ratio": 2.75, "negative": -2.75, "count": 4, "huge": 1e300, "on": true, "name": "w1", "zero": 0})");
  EXPECT_EQ(FetchNow(), ConfigOrigin::Remote);
  EXPECT_EQ(RemoteConfig::GetInt("ratio"), 2);
  // Conversion cuts towards zero; rounding down would give -3.
  EXPECT_EQ(RemoteConfig::GetInt("negative"), -2);
  // Clamped to the range of int, since a plain cast of 1e300 would be undefined behaviour.
  EXPECT_EQ(RemoteConfig::GetInt("huge"), std::numeric_limits<int>::max());
  EXPECT_EQ(RemoteConfig::GetFloat("count"), 4.0f);
  EXPECT_EQ(RemoteConfig::GetInt("on"), 1);
  // The fallback is true, so false can only come from the stored 0.
  EXPECT_FALSE(RemoteConfig::GetBool("zero", true));
  EXPECT_EQ(RemoteConfig::GetString("name"), "w1");
  // Numbers and booleans convert into each other but not into strings, and strings do not convert
  // into numbers; a mismatch gives the fallback.
  EXPECT_EQ(RemoteConfig::GetString("count", "none"), "none");
  EXPECT_EQ(RemoteConfig::GetInt("name", -1), -1);
  EXPECT_EQ(RemoteConfig::GetFloat("missing", 0.25f), 0.25f);
  EXPECT_EQ(RemoteConfig::GetString("title"), "Fallwise");
}

// Both callbacks wait for the same poll and run once each. The second poll finds nothing pending
// and calls neither again.
TEST_F(RemoteConfigTest, FetchesAskedTogetherCompleteTogether) {
  int calls = 0;
  RemoteConfig::Fetch([&](ConfigOrigin) { ++calls; });
  RemoteConfig::Fetch([&](ConfigOrigin) { ++calls; });
  RemoteConfig::Poll();
  EXPECT_EQ(calls, 2);
  RemoteConfig::Poll();
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
