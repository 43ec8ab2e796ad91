/*
 * Holds the language in use as one process-wide name, which is also the name of its streaming
 * folder. InitFromSystemLanguage picks the name, lets a folder check replace it with the default,
 * and stores the result in the preferences.
 */
#include "foundation/localisation/language_settings.h"

#include "engine/services/application.h"
#include "engine/services/player_prefs.h"
#include "foundation/streaming/streaming_files.h"

namespace foundation {

namespace {
std::string& CurrentState() {
  static std::string current(LanguageSettings::kDefaultLanguage);
  return current;
}
}  // namespace

const std::string& LanguageSettings::Current() { return CurrentState(); }

void LanguageSettings::InitFromSystemLanguage() {
  switch (engine::Application::SystemLanguage()) {
    case engine::SystemLanguage::Japanese:
      CurrentState() = kJapanese;
      break;
    case engine::SystemLanguage::Korean:
      CurrentState() = kKorean;
      break;
    default:
      CurrentState() = kDefaultLanguage;
      break;
  }
  // The check runs before the write, so the stored name is the one left after the fallback.
  FallBackIfMissing();
  engine::PlayerPrefs::SetString(kPrefsKey, CurrentState());
}

void LanguageSettings::FallBackIfMissing() {
  if (!StreamingFiles::DirectoryExists(CurrentState())) CurrentState() = kDefaultLanguage;
}

void LanguageSettings::SetLanguage(std::string language) {
  // Stored first, because the next line moves the string out.
  engine::PlayerPrefs::SetString(kPrefsKey, language);
  CurrentState() = std::move(language);
}

}  // namespace foundation
