// The scene pass with 10,000 sprites of one atlas in one camera's view: the whole frame on the headless window
// (the GL driver renders in software there, so its fill is part of the time), and the same frame with the sprites
// culled, which leaves the engine's own work of collecting, boxing and culling.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/runtime.h"

namespace {

// Times whole frames over a 100 by 100 grid of sprites drawn from one four-sprite atlas, once
// visible and once culled. SceneBench builds the runtime, atlas, camera and grid in its
// constructor and tears them down in its destructor, so each benchmark run starts from a fresh
// world. RunFrames draws one untimed frame, times the rest, and then reads the scene renderer's
// statistics into counters.
constexpr int kSprites = 10000;

class SceneBench {
 public:
  SceneBench() {
    engine::World::Get().Reset();
    engine::RuntimeSettings settings;
    settings.designSize = {540, 960};
    settings.headless = true;
    settings.sound = false;
    settings.dataFolder = std::filesystem::temp_directory_path() / "fallwise-bench";
    std::string error;
    runtime = engine::Runtime::Create(settings, error);
    // Leaves camera null and the world without a scene, so callers must test runtime before they
    // touch anything else.
    if (!runtime) return;
    engine::World::Get().SetActiveScene(engine::World::Get().CreateScene("Bench", 0));
    for (const char* colour : {"e94f37", "44bba4", "3f88c5", "f6f7eb"}) {
      std::string svg = fmt::format(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="4" fill="#{}"/></svg>)",
          colour);
      atlas.Add(colour, std::vector<uint8_t>(svg.begin(), svg.end()), std::string(colour) + ".svg");
    }
    atlas.Build(1);
    auto& object = engine::GameObject::Create("Camera");
    object.transform().SetPosition({0, 0, -10});
    camera = &object.AddComponent<engine::Camera>();
    camera->orthographicSize = 4.8f;
    const char* names[] = {"e94f37", "44bba4", "3f88c5", "f6f7eb"};
    for (int i = 0; i < kSprites; ++i) {
      auto& sprite = engine::GameObject::Create("Dot");
      const int row = i / 100, column = i % 100;
      // Centres run from -2.6 to 2.548 across and from -4.7 to 4.606 up, inside the camera's
      // half-height of 4.8 and, at 540 by 960, its half-width of 2.7.
      sprite.transform().SetPosition(
          {-2.6f + 0.052f * static_cast<float>(column), -4.7f + 0.094f * static_cast<float>(row), 0});
      auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();
      renderer.sprite = atlas.GetSprite(names[i % 4]).get();
      renderer.sortingOrder = i % 3;
    }
  }
  // The world is emptied while the runtime still exists. The atlas member goes after this body, so
  // it outlives the renderers that point at its sprites.
  ~SceneBench() {
    engine::World::Get().Reset();
    runtime.reset();
  }

  engine::SpriteAtlas atlas{"bench"};
  std::unique_ptr<engine::Runtime> runtime;
  engine::Camera* camera = nullptr;
};

void RunFrames(benchmark::State& state, bool culled) {
  SceneBench bench;
  if (!bench.runtime) {
    state.SkipWithError("no headless window");
    return;
  }
  // A mask of 0 has no layer bit set, so the camera takes no sprite, yet all the renderers stay in
  // the world.
  if (culled) bench.camera->cullingMask = 0;
  bench.runtime->Frame(1.0 / 60.0);
  for (auto _ : state) bench.runtime->Frame(1.0 / 60.0);
  const engine::SceneRenderStats& stats = bench.runtime->sceneRenderer().stats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["drawn"] = stats.renderers;
  state.counters["culled"] = stats.culled;
  state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_FrameWithTenThousandSprites(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_FrameWithTenThousandSprites)->Unit(benchmark::kMillisecond);

void BM_FrameWithTenThousandSpritesCulled(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_FrameWithTenThousandSpritesCulled)->Unit(benchmark::kMillisecond);

}  // namespace
