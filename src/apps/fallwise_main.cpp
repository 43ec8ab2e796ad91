// The game.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdio>

#include "engine/assets/scene_manager.h"
#include "engine/platform/window.h"
#include "launch.h"

// Starts the game: reads the options, has Launch set up types, content and runtime, then loads the
// first scene and runs until the runtime returns. A failed launch or a project without scenes
// prints a reason and exits with 1.
int main(int argc, char** argv) {
  apps::LaunchOptions options;
  CLI::App cli{"Fallwise: a puzzle platformer in which a swipe turns gravity."};
  cli.set_version_flag("--version", std::string("fallwise ") + FALLWISE_VERSION);
  cli.add_option("--data-dir", options.dataDir,
                 "Folder for the save file and settings (default: the user's data folder)");
  cli.add_option("--screen", options.screen, "The game's screen in pixels, WIDTHxHEIGHT")->capture_default_str();
  cli.add_option("--platform", options.platform, "Platform to behave as: ios or android")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  std::string error;
  auto runtime = apps::Launch(options, error);
  if (!runtime) {
    std::fprintf(stderr, "fallwise: %s\n", error.c_str());
    // Started from the desktop, with no terminal to read: say it in a dialog as well.
    if (!isatty(STDERR_FILENO)) engine::Window::ShowStartFailure("Fallwise cannot start", error);
    return 1;
  }
  // Asked only after Launch, which sets the content root. It also guards the load of index 0
  // below.
  if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
    std::fprintf(stderr, "fallwise: the content lists no scenes to start (content/settings/project.json)\n");
    return 1;
  }
  engine::SceneManager::LoadScene(0);
  return runtime->Run();
}
