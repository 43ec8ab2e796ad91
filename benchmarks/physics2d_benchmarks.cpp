// The cost of 2D queries: a ray among 10,000 colliders should cost at most four times one among
// 100 at the same density, and single-hit queries allocate nothing once warmed up (counted by this program's own
// global operator new, support/counting_heap.h).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/world.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "support/counting_heap.h"

namespace {

constexpr float kSpacing = 3.0f;  ///< Boxes on a grid this far apart: the same density at any count.
constexpr int kRays = 64;

struct Ray {
  engine::Vector2 origin, direction;
};

/// A fresh world with `count` unit boxes on a square grid, and rays that cross a few of them.
std::array<Ray, kRays> BuildGrid(int count) {
  engine::World& world = engine::World::Get();
  world.Reset();
  world.SetActiveScene(world.CreateScene("Bench", 0));
  engine::Physics2D::ResetSettings();
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  for (int i = 0; i < count; ++i) {
    engine::GameObject& o = engine::GameObject::Create("Box");
    const int row = i / side, column = i % side;
    o.transform().SetPosition(engine::Vector3(column * kSpacing, row * kSpacing, 0));
    o.AddComponent<engine::BoxCollider2D>();
  }
  std::array<Ray, kRays> rays;
  const float extent = (side - 1) * kSpacing;
  for (int i = 0; i < kRays; ++i) {
    // Spread over the grid by a fixed pattern, so runs compare.
    const float u = std::fmod(i * 0.618034f, 1.0f), v = std::fmod(i * 0.414214f, 1.0f);
    const float angle = i * 2.39996f;
    rays[static_cast<size_t>(i)] = {{u * extent + 0.5f, v * extent + 1.5f}, {std::cos(angle), std::sin(angle)}};
  }
  engine::Physics2D::Raycast({0, 0}, {1, 0});  // builds the shapes
  return rays;
}

void BM_Raycast(benchmark::State& state) {
  const auto rays = BuildGrid(static_cast<int>(state.range(0)));
  size_t i = 0;
  int hits = 0;
  const int64_t before = fallwise::testing::HeapAllocations();
  for (auto _ : state) {
    const Ray& ray = rays[i++ % kRays];
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(ray.origin, ray.direction, 4 * kSpacing);
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  const double perQuery =
      static_cast<double>(fallwise::testing::HeapAllocations() - before) / static_cast<double>(state.iterations());
  state.counters["allocations"] = perQuery;
  state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  if (perQuery > 0) state.SkipWithError("a single-hit ray allocated");
  engine::World::Get().Reset();
}
BENCHMARK(BM_Raycast)->Arg(100)->Arg(10000);

// Every single-hit query once per iteration; none may allocate.
void BM_SingleHitQueriesDoNotAllocate(benchmark::State& state) {
  const auto rays = BuildGrid(1000);
  engine::GameObject& mover = engine::GameObject::Create("Mover");
  mover.transform().SetPosition(engine::Vector3(1.5f, 1.5f, 0));
  mover.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
  auto& body = mover.AddComponent<engine::Rigidbody2D>();
  body.SetIsKinematic(true);
  std::array<engine::RaycastHit2D, 4> hits;
  auto all = [&](const Ray& ray) {
    int found = 0;
    found += engine::Physics2D::Raycast(ray.origin, ray.direction, 10) ? 1 : 0;
    found += engine::Physics2D::Linecast(ray.origin, ray.origin + ray.direction * 10) ? 1 : 0;
    found += engine::Physics2D::BoxCast(ray.origin, {0.5f, 0.5f}, 10, ray.direction, 10) ? 1 : 0;
    found += engine::Physics2D::CircleCast(ray.origin, 0.25f, ray.direction, 10) ? 1 : 0;
    found += engine::Physics2D::OverlapPoint(ray.origin) ? 1 : 0;
    found += engine::Physics2D::OverlapCircle(ray.origin, 1) ? 1 : 0;
    found += engine::Physics2D::OverlapBox(ray.origin, {2, 2}, 30) ? 1 : 0;
    found += engine::Physics2D::RaycastNonAlloc(ray.origin, ray.direction, hits, 10);
    found += body.Cast(ray.direction, hits, 10);
    return found;
  };
  for (const Ray& ray : rays) all(ray);  // warm the reused buffers
  size_t i = 0;
  const int64_t before = fallwise::testing::HeapAllocations();
  for (auto _ : state) benchmark::DoNotOptimize(all(rays[i++ % kRays]));
  const double perIteration =
      static_cast<double>(fallwise::testing::HeapAllocations() - before) / static_cast<double>(state.iterations());
  state.counters["allocations"] = perIteration;
  if (perIteration > 0) state.SkipWithError("a single-hit query allocated");
  engine::World::Get().Reset();
}
BENCHMARK(BM_SingleHitQueriesDoNotAllocate);

}  // namespace
