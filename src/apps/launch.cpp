/*
 * Turns the command-line options into a running engine. Launch checks the options first, then
 * registers the component types, sets the content root and creates the runtime, so a bad option
 * returns before the environment or any registration is changed. DataRoot finds the folder that
 * the content path is built from.
 */
#include "launch.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>

#include "engine/assets/content.h"
#include "engine/engine_types.h"
#include "foundation/foundation_types.h"
#include "gameplay/gameplay_types.h"
#include "screens/screens_types.h"
#include "ui_controls/ui_controls_types.h"
#include "ui_graphics/ui_graphics_types.h"

#if defined(__SANITIZE_ADDRESS__)
// The programs load the system's GL driver, which leaks what the leak checker would report.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

namespace apps {

namespace fs = std::filesystem;

fs::path DataRoot() {
  // A variable that is set but empty counts as unset. A value is used as given, without a check
  // that the folder exists.
  if (const char* env = std::getenv("FALLWISE_ROOT"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // An installed game keeps its content at a fixed path from its program's folder (share/fallwise beside bin/).
    fs::path installed = (exe.parent_path() / FALLWISE_INSTALLED_DATA).lexically_normal();
    // Only a folder that really holds content counts as an install; a program run from elsewhere
    // falls through to the source tree.
    if (fs::is_directory(installed / "content", ec)) return installed;
  }
  return FALLWISE_SOURCE_ROOT;
}

bool ParseSize(const std::string& text, engine::Vector2Int& out) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  // Both numbers must use up all their text: "10x20x30" fails because the second stops at the next
  // x, and "x20" because the first is empty. On failure `out` is left as it was.
  if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size())
    return false;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  out = {w, h};
  return true;
}

std::unique_ptr<engine::Runtime> Launch(const LaunchOptions& options, std::string& error) {
  engine::RuntimeSettings settings;
  if (!ParseSize(options.screen, settings.designSize)) {
    error = "--screen takes WIDTHxHEIGHT, such as 1080x1920";
    return nullptr;
  }
  // An empty window option skips the parse and leaves windowSize at its default.
  if (!options.window.empty() && !ParseSize(options.window, settings.windowSize)) {
    error = "--window takes WIDTHxHEIGHT, such as 540x960";
    return nullptr;
  }
  if (options.platform != "ios" && options.platform != "android") {
    error = "--platform is ios or android";
    return nullptr;
  }
  if (!options.language.empty()) {
    static const std::pair<const char*, const char*> kLocales[] = {
        {"en", "en_US.UTF-8"}, {"ja", "ja_JP.UTF-8"}, {"ko", "ko_KR.UTF-8"}};
    const char* locale = nullptr;
    for (auto& [code, name] : kLocales)
      if (options.language == code) locale = name;
    if (!locale) {
      error = "--language is en, ja or ko";
      return nullptr;
    }
    // The language follows the user's locale; only the messages category is set, so numbers
    // are untouched.
    setenv("LC_MESSAGES", locale, 1);
    // LC_ALL outranks LC_MESSAGES in the locale lookup, so if left set it would hide the value
    // just chosen.
    unsetenv("LC_ALL");
  }
  settings.android = options.platform == "android";
  settings.headless = options.headless;
  settings.sound = options.sound;
  settings.realTimeFrames = options.realTimeFrames;
  settings.seed = options.seed;
  settings.dataFolder = options.dataDir;
  settings.contentFolder = DataRoot() / "content";

  engine::RegisterEngineTypes();
  foundation::RegisterFoundationTypes();
  gameplay::RegisterGameplayTypes();
  ui_controls::RegisterUiControlsTypes();
  ui_graphics::RegisterUiGraphicsTypes();
  screens::RegisterScreensTypes();
  // Programs that link no further libraries leave this null.
  if (options.registerMoreTypes) options.registerMoreTypes();
  engine::Content::SetRoot(settings.contentFolder);
  return engine::Runtime::Create(settings, error);
}

}  // namespace apps
