#pragma once
// The language the game speaks.
#include <string>
#include <string_view>

namespace foundation {

class LanguageSettings {
 public:
  static constexpr std::string_view kDefaultLanguage = "English";
  static constexpr std::string_view kJapanese = "Japanese";
  static constexpr std::string_view kKorean = "Korean";
  /// The preference entry that records the language's name.
  static constexpr std::string_view kPrefsKey = "language";

  static const std::string& Current();
  /// Follows the system language (Japanese, Korean, otherwise the default), falls back if the game has no
  /// folder for it, and records the choice.
  static void InitFromSystemLanguage();
  /// The default language when the streaming-assets folder has no folder named like the current one.
  static void FallBackIfMissing();
  /// Records the language and makes it current; the folder is not checked.
  static void SetLanguage(std::string language);
};

}  // namespace foundation
