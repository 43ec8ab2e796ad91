/*
 * Holds the steps that lists built on a scroll rect share, for a derived Initialise to call.
 * ListenToScrollRect comes first, because it sets the scrollRect that TakeAxes reads, and
 * TakeItemsAndLayouts must find the layout components before ReleaseLayoutComponents can switch
 * them off.
 */
#include "ui_controls/lists/scroll_content_items.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace ui_controls {

namespace ui = engine::ui;

void ScrollContentItems::Awake() {
  if (!initialiseManually) Initialise();
}

ui::RectTransform* ScrollContentItems::ListenToScrollRect(const char* errorText,
                                                          const engine::Action<engine::Vector2>& onScrolled) {
  auto* scroll = GetComponent<ui::ScrollRect>();
  ui::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!content) {
    engine::Debug::LogError(errorText, DebugPath());
    return nullptr;
  }
  scrollRect = scroll;
  // Removing the listener first keeps a repeated Initialise from subscribing twice, which would
  // handle each scroll event twice.
  scroll->onValueChanged.RemoveListener(onScrolled);
  scroll->onValueChanged.AddListener(onScrolled);
  return content;
}

void ScrollContentItems::TakeAxes() {
  isVertical = scrollRect->vertical;
  isHorizontal = scrollRect->horizontal;
}

void ScrollContentItems::TakeItemsAndLayouts(ui::RectTransform& content) {
  items.clear();
  for (int i = 0; i < content.childCount(); ++i)
    items.emplace_back(content.GetChild(i).gameObject().GetComponent<ui::RectTransform>());
  contentSizeFitter = content.GetComponent<ui::ContentSizeFitter>();
  verticalLayoutGroup = content.GetComponent<ui::VerticalLayoutGroup>();
  horizontalLayoutGroup = content.GetComponent<ui::HorizontalLayoutGroup>();
  gridLayoutGroup = content.GetComponent<ui::GridLayoutGroup>();
}

void ScrollContentItems::ReleaseLayoutComponents() {
  // A content need not have all four components, so each is checked. Left enabled, a layout group
  // could put moved items back in their places.
  if (auto* c = contentSizeFitter.Get()) c->SetEnabled(false);
  if (auto* v = verticalLayoutGroup.Get()) v->SetEnabled(false);
  if (auto* h = horizontalLayoutGroup.Get()) h->SetEnabled(false);
  if (auto* g = gridLayoutGroup.Get()) g->SetEnabled(false);
  layoutsReleased = true;
}

}  // namespace ui_controls
