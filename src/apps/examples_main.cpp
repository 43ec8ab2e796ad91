// Opens one of the example scenes, which show the engine, the toolkits and the samples at work.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/assets/scene_manager.h"
#include "engine/graphics/gizmos.h"
#include "example_behaviours.h"
#include "launch.h"
#include "samples/samples_types.h"

// Lists the example scenes when run without a name, and otherwise opens the named one. The name is
// checked against the examples folder before Launch sets up types, content and runtime, so a
// mistyped name opens no window. The scene is loaded only after that, and the process returns what
// the runtime's Run returns.
int main(int argc, char** argv) {
  apps::LaunchOptions options;
  // The lambda captures nothing, which lets it convert to the plain function pointer in
  // LaunchOptions. Launch calls it after registering the game's own types.
  options.registerMoreTypes = [] {
    apps::RegisterExampleTypes();
    samples::RegisterSamplesTypes();
  };
  std::string name;
  CLI::App cli{"Opens an example scene: fallwise-examples NAME. Without a name it lists them."};
  cli.set_version_flag("--version", std::string("fallwise-examples ") + FALLWISE_VERSION);
  cli.add_option("name", name, "The example to open");
  cli.add_option("--data-dir", options.dataDir, "Folder for saved data (default: the user's data folder)");
  cli.add_option("--screen", options.screen, "The screen in pixels, WIDTHxHEIGHT")->capture_default_str();
  cli.add_option("--window", options.window, "The window's size in points, WIDTHxHEIGHT (default: fits the display)");
  cli.add_option("--platform", options.platform, "Platform to behave as: ios or android")->capture_default_str();
  // Returns from main by itself for --help, --version and bad arguments.
  CLI11_PARSE(cli, argc, argv);

  std::filesystem::path folder = apps::DataRoot() / "examples";
  if (name.empty()) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    std::printf("Examples (fallwise-examples NAME):\n");
    for (const auto& n : names) std::printf("  %s\n", n.c_str());
    return 0;
  }
  // A name of "orbit" means examples/orbit.json, the same stem that the list prints.
  std::filesystem::path scene = folder / (name + ".json");
  if (!std::filesystem::is_regular_file(scene)) {
    std::fprintf(stderr, "fallwise-examples: there is no example called '%s' (run without a name to list them)\n",
                 name.c_str());
    return 1;
  }
  std::string error;
  auto runtime = apps::Launch(options, error);
  if (!runtime) {
    std::fprintf(stderr, "fallwise-examples: %s\n", error.c_str());
    return 1;
  }
  // The examples show what their behaviours know as gizmo lines: a route, a target, a probe.
  engine::Gizmos::SetShown(true);
  engine::SceneManager::LoadScene(scene.string());
  return runtime->Run();
}
