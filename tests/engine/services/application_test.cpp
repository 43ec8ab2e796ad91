/*
 * Checks how environment variables become a system language and a data folder, and how the static
 * state of Application and DataFolder is set, read and put back. ScopedEnv objects make most of
 * the environment changes, each in the block that needs it, so the innermost one decides what a
 * check sees. Platform, paths and quit state belong to the process rather than to a test, so a
 * test that changes them resets them before it ends.
 */
#include <gtest/gtest.h>

#include "engine/services/application.h"
#include "engine/services/data_folder.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using fallwise::testing::ScopedEnv;

// The language code has to match whole, up to the first separator or the end: "ko.eucKR" is
// Korean, but "jam_JM" is not Japanese although it begins with "ja". Anything else, the empty
// string included, falls back to English.
TEST(ApplicationTest, LanguageOfLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  for (const Case& c : {Case{"ja_JP.UTF-8", SystemLanguage::Japanese}, Case{"ja", SystemLanguage::Japanese},
                        Case{"ko_KR.UTF-8", SystemLanguage::Korean}, Case{"ko.eucKR", SystemLanguage::Korean},
                        Case{"en_GB.UTF-8", SystemLanguage::English}, Case{"de_DE@euro", SystemLanguage::English},
                        Case{"jam_JM", SystemLanguage::English}, Case{"C", SystemLanguage::English},
                        Case{"POSIX", SystemLanguage::English}, Case{"", SystemLanguage::English}}) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(Application::LanguageOfLocale(c.locale), c.language);
  }
}

// LC_ALL beats LC_MESSAGES, which beats LANG. All three are unset first, so the locale of the
// machine running the test cannot decide the result.
TEST(ApplicationTest, SystemLanguageFollowsLocalePrecedence) {
  ScopedEnv all("LC_ALL", std::nullopt);
  ScopedEnv messages("LC_MESSAGES", std::nullopt);
  ScopedEnv lang("LANG", std::nullopt);
  EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::English);
  {
    ScopedEnv set("LANG", "ko_KR.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Korean);
    ScopedEnv over("LC_MESSAGES", "ja_JP.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Japanese);
    ScopedEnv top("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::English);
    ScopedEnv empty("LC_ALL", "");  // an empty variable does not count
    // With LC_ALL empty the search moves on to LC_MESSAGES, hence Japanese and not the Korean
    // still in LANG.
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Japanese);
  }
}

TEST(ApplicationTest, DataFolderFromXdgOrOverride) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DataFolder::DefaultPath(), "/data/xdg/fallwise");
  }
  // A relative or empty XDG_DATA_HOME is passed over as if unset, and the path is built from HOME.
  for (const char* unused : {"relative/path", ""}) {
    ScopedEnv xdg("XDG_DATA_HOME", unused);
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/fallwise") << unused;
  }
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  // An empty path removes the override, so the folder comes from the environment again.
  DataFolder::SetPath({});
  EXPECT_EQ(Application::PersistentDataPath(), "/home/player/.local/share/fallwise");
  DataFolder::SetPath("/tmp/chosen");
  EXPECT_EQ(Application::PersistentDataPath(), "/tmp/chosen");
  EXPECT_EQ(DataFolder::FilePath("prefs.json"), "/tmp/chosen/prefs.json");
  DataFolder::SetPath({});
}

TEST(ApplicationTest, PlatformPathsAndQuit) {
  EXPECT_EQ(Application::Platform(), RuntimePlatform::IPhonePlayer);
  Application::SetPlatform(RuntimePlatform::Android);
  EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
  Application::SetPlatform(RuntimePlatform::IPhonePlayer);

  Application::SetStreamingAssetsPath("/opt/fallwise/content");
  EXPECT_EQ(Application::StreamingAssetsPath(), "/opt/fallwise/content");
  Application::SetStreamingAssetsPath({});

  EXPECT_FALSE(Application::QuitRequested());
  // Quit only records the request and its status; the process runs on, which is what lets the next
  // lines read them.
  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(Application::ExitStatus(), 0);
  // A failure's status is kept when a plain quit follows, as when the window closes after it.
  Application::Quit(3);
  Application::Quit();
  EXPECT_EQ(Application::ExitStatus(), 3);
  // Cancelling drops the kept status of 3 as well as the request.
  Application::CancelQuit();
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_EQ(Application::ExitStatus(), 0);
}

}  // namespace
}  // namespace engine
