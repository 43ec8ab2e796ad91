/*
 * Answers questions about the running program from one AppState held in this source. Paths and
 * platform are plain stored values, while the language is worked out from the environment on each
 * call. A quit is only noted as a flag and a status: nothing here ends the process, so the caller
 * has to look at QuitRequested() and ExitStatus().
 */
#include "engine/services/application.h"

#include <cstdlib>

#include "engine/services/data_folder.h"

namespace engine {

namespace {

using Language = engine::SystemLanguage;  // inside Application the bare name is the function

struct AppState {
  std::string streamingAssets;
  RuntimePlatform platform = RuntimePlatform::IPhonePlayer;
  bool quit = false;
  int exitStatus = 0;
};

AppState& State() {
  static AppState state;
  return state;
}

}  // namespace

std::string Application::PersistentDataPath() { return DataFolder::Path().string(); }
const std::string& Application::StreamingAssetsPath() { return State().streamingAssets; }
void Application::SetStreamingAssetsPath(std::string path) { State().streamingAssets = std::move(path); }

RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

engine::SystemLanguage Application::SystemLanguage() {
  // The first variable that is set and not empty decides alone: with LC_ALL=C and LANG=ja_JP.UTF-8
  // the answer is English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return LanguageOfLocale(value);
  }
  return Language::English;
}

engine::SystemLanguage Application::LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language == "ja") return Language::Japanese;
  if (language == "ko") return Language::Korean;
  return Language::English;
}

void Application::Quit(int status) {
  State().quit = true;
  // Quit(2) followed by a plain Quit() still ends with 2, so an ordinary quit does not hide a
  // failure.
  if (status != 0) State().exitStatus = status;
}
bool Application::QuitRequested() { return State().quit; }
int Application::ExitStatus() { return State().exitStatus; }
void Application::CancelQuit() {
  State().quit = false;
  State().exitStatus = 0;
}

}  // namespace engine
