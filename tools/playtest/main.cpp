// The scripted player: playtest [options] SCRIPT. See the usage text below.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "check_commands.h"
#include "engine/assets/content.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/gizmos.h"
#include "example_behaviours.h"
#include "finger_commands.h"
#include "launch.h"
#include "level_commands.h"
#include "lifetime_commands.h"
#include "playtest.h"
#include "samples/samples_types.h"
#include "state_sources.h"
#include "ui_commands.h"

namespace {

// Reads the whole script into `text`, from standard input up to its end for "-". False means the
// file could not be opened; an empty file succeeds and gives an empty script.
bool ReadScript(const std::string& path, std::string& text) {
  if (path == "-") {
    std::ostringstream all;
    all << std::cin.rdbuf();
    text = all.str();
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

}  // namespace

// Apart from what the option parser returns by itself, the exit code is 2 for arguments or a setup
// that cannot be used, 1 when a boot step or a script line fails or an error was logged, and 0
// otherwise.
int main(int argc, char** argv) {
  apps::LaunchOptions options;
  options.headless = true;
  options.registerMoreTypes = [] {
    apps::RegisterExampleTypes();
    samples::RegisterSamplesTypes();
  };
  std::string script;
  std::string example;
  int fps = 60;
  CLI::App cli{"Runs the real game on a manual clock, with no display, from a script of touches and keys."};
  cli.add_option("script", script, "The script file, or - for standard input")->required();
  cli.add_option("--data-dir", options.dataDir, "The player's data folder (default: a fresh temporary one)");
  cli.add_option("--example", example, "Open examples/NAME.json instead of the game");
  std::string levelName;
  cli.add_option("--level", levelName, "Boot, then enter level W-L whatever the progress, past its intro text");
  std::string levelFile;
  int sceneIndex = -1;
  cli.add_option("--scene", sceneIndex, "Boot, then open menu scene N (2 or 3) as the title would");
  int openWorlds = 0;
  cli.add_option("--open-worlds", openWorlds,
                 "Boot, then open every level of the first N worlds, as a player who got there");
  cli.add_option("--level-file", levelFile,
                 "The same, with this level file standing in for level 1-0 (or the --level given)");
  std::vector<std::string> standIns;
  cli.add_option("--stand-in", standIns, "W-L=PATH: this level file stands in for level W-L (repeatable)");
  cli.add_flag("--real-time", options.realTimeFrames,
               "Keep the frames to the real clock, so that a sound device (SDL_AUDIODRIVER) hears the game in step");
  cli.add_option("--fps", fps, "Frames a second of game time")->capture_default_str()->check(CLI::Range(1, 1000));
  cli.add_option("--seed", options.seed, "Seed of the random numbers")->capture_default_str();
  std::string logFile;
  cli.add_option("--log", logFile, "Also write every line the game logs to this file, as it comes: TYPE: TEXT");
  cli.add_option("--screen", options.screen, "The game's screen, WIDTHxHEIGHT")->capture_default_str();
  cli.add_option("--platform", options.platform, "ios or android")->capture_default_str();
  cli.add_option("--language", options.language, "en, ja or ko (default en)");
  bool window = false;
  cli.add_flag("--window", window,
               "Play in a real window on the X display, each touch made with the system's mouse (needs xdotool); "
               "the window shows the screen at half its size");
  // The macro returns from main for --help or a bad option, before any folder, log file or game
  // exists.
  CLI11_PARSE(cli, argc, argv);
  if (options.language.empty()) options.language = "en";

  std::string text;
  // Read before the launch, so that a wrong path costs no boot and leaves nothing behind.
  if (!ReadScript(script, text)) {
    std::fprintf(stderr, "playtest: cannot read %s\n", script.c_str());
    return 2;
  }
  // No display and no sound device: the same pixels are drawn offscreen, and sound runs silent.
  if (window) {
    // Half the screen's size, so that the window's letterbox and its point scale are in play.
    engine::Vector2Int screen;
    if (!apps::ParseSize(options.screen, screen)) {
      std::fprintf(stderr, "playtest: --screen takes WIDTHxHEIGHT, not '%s'\n", options.screen.c_str());
      return 2;
    }
    options.headless = false;
    // Integer halves, kept at 1 or more: 751x1335 gives a window of 375x667, and 1x1 stays 1x1
    // instead of becoming 0x0.
    options.window = fmt::format("{}x{}", std::max(1, screen.x / 2), std::max(1, screen.y / 2));
  } else {
    // The last argument, 0, keeps a value already in the environment, so the caller can choose
    // another driver. Both variables must be set before the launch, because SDL reads them when it
    // starts video and audio.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::path temp;
  if (options.dataDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "fallwise-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "playtest: cannot make a temporary data folder\n");
      return 2;
    }
    // A non-empty `temp` marks a folder made here, which is deleted at the end; one given with
    // --data-dir is left alone.
    temp = pattern;
    options.dataDir = temp.string();
  }

  // Everything logged is kept; any error fails the run.
  std::vector<engine::LogMessage> log;
  int errors = 0;
  std::FILE* logOut = nullptr;
  if (!logFile.empty() && !(logOut = std::fopen(logFile.c_str(), "w"))) {
    std::fprintf(stderr, "playtest: cannot write the log file %s\n", logFile.c_str());
    return 2;
  }
  engine::Debug::SetEchoToStderr(false);
  // Installed before the launch, so that messages logged while booting are kept and counted too.
  // It holds references to `log`, `errors` and `logOut`, which must live as long as anything can
  // log.
  engine::Debug::AddSink([&](const engine::LogMessage& m) {
    log.push_back(m);
    if (m.type == engine::LogType::Error || m.type == engine::LogType::Exception) ++errors;
    if (logOut) {
      // Flushed at once: a run that is killed keeps all it logged.
      static constexpr const char* kTypes[] = {"log", "warning", "error", "exception"};
      // The type's number is the index, so the names must follow the order of LogType.
      std::fprintf(logOut, "%s: %s\n", kTypes[static_cast<int>(m.type)], m.text.c_str());
      std::fflush(logOut);
    }
  });

  std::string error;
  auto runtime = apps::Launch(options, error);
  if (!runtime) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    return 2;
  }
  // Headless, frames are drawn only for a screenshot; a real window shows every one.
  engine::World::Get().SetDrawing(window);
  playtest::Player player(*runtime, fps, options.seed);
  if (window) {
    auto mouse = playtest::Pointer::SystemMouse(runtime->window(), error);
    if (!mouse) {
      std::fprintf(stderr, "playtest: %s\n", error.c_str());
      return 2;
    }
    player.SetPointer(std::move(mouse));
  }
  // All commands are registered before the script runs. A command name added twice keeps the later
  // one, and the order of the state sources sets the order in which `state` asks them.
  playtest::AddEngineState(player);
  playtest::AddUiCommands(player);
  playtest::AddCheckCommands(player);
  playtest::AddFingerCommands(player);
  playtest::AddLevelCommands(player);
  playtest::AddLifetimeCommands(player);
  if (!example.empty()) {
    std::filesystem::path scene = apps::DataRoot() / "examples" / (example + ".json");
    // As the examples program does, so that screenshots show the same.
    engine::Gizmos::SetShown(true);
    engine::SceneManager::LoadScene(scene.string());
  } else {
    engine::SceneManager::LoadScene(0);
  }
  player.Frame();

  // From here `ok` gates the steps: after the first failure the level, scene and script steps are
  // skipped, but the log report and the shutdown below still run.
  bool ok = true;
  if (openWorlds > 0) {
    std::string openError;
    ok = playtest::OpenWorlds(player, openWorlds, openError);
    if (!ok) std::fprintf(stderr, "playtest: %s\n", openError.c_str());
  }
  for (const std::string& standIn : standIns) {
    // Split at the first '=', so the path may hold more of them: "2-3=a=b.json" names level 2-3
    // and the file a=b.json.
    const size_t equals = standIn.find('=');
    int world = 0, level = 0;
    std::error_code ec;
    const std::filesystem::path file = equals == std::string::npos
                                           ? std::filesystem::path()
                                           : std::filesystem::absolute(standIn.substr(equals + 1), ec);
    if (equals == std::string::npos || !playtest::ParseLevel(standIn.substr(0, equals), world, level) || ec ||
        !std::filesystem::is_regular_file(file)) {
      std::fprintf(stderr, "playtest: --stand-in takes W-L=PATH of a level file, not '%s'\n", standIn.c_str());
      return 2;
    }
    // Must come before the level is entered below. The key for level 2-3 is "levels/2-3".
    engine::Content::SetStandIn("levels/" + standIn.substr(0, equals), file);
  }
  if (ok && !levelFile.empty()) {
    std::error_code ec;
    std::filesystem::path file = std::filesystem::absolute(levelFile, ec);
    if (ec || !std::filesystem::is_regular_file(file)) {
      std::fprintf(stderr, "playtest: cannot read the level file %s\n", levelFile.c_str());
      return 2;
    }
    // Filling in the name also makes the next step enter that level, so --level-file alone plays
    // level 1-0.
    if (levelName.empty()) levelName = "1-0";
    engine::Content::SetStandIn("levels/" + levelName, file);
  }
  if (ok && !levelName.empty()) {
    int world = 0, level = 0;
    std::string levelError;
    if (!playtest::ParseLevel(levelName, world, level)) {
      std::fprintf(stderr, "playtest: --level takes W-L, as 1-0, not '%s'\n", levelName.c_str());
      return 2;
    }
    ok = playtest::EnterLevel(player, world, level, levelError);
    if (!ok) std::fprintf(stderr, "playtest: %s\n", levelError.c_str());
  }
  if (ok && sceneIndex >= 0) {
    std::string sceneError;
    ok = playtest::EnterScene(player, sceneIndex, sceneError);
    if (!ok) std::fprintf(stderr, "playtest: %s\n", sceneError.c_str());
  }
  if (ok) ok = player.Run(playtest::ParseScript(text));
  // Everything but plain log lines is printed after a failed run; a run that passes with warnings
  // stays quiet. The count is printed when the script itself passed, since a failed step has
  // already given its own reason.
  if (!ok || errors > 0) {
    if (ok) std::fprintf(stderr, "playtest: %d error(s) were logged\n", errors);
    for (const auto& m : log) {
      if (m.type == engine::LogType::Log) continue;
      std::fprintf(stderr, "  %s%s\n", m.text.c_str(), m.context.empty() ? "" : (" [" + m.context + "]").c_str());
    }
  }
  // The runtime goes while the log file is still open, so messages from its shutdown reach the
  // sink, and an error among them still turns the exit code to 1. `player` refers to the runtime
  // and must not be used from here on.
  runtime.reset();
  if (logOut) {
    std::fclose(logOut);
    // The sink stays installed, so the pointer is cleared to keep a later message from going to a
    // closed file.
    logOut = nullptr;
  }
  if (!temp.empty()) {
    // With an error code, a file system error here does not throw and does not change the result.
    std::error_code ec;
    std::filesystem::remove_all(temp, ec);
  }
  return ok && errors == 0 ? 0 : 1;
}
