// The cost of scrolling a pooled list, frame by frame: it must not grow with the number of entries, so that a
// list of 100,000 costs what one of 100 does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_controls/lists/recycling_list.h"
#include "ui_controls/scrolling/inertial_scroll_position.h"

namespace {

using namespace engine;
using namespace engine::ui;

struct Entry : ui_controls::RecyclingListData {
  explicit Entry(int n) : number(n) {}
  int number = 0;
};

/// A row of the list: a card with the entry's number, hanging from the top of the view.
class EntryView final : public ui_controls::RecyclingListItem<Entry> {
 public:
  static void Describe(TypeInfo<EntryView>& type) { type.Field("label", &EntryView::label); }
  void ShowData(const Entry& entry) override { label->SetText("Entry " + std::to_string(entry.number)); }
  void PlaceAt(float position) override { rectTransform()->SetAnchoredPosition({0, -position * kViewHeight}); }

  static constexpr float kViewHeight = 800;
  Ref<Text> label;
};

using EntryListBase = ui_controls::RecyclingList<EntryView, Entry>;
class EntryList final : public EntryListBase {};

/// A 400 x 800 masked view with a list of `count` entries, ten in view, driven by an item-counted scroller.
struct ListScene {
  explicit ListScene(int count) {
    World::Get().Reset();
    World::Get().SetActiveScene(World::Get().CreateScene("Benchmark", 0));
    World::Get().SetDrawing(false);
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    GameObject& view = GameObject::Create("View");
    auto& viewRect = view.AddComponent<RectTransform>();
    viewRect.SetParent(&root.transform(), false);
    viewRect.SetSizeDelta({400, EntryView::kViewHeight});
    view.AddComponent<RectMask2D>();
    GameObject& row = GameObject::Create("Row");
    auto& rowRect = row.AddComponent<RectTransform>();
    rowRect.SetParent(&viewRect, false);
    rowRect.SetLayout({0, 1}, {1, 1}, {0, 0}, {0, 70}, {0.5f, 1});
    row.AddComponent<Image>();
    GameObject& label = GameObject::Create("Label");
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.SetParent(&rowRect, false);
    labelRect.SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    row.AddComponent<EntryView>().label = &label.AddComponent<Text>();
    list = &view.AddComponent<EntryList>();
    list->itemTemplate = &row;
    list->itemSpacing = 0.1f;
    list->Awake();
    for (int i = 0; i < count; ++i) list->dataItems.emplace_back(i + 1);
    scroller = &view.AddComponent<ui_controls::InertialScrollPosition>();
    scroller->SetItemCount(count);
    scroller->OnPositionChanged.AddListener({static_cast<EntryListBase*>(list), &EntryListBase::PlaceItems});
    last = static_cast<float>(count - 10);
    scroller->SetPosition(0);
    World::Get().Step(1.0 / 60);
  }
  ~ListScene() { World::Get().Reset(); }

  /// One frame of scrolling: the list moves on by a third of an entry or so, and the frame runs.
  void Frame() {
    position += 0.37f;
    if (position > last) position = 0;
    scroller->SetPosition(position);
    World::Get().Step(1.0 / 60);
  }

  EntryList* list = nullptr;
  ui_controls::InertialScrollPosition* scroller = nullptr;
  float position = 0;
  float last = 0;
};

/// Seconds a scrolling frame takes, the best of a few batches.
double FrameSeconds(ListScene& scene, int batches, int frames) {
  for (int i = 0; i < frames; ++i) scene.Frame();  // warm: every text and glyph made once
  double best = 1e9;
  for (int b = 0; b < batches; ++b) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) scene.Frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = std::min(best, seconds / frames);
  }
  return best;
}

void BM_RecyclingListScroll(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Frame();
  state.counters["pooled_views"] = static_cast<double>(scene.list->itemPool.Count());
}
BENCHMARK(BM_RecyclingListScroll)->Arg(100)->Arg(100000);

// A frame of a 100,000-entry list may cost at most one and a half times a frame of a 100-entry one.
void BM_RecyclingListScrollGrowth(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    double small = 1e9;
    double large = 1e9;
    for (int round = 0; round < 3; ++round) {  // in turns, so that a slow moment of the machine hits both
      {
        ListScene scene(100);
        small = std::min(small, FrameSeconds(scene, 5, 100));
      }
      {
        ListScene scene(100000);
        large = std::min(large, FrameSeconds(scene, 5, 100));
      }
    }
    ratio = large / small;
    state.counters["frame_us_100"] = small * 1e6;
    state.counters["frame_us_100000"] = large * 1e6;
  }
  state.counters["ratio_100000_to_100"] = ratio;
  if (ratio > 1.5) state.SkipWithError("a frame of 100,000 entries costs more than 1.5 times a frame of 100");
}
BENCHMARK(BM_RecyclingListScrollGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
