// The cost of UI layout as the tree grows (it must grow no worse than linearly), and of an idle canvas frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace engine;
using namespace engine::ui;

/// A canvas with a column of `count` rows, each a row of two images.
RectTransform& BuildColumn(int count) {
  World::Get().Reset();
  World::Get().SetActiveScene(World::Get().CreateScene("Benchmark", 0));
  GameObject& root = GameObject::Create("Canvas");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  GameObject& column = GameObject::Create("Column");
  auto& rt = column.AddComponent<RectTransform>();
  rt.SetParent(&root.transform(), false);
  column.AddComponent<VerticalLayoutGroup>().SetSpacing(2);
  for (int i = 0; i < count; ++i) {
    GameObject& row = GameObject::Create("Row" + std::to_string(i));
    row.AddComponent<RectTransform>().SetParent(&rt, false);
    auto& element = row.AddComponent<LayoutElement>();
    element.SetPreferredHeight(static_cast<float>(10 + i % 7));
    element.SetFlexibleWidth(1);
    row.AddComponent<RawImage>();
  }
  World::Get().Step(1.0 / 60);
  return rt;
}

/// Seconds for one full layout of the column, the best of a few.
double LayoutSeconds(RectTransform& column, int repeats) {
  double best = 1e9;
  for (int r = 0; r < repeats; ++r) {
    column.SetSizeDelta({column.sizeDelta().x + 1, 10000});  // a real change, so that every child moves
    auto start = std::chrono::steady_clock::now();
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

void BM_UILayout(benchmark::State& state) {
  RectTransform& column = BuildColumn(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    column.SetSizeDelta({column.sizeDelta().x + 1, 10000});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  }
  state.SetComplexityN(state.range(0));
  World::Get().Reset();
}
BENCHMARK(BM_UILayout)->Arg(100)->Arg(1000)->Complexity();

// Laying out ten times the elements may cost at most fifteen times as much.
void BM_UILayoutGrowth(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    RectTransform& small = BuildColumn(100);
    const double a = LayoutSeconds(small, 20);
    RectTransform& large = BuildColumn(1000);
    const double b = LayoutSeconds(large, 20);
    ratio = b / a;
  }
  state.counters["ratio_1000_to_100"] = ratio;
  if (ratio > 15) state.SkipWithError("laying out 1000 elements costs more than 15 times laying out 100");
  World::Get().Reset();
}
BENCHMARK(BM_UILayoutGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_UIIdleFrame(benchmark::State& state) {
  BuildColumn(static_cast<int>(state.range(0)));
  for (auto _ : state) Canvas::UpdateAll();
  World::Get().Reset();
}
BENCHMARK(BM_UIIdleFrame)->Arg(1000);

}  // namespace
