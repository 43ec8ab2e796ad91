// The game's own figures, each beside its baseline (see tools/bench/figures.py, which prints them with the
// figures that need a process of their own):
// - every level with a recorded solution played headless: the slowest one's speed against real time, what was
//   opened or rasterised while it was played, up to its complete panel standing, and the CPU time of the level
//   starts, the slowest and all together;
// - a frame in which the player stands still, in every level: its heap allocations;
// - a restart of every level: its CPU time against one frame at 60 Hz, and what it opened or rasterised again
//   until the level could be played;
// - every level drawn with its HUD: the most draw calls, and under the software GL driver at 540x960 the frame
//   cost of that level against a frame of four plain full-screen layers.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "counting_hooks.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/raster_counts.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_import.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/events/game_event_bus.h"
#include "game_session.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/states/level_loading_state.h"
#include "gameplay/states/playing_state.h"
#include "level_commands.h"
#include "support/counting_heap.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kWindow = "540x960";
constexpr double kFrameAt60Hz = 1.0 / 60.0;
/// Game seconds after a level is complete in which its complete panel opens and counts up, which belong to its play.
constexpr double kCompletePanelSeconds = 3;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

int64_t Rasterised() { return engine::RasterCountsSoFar().pictures + engine::RasterCountsSoFar().glyphs; }

bool Failed(benchmark::State& state, bench::GameSession& game) {
  std::string error = game.error();
  if (error.empty() && !game.loggedErrors().empty()) error = "logged: " + game.loggedErrors().front();
  if (error.empty()) return false;
  state.SkipWithError(error.c_str());
  return true;
}

/// Whether a step of the game got where it should and logged no error; otherwise the benchmark is skipped with the
/// session's error, so that the run goes on to the next benchmark.
bool Went(benchmark::State& state, bench::GameSession& game, bool done) {
  if (Failed(state, game)) return false;
  if (!done) state.SkipWithError("the game did not get there, and said nothing");
  return done;
}

/// The CPU time of the calling thread, in seconds.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The wall time spent inside the world's frames, from the first phase to the last: the game's own share of a
/// scripted run, without the scripted player's checks between frames. And the CPU time of those frames, which a
/// machine busy with other work does not stretch.
class FrameClock {
 public:
  FrameClock() {
    hooks_[0] = engine::World::Get().AddHook(engine::FramePhase::Input, [this] {
      start_ = Clock::now();
      cpuStart_ = ThreadCpuSeconds();
    });
    hooks_[1] = engine::World::Get().AddHook(engine::FramePhase::SceneChange, [this] {
      total_ += Clock::now() - start_;
      cpu_ += ThreadCpuSeconds() - cpuStart_;
    });
  }
  ~FrameClock() {
    for (int id : hooks_) engine::World::Get().RemoveHook(id);
  }
  FrameClock(const FrameClock&) = delete;
  FrameClock& operator=(const FrameClock&) = delete;
  double seconds() const { return Seconds(total_); }
  double cpuSeconds() const { return cpu_; }

 private:
  int hooks_[2] = {-1, -1};
  Clock::time_point start_;
  Clock::duration total_{};
  double cpuStart_ = 0, cpu_ = 0;
};

