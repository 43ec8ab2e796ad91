#pragma once
// A UI world with a pager built the way scenes build one: a view with a scroll rect and the pager, its content
// stretched over the view, and pages as plain rectangles.
#include <string>
#include <vector>

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/ui_event_fixture.h"

namespace fallwise::testing {

/// Records the values an event carried.
template <class... T>
struct Recorder {
  std::vector<std::tuple<T...>> calls;
  template <class E>
  void Listen(E& event) {
    event.AddListener(engine::Action<T...>(
        nullptr, [this](T... v) { calls.emplace_back(v...); }, reinterpret_cast<uintptr_t>(this)));
  }
  int count() const { return static_cast<int>(calls.size()); }
};

/// The pages the events carried, in order.
inline std::vector<int> Pages(const Recorder<int>& recorder) {
  std::vector<int> out;
  for (const auto& call : recorder.calls) out.push_back(std::get<0>(call));
  return out;
}

class PagerTest : public UIEventTest {
 protected:
  /// A view of `size` at (100, 600) with `pages` pages, inactive so that the caller can set the pager up before
  /// it wakes. Drags are made without inertia unless the caller turns it on.
  template <class Pager>
  Pager& MakePager(engine::Vector2 size, int pages, bool vertical = false) {
    engine::ui::RawImage& view = Target("Pager", engine::Rect({100, 600}, size));
    viewObject = &view.gameObject();
    viewObject->SetActive(false);
    content = &Box("Content", engine::Rect(), viewObject);
    content->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
    for (int i = 0; i < pages; ++i)
      Target("Page " + std::to_string(i), engine::Rect(0, 0, 10, 10), &content->gameObject());
    scroll = &viewObject->AddComponent<engine::ui::ScrollRect>();
    scroll->SetContent(content);
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    scroll->inertia = false;
    Pager& pager = viewObject->AddComponent<Pager>();
    changeStart.Listen(pager.ChangeStart);
    pageChanged.Listen(pager.PageChanged);
    changeEnd.Listen(pager.ChangeEnd);
    return pager;
  }

  /// Drags a finger from `from` by `by`, in steps of at most 30 pixels a frame, and lets go.
  void Drag(engine::Vector2 from, engine::Vector2 by) {
    Down(from);
    const int steps = engine::Mathf::Max(1, engine::Mathf::CeilToInt(by.magnitude() / 30));
    for (int i = 1; i <= steps; ++i) Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    Up(from + by);
  }

  /// Runs frames until the pager's glide has ended, at most `limit`.
  template <class Pager>
  void Settle(const Pager& pager, int limit = 600) {
    for (int i = 0; i < limit && (pager.isSnapping || !pager.isAtRest); ++i) Frames(1);
  }

  float ContentX() const { return content->localPosition().x; }
  float ContentY() const { return content->localPosition().y; }
  engine::GameObject& Page(int i) const { return content->GetChild(i).gameObject(); }

  engine::GameObject* viewObject = nullptr;
  engine::ui::RectTransform* content = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  Recorder<> changeStart;
  Recorder<int> pageChanged;
  Recorder<int> changeEnd;
};

}  // namespace fallwise::testing
