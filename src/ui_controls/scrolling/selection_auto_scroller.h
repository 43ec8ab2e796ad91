#pragma once
// Keeps the selection that keys or a controller move about inside a scroll rect's view, nudging the scroll
// position a little each frame until the selected item is in view. Listed keys can switch it off until the
// selection moves on to another item. Only selections that are children of the scroll content count.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/list.h"
#include "engine/input/key_code.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

class SelectionAutoScroller final : public engine::Behaviour {
 public:
  enum class ScrollAxis : int32_t { Vertical = 0, Horizontal = 1, Both = 2 };

  static void Describe(engine::TypeInfo<SelectionAutoScroller>& type);

  /// The scroll rect's content, or null without a scroll rect.
  engine::ui::RectTransform* Content() const;
  static engine::ui::EventSystem* CurrentEventSystem() { return engine::ui::EventSystem::current(); }
  /// The current event system's selection, or null.
  static engine::GameObject* CurrentSelection();

  /// The offset that brings an item whose leading edge is at `edge` and which is `length` long into a view of
  /// `mask` starting at `anchor`; 0 when it is wholly in view.
  static float OffsetIntoView(float edge, float anchor, float length, float mask);

  void Awake() override;
  void Update() override;

  ScrollAxis scrollAxis = ScrollAxis::Vertical;
  float nudgeSpeed = 10;  ///< Views a second, about.
  bool cancelOnKeys = false;
  engine::List<engine::KeyCode> cancelKeys;
  engine::Ref<engine::ui::RectTransform> viewportRect;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> lastSelected;
  engine::Ref<engine::ui::RectTransform> selectedRect;
  bool isCancelled = false;

 private:
  void UpdateSelection();
  void CheckCancelKeys();
  void BringSelectionIntoView();
  bool SelectionInContent() const;
  void ScrollVertically();
  void ScrollHorizontally();
};

}  // namespace ui_controls
