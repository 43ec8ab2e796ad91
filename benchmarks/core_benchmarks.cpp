// The cost of the frame loop's message dispatch, against plain virtual calls as the baseline.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"

namespace {

constexpr int kCount = 10000;

class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

class Idle : public engine::Behaviour {};

// Baseline: the same work through a plain loop of virtual calls.
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct PlainTicker final : PlainBase {
  int ticks = 0;
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// The same, with objects as large as a behaviour, so that both walk as much memory.
struct PlainSizedTicker final : PlainBase {
  int ticks = 0;
  char payload[sizeof(Ticker) - sizeof(PlainTicker)] = {};
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

template <class T>
void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> items;
  items.reserve(kCount);
  for (int i = 0; i < kCount; ++i) items.push_back(std::make_unique<T>());
  for (auto _ : state) {
    for (auto& item : items) item->Update();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainVirtualLoop<PlainTicker>);
BENCHMARK(BM_PlainVirtualLoop<PlainSizedTicker>);

// A whole frame with 10,000 updating behaviours (at most three times the plain loop).
void BM_FrameWithUpdatingBehaviours(benchmark::State& state) {
  engine::World& world = engine::World::Get();
  world.Reset();
  world.SetActiveScene(world.CreateScene("Bench", 0));
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("T").AddComponent<Ticker>();
  world.Step(0.0);  // run the Starts
  for (auto _ : state) world.Step(0.0);
  state.SetItemsProcessed(state.iterations() * kCount);
  world.Reset();
}
BENCHMARK(BM_FrameWithUpdatingBehaviours);

// Behaviours that override no per-frame message are not visited: the frame costs the same
// with 0 or 10,000 of them.
void BM_FrameWithIdleBehaviours(benchmark::State& state) {
  engine::World& world = engine::World::Get();
  world.Reset();
  world.SetActiveScene(world.CreateScene("Bench", 0));
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("I").AddComponent<Idle>();
  world.Step(0.0);
  for (auto _ : state) world.Step(0.0);
  world.Reset();
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(0)->Arg(kCount);

}  // namespace

BENCHMARK_MAIN();
