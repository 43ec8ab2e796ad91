// The game in a real window, run by its own frame loop as `fallwise` runs it, saying on standard output when things
// happen, for tools/bench/figures.py to time and watch:
//   title-drawn               the first frame drawn with the title up and the loading overlay gone
//   second FRAMES DRAWN SPAN CPU
//                             about once a second of real time: the frames run since the line before, how many of
//                             them drew, the seconds they took, and the CPU seconds the process used in them; so a
//                             reader that takes the line late still reads the rate of the span the line covers
// It quits after --seconds, or when the window is closed.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/scene_renderer.h"
#include "engine/services/application.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/progress/game_manager.h"
#include "launch.h"

namespace {

/// The CPU time the process has used, all its threads, in seconds.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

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
  double cpuStart = CpuSeconds();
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
      const double cpu = CpuSeconds();
      std::printf("second %d %d %.6f %.6f\n", frames, drawn, std::chrono::duration<double>(now - secondStart).count(),
                  cpu - cpuStart);
      std::fflush(stdout);
      frames = drawn = 0;
      secondStart = now;
      cpuStart = cpu;
    }
    if (now - opened >= std::chrono::duration<double>(seconds)) engine::Application::Quit();
  });
  engine::SceneManager::LoadScene(0);
  return runtime->Run();
}
