#pragma once
// What the game asks of the program around it: paths, platform, language and quitting.
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { IPhonePlayer, Android };

enum class SystemLanguage { English, Japanese, Korean };

class Application {
 public:
  /// The player's data folder (see DataFolder).
  static std::string PersistentDataPath();
  /// The folder of content shipped with the game, set by the program at start.
  static const std::string& StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);

  /// iOS unless Android was asked for.
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);

  /// The user's language from the locale: LC_ALL, then LC_MESSAGES, then LANG.
  static engine::SystemLanguage SystemLanguage();
  /// The language of a locale name such as "ja_JP.UTF-8"; anything but Japanese or Korean is English.
  static engine::SystemLanguage LanguageOfLocale(std::string_view locale);

  /// Asks the frame loop to stop after the current frame; the program then ends with `status` (non-zero for a
  /// failure). A later request with a non-zero status replaces an earlier one of 0.
  static void Quit(int status = 0);
  static bool QuitRequested();
  /// The status the program ends with: that of the quit request, 0 before one.
  static int ExitStatus();
  /// Forgets a quit request and its status.
  static void CancelQuit();
};

}  // namespace engine
