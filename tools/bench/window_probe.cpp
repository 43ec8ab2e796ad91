// The game in a real window, run by its own frame loop as `fallwise` runs it, saying on standard output when things
// happen, for tools/bench/figures.py to time and watch:
//   title-drawn               the first frame drawn with the title up and the loading overlay gone
//   second FRAMES DRAWN       once a second of real time: the frames run in it, and how many of them drew
// It quits after --seconds, or when the window is closed.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/scene_renderer.h"
#include "engine/services/application.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/progress/game_manager.h"
#include "launch.h"

int main(int argc, char** argv) {
  apps::LaunchOptions options;
  double seconds = 10;
  CLI::App cli{"The game in a window, reporting its first title frame and its frames each second."};
  cli.add_option("--data-dir", options.dataDir, "Folder for the save file and settings");
  cli.add_option("--window", options.window, "The window's size in points, WIDTHxHEIGHT");
  cli.add_option("--seconds", seconds, "Quit after this long")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  std::string error;
  auto runtime = apps::Launch(options, error);
  if (!runtime) {
    std::fprintf(stderr, "window_probe: %s\n", error.c_str());
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  const auto opened = Clock::now();
  auto secondStart = opened;
  int frames = 0, drawn = 0;
  bool titleDrawn = false;
  engine::World::Get().AddHook(engine::FramePhase::AfterGui, [&] {
    ++frames;
    const bool drew = engine::SceneRenderer::lastDrawnFrame() == engine::Time::frameCount();
    if (drew) ++drawn;
    const foundation::LoadingOverlay* overlay = foundation::LoadingOverlay::Instance();
    if (drew && !titleDrawn &&
        engine::SceneManager::GetActiveScene().buildIndex() == foundation::GameManager::TitleSceneIndex() &&
        overlay != nullptr && !overlay->visible()) {
      titleDrawn = true;
      std::printf("title-drawn\n");
      std::fflush(stdout);
    }
    const auto now = Clock::now();
    if (now - secondStart >= std::chrono::seconds(1)) {
      std::printf("second %d %d\n", frames, drawn);
      std::fflush(stdout);
      frames = drawn = 0;
      secondStart = now;
    }
    if (now - opened >= std::chrono::duration<double>(seconds)) engine::Application::Quit();
  });
  engine::SceneManager::LoadScene(0);
  return runtime->Run();
}