// Every level's solution, headless and undrawn, as the scripted player runs it: the game time played against the
// wall time of the game's frames, against their CPU time, and, for the scripted player's own cost, against the wall
// time of the whole run. Also the CPU time of each level's start, from the request to the level being playable.
void BM_GameLevelsHeadless(benchmark::State& state) {
  for (auto _ : state) {
    bench::GameSession game("", false);
    if (Failed(state, game)) return;
    FrameClock frames;
    double slowestScripted = 1e30;
    double slowest = 1e30, slowestCpu = 1e30;
    std::string slowestName, slowestCpuName;
    double slowestStart = 0, allStarts = 0;
    std::string slowestStartName;
    int64_t opened = 0, rasterised = 0;
    std::vector<std::string> openedNames;
    for (bench::LevelName level : bench::GameSession::Levels()) {
      const auto solution = bench::GameSession::Solution(level);
      const double startCpu = bench::ProcessCpuSeconds();
      if (!Went(state, game, game.Enter(level))) return;
      const double startSpent = bench::ProcessCpuSeconds() - startCpu;
      allStarts += startSpent;
      if (startSpent > slowestStart) {
        slowestStart = startSpent;
        slowestStartName = level.Text();
      }
      const double gameStart = game.player().elapsed();
      const int64_t opens = bench::OpenCount(), raster = Rasterised();
      bench::KeepOpenedPaths(true);
      const auto start = Clock::now();
      const double framesBefore = frames.seconds(), cpuBefore = frames.cpuSeconds();
      if (!Went(state, game, game.Play(level, solution))) return;
      const double wall = Seconds(Clock::now() - start);
      const double inFrames = frames.seconds() - framesBefore;
      const double cpuInFrames = frames.cpuSeconds() - cpuBefore;
      game.player().Wait(kCompletePanelSeconds);
      if (Failed(state, game)) return;
      bench::KeepOpenedPaths(false);
      for (std::string& path : bench::TakeOpenedPaths()) openedNames.push_back(level.Text() + ": " + path);
      opened += bench::OpenCount() - opens;
      rasterised += Rasterised() - raster;
      const double played = game.player().elapsed() - gameStart;
      slowestScripted = std::min(slowestScripted, played / wall);
      const double speed = played / inFrames;
      if (speed < slowest) {
        slowest = speed;
        slowestName = level.Text();
      }
      if (played / cpuInFrames < slowestCpu) {
        slowestCpu = played / cpuInFrames;
        slowestCpuName = level.Text();
      }
    }
    state.counters["slowestTimesRealTime"] = slowest;
    state.counters["slowestCpuTimesRealTime"] = slowestCpu;
    state.counters["slowestScriptedTimesRealTime"] = slowestScripted;
    state.counters["baselineRealTime"] = 1;
    state.counters["openedInPlay"] = static_cast<double>(opened);
    state.counters["rasterisedInPlay"] = static_cast<double>(rasterised);
    state.counters["mostLevelStartCpuMs"] = slowestStart * 1000;
    state.counters["levelStartsCpuMs"] = allStarts * 1000;
    std::string label =
        fmt::format("slowest {}, in CPU time {}, slowest start {}", slowestName, slowestCpuName, slowestStartName);
    for (size_t i = 0; i < std::min<size_t>(openedNames.size(), 3); ++i) label += "; opened " + openedNames[i];
    state.SetLabel(label);
  }
}
BENCHMARK(BM_GameLevelsHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

// In every level, at rest after its start, the player touches nothing for two seconds: the most allocations the
// game made in one of those frames.
void BM_GameStandingStill(benchmark::State& state) {
  constexpr int kFrames = 120;
  for (auto _ : state) {
    bench::GameSession game("", false);
    if (Failed(state, game)) return;
    double most = 0;
    std::string mostName = "none";
    for (bench::LevelName level : bench::GameSession::Levels()) {
      if (!Went(state, game, game.Enter(level))) return;
      game.RunUntil(playtest::LevelAtRest);
      game.player().Wait(1);
      // The game's own frames, without the scripted player's watches between them.
      for (int i = 0; i < kFrames; ++i) {
        const fallwise::testing::AllocationCounter frame;
        game.runtime().Frame(game.player().frameSeconds());
        if (frame.count() > most) {
          most = static_cast<double>(frame.count());
          mostName = level.Text();
        }
      }
    }
    state.counters["mostAllocationsInAFrame"] = most;
    state.counters["baselineAllocations"] = 0;
    state.SetLabel("most in " + mostName);
  }
}
BENCHMARK(BM_GameStandingStill)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every level restarted as the HUD's Restart does: the CPU time from the request to the frame in which the rebuilt
// level has left its loading state, and what was opened or rasterised from the request until it can be played again,
// in the first restart and the second alike.
void BM_GameRestart(benchmark::State& state) {
  for (auto _ : state) {
    bench::GameSession game("", false);
    if (Failed(state, game)) return;
    double most = 0;
    std::string mostName;
    int64_t opened = 0, rasterised = 0, frames = 0;
    std::vector<std::string> openedNames;
    for (bench::LevelName level : bench::GameSession::Levels()) {
      if (!Went(state, game, game.Enter(level))) return;
      // The second restart's CPU time is measured, with the program's own caches warm.
      for (int round = 0; round < 2; ++round) {
        game.RunUntil(playtest::LevelAtRest);
        engine::Ref<gameplay::LevelManager> before = gameplay::LevelManager::Instance();
        const int64_t opens = bench::OpenCount(), raster = Rasterised();
        bench::KeepOpenedPaths(true);
        const double cpu = bench::ProcessCpuSeconds();
        foundation::GameEventBus::TriggerEvent(foundation::GameEvent::RestartPressed);
        int count = 0;
        const bool rebuilt = game.RunUntil([&] {
          gameplay::LevelManager* manager = gameplay::LevelManager::Instance();
          ++count;
          return manager && engine::Ref<gameplay::LevelManager>(manager) != before &&
                 !manager->IsInState<gameplay::LevelLoadingState>();
        });
        const double spent = bench::ProcessCpuSeconds() - cpu;
        if (!rebuilt) {
          state.SkipWithError(("level " + level.Text() + " was not rebuilt after a restart").c_str());
          return;
        }
        if (!game.RunUntil([] {
              auto* m = gameplay::LevelManager::Instance();
              return m && m->IsInState<gameplay::PlayingState>();
            })) {
          state.SkipWithError(("level " + level.Text() + " did not become playable after a restart").c_str());
          return;
        }
        bench::KeepOpenedPaths(false);
        for (std::string& path : bench::TakeOpenedPaths()) openedNames.push_back(level.Text() + ": " + path);
        opened += bench::OpenCount() - opens;
        rasterised += Rasterised() - raster;
        if (round == 0) continue;
        frames = std::max<int64_t>(frames, count - 1);
        if (spent > most) {
          most = spent;
          mostName = level.Text();
        }
      }
      if (Failed(state, game)) return;
    }
    state.counters["mostRestartCpuMs"] = most * 1000;
    state.counters["baselineFrameMs"] = kFrameAt60Hz * 1000;
    state.counters["restartFrames"] = static_cast<double>(frames);
    state.counters["openedInRestarts"] = static_cast<double>(opened);
    state.counters["rasterisedInRestarts"] = static_cast<double>(rasterised);
    std::string label = "most in " + mostName;
    for (size_t i = 0; i < std::min<size_t>(openedNames.size(), 3); ++i) label += "; opened " + openedNames[i];
    state.SetLabel(label);
  }
}
BENCHMARK(BM_GameRestart)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The wall time of drawn frames, each waited for to its last pixel (the software driver draws on threads of its
/// own), in seconds a frame.
double DrawnFrameSeconds(engine::Runtime& runtime, int frames) {
  auto sync = [&runtime] { benchmark::DoNotOptimize(runtime.device().ReadPixels({0, 0, 1, 1})); };
  for (int i = 0; i < 10; ++i) runtime.Frame(kFrameAt60Hz);
  sync();
  const auto start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    runtime.Frame(kFrameAt60Hz);
    sync();
  }
  return Seconds(Clock::now() - start) / frames;
}

// Every level with its HUD, drawn at 540x960: the most draw calls a frame, and that level's frame cost.
void BM_GameLevelDrawn(benchmark::State& state) {
  for (auto _ : state) {
    bench::GameSession game(kWindow, true);
    if (Failed(state, game)) return;
    int most = 0;
    bench::LevelName mostLevel;
    for (bench::LevelName level : bench::GameSession::Levels()) {
      if (!Went(state, game, game.Enter(level))) return;
      game.RunUntil(playtest::LevelAtRest);
      game.player().Wait(1);
      const int calls = game.runtime().device().stats().drawCalls;
      if (calls > most) {
        most = calls;
        mostLevel = level;
      }
    }
    if (!Went(state, game, game.Enter(mostLevel))) return;
    game.RunUntil(playtest::LevelAtRest);
    game.player().Wait(1);
    state.counters["frameMs"] = DrawnFrameSeconds(game.runtime(), 120) * 1000;
    state.counters["mostDrawCalls"] = most;
    state.counters["limitDrawCalls"] = 20;
    state.SetLabel("most in " + mostLevel.Text());
    if (Failed(state, game)) return;
  }
}
BENCHMARK(BM_GameLevelDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

// The baseline of the one above: four plain full-screen layers, one above the other, at the same size.
void BM_FourPlainLayers(benchmark::State& state) {
  for (auto _ : state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::World::Get().Reset();
    engine::RuntimeSettings settings;
    settings.headless = true;
    settings.sound = false;
    settings.windowSize = {540, 960};
    settings.dataFolder = std::filesystem::temp_directory_path() / "fallwise-bench";
    std::string error;
    auto runtime = engine::Runtime::Create(settings, error);
    if (!runtime) {
      state.SkipWithError(error.c_str());
      return;
    }
    engine::World::Get().SetActiveScene(engine::World::Get().CreateScene("Layers", 0));
    auto& eye = engine::GameObject::Create("Camera");
    eye.transform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographicSize = 9.6f;  // the design screen's 1920 pixels at 100 to the unit
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    const char* colours[] = {"2e4057", "66a182", "caffb9", "aef78e"};
    for (int i = 0; i < 4; ++i) {
      const std::string svg = fmt::format(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920"><rect width="1080" height="1920" fill="#{}" fill-opacity="0.6"/></svg>)",
          colours[i]);
      const std::vector<uint8_t> bytes(svg.begin(), svg.end());
      sprites.push_back(engine::ImportSprite(bytes, "layer.svg", engine::Screen::pixelScale()));
      auto& layer = engine::GameObject::Create("Layer");
      auto& renderer = layer.AddComponent<engine::SpriteRenderer>();
      renderer.sprite = sprites.back().get();
      renderer.sortingOrder = i;
    }
    state.counters["frameMs"] = DrawnFrameSeconds(*runtime, 120) * 1000;
    state.counters["drawCalls"] = runtime->device().stats().drawCalls;
    engine::World::Get().Reset();
  }
}
BENCHMARK(BM_FourPlainLayers)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
