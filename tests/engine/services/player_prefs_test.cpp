/*
 * Checks the key-value store of PlayerPrefs together with its file, prefs.json in the data folder.
 * Setters change memory only; Save writes the file and Load replaces memory with what the file
 * holds, so the tests use Save followed by Load to see what really reached the disk. The store is
 * static, and the fixture points it at a fresh folder for each test. Damaged files, a comma as
 * decimal point and a folder that cannot be written are covered as well.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/log.h"
#include "engine/services/data_folder.h"
#include "engine/services/player_prefs.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using fallwise::testing::ExpectLog;
using fallwise::testing::TempFolder;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder::SetPath(folder.Path()); }
  // Runs before the folder member is destroyed, so the static path does not go on naming a deleted
  // folder.
  void TearDown() override { DataFolder::SetPath({}); }

  TempFolder folder;
};

TEST_F(PlayerPrefsTest, RoundTripThroughTheFile) {
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  EXPECT_FALSE(PlayerPrefs::WasDamaged());  // no file is a first run
  PlayerPrefs::SetInt("level", 12);
  // The magnitude of the lowest int does not fit in an int, so reading the digits first and
  // negating afterwards would overflow.
  PlayerPrefs::SetInt("low", std::numeric_limits<int>::min());
  PlayerPrefs::SetString("name", "Ünïcode \"quoted\"\n");
  // Compared for exact equality after the round trip, so the text needs enough digits to give back
  // the same float, down to the smallest denormal. Infinity has no JSON number form and needs a
  // spelling of its own.
  const float floats[] = {0.1f, -3.75e-5f, 1e30f, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity()};
  for (int i = 0; i < 5; ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
  // Kept out of the array because NaN is unequal to itself and would fail the EXPECT_EQ loop.
  PlayerPrefs::SetFloat("nan", std::nanf(""));
  ASSERT_TRUE(PlayerPrefs::Save());
  ASSERT_TRUE(folder.Read("prefs.json"));

  // Never saved, so it has to vanish: Load replaces the entries in memory and does not merge into
  // them.
  PlayerPrefs::SetInt("unsaved", 1);
  PlayerPrefs::Load();
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
  EXPECT_EQ(PlayerPrefs::GetInt("low"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ünïcode \"quoted\"\n");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PlayerPrefs::GetFloat("f" + std::to_string(i)), floats[i]) << i;
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));

  // A key holds one type; the other getters give their fallback.
  EXPECT_EQ(PlayerPrefs::GetFloat("level", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("level", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("f0", 7), 7);
  // Setting a key with another type replaces the entry, after which the int getter gives its
  // fallback.
  PlayerPrefs::SetFloat("level", 2.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("level", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("level"), 2.5f);

  PlayerPrefs::DeleteKey("name");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Load();
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  EXPECT_TRUE(PlayerPrefs::HasKey("low"));
  PlayerPrefs::DeleteAll();
  // An emptied store is still saved as a valid file, so the Load that follows reports no damage.
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Load();
  EXPECT_FALSE(PlayerPrefs::HasKey("low"));
  EXPECT_FALSE(PlayerPrefs::WasDamaged());
}

TEST_F(PlayerPrefsTest, ADamagedFileIsReportedAndSetAside) {
  // In order: text cut off in the middle, an empty file, a top level that is no object, a value of
  // the wrong type, a number too large for an int (99999999999 against 2147483647) and a format
  // number other than 1.
  for (const char* bad :
       {"{\"format\": 1, \"entries\": {\"a\": {\"int\": 3}", "", "[1, 2]",
        "{\"format\": 1, \"entries\": {\"a\": {\"int\": \"three\"}}}",
        "{\"format\": 1, \"entries\": {\"a\": {\"int\": 99999999999}}}", "{\"format\": 2, \"entries\": {}}"}) {
    SCOPED_TRACE(bad);
    folder.Write("prefs.json", bad);
    {
      ExpectLog expect("are damaged");
      PlayerPrefs::Load();
    }
    EXPECT_TRUE(PlayerPrefs::WasDamaged());
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // The bad bytes are kept under another name, and each round replaces what the round before set
    // aside.
    EXPECT_EQ(folder.Read("prefs.damaged.json"), bad);
    EXPECT_FALSE(folder.Read("prefs.json"));

    PlayerPrefs::SetInt("a", 4);  // the store works on from empty
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    // The flag describes the latest Load, so a good file clears it.
    EXPECT_FALSE(PlayerPrefs::WasDamaged());
  }
}

TEST_F(PlayerPrefsTest, FloatsIgnoreACommaDecimalLocale) {
  // Copied into a string because a later setlocale call may overwrite the buffer the returned
  // pointer refers to.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // A machine without the locale gets one made from the system's locale sources, as a player's would have it.
  TempFolder locales;
  fallwise::testing::ScopedEnv path("LOCPATH", std::nullopt);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' 2>/dev/null";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no de_DE.UTF-8 locale, and localedef cannot make one";
    ::setenv("LOCPATH", locales.Path().c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));
  }
  // Without a comma really in force, the checks below would pass and prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetFloat("tiny", 1.25e-3f);
  // The result is only held here and asserted after the old locale is back: a failing ASSERT
  // returns at once and would leave the comma locale to later tests.
  const bool saved = PlayerPrefs::Save();
  PlayerPrefs::Load();
  const float volume = PlayerPrefs::GetFloat("volume");
  const float tiny = PlayerPrefs::GetFloat("tiny");
  std::setlocale(LC_NUMERIC, previous.c_str());
  ASSERT_TRUE(saved);
  EXPECT_EQ(volume, 0.5f);
  EXPECT_EQ(tiny, 1.25e-3f);
  // Looks at the file itself, since "0,5" written and read under the same locale would survive the
  // round trip too.
  EXPECT_NE(folder.Read("prefs.json")->find("0.5"), std::string::npos);
}

// The data folder lies below a regular file, so it cannot be created whatever the user's
// permissions are, even as root.
TEST_F(PlayerPrefsTest, AnUnwritableFolderIsReportedOnce) {
  folder.Write("file", "not a folder");
  DataFolder::SetPath(folder / "file" / "data");
  // ErrorCount is a running total, so the test compares the difference: two failed saves, one
  // error.
  const int errors = Debug::ErrorCount();
  ExpectLog expect("cannot be written");
  PlayerPrefs::SetInt("level", 3);
  EXPECT_FALSE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("level", 4);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(Debug::ErrorCount() - errors, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);  // the game goes on with what it has
}

}  // namespace
}  // namespace engine
