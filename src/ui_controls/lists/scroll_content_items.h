#pragma once
// What the endless list and the viewport culler share: the scroll rect on their object, which they listen to, the
// items of its content, and the content's layout components, which they switch off once the layout has placed
// the items.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/vertical_layout_group.h"

namespace ui_controls {

class ScrollContentItems : public engine::Behaviour {
 public:
  void Awake() override;
  /// Takes the scroll rect, its items and the content's layout, and starts listening to the scrolling.
  virtual void Initialise() = 0;

  bool initialiseManually = false;  ///< Awake leaves Initialise to the caller.
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::ContentSizeFitter> contentSizeFitter;
  engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
  engine::Ref<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup;
  engine::Ref<engine::ui::GridLayoutGroup> gridLayoutGroup;
  bool isVertical = false;
  bool isHorizontal = false;
  bool layoutsReleased = false;
  engine::List<engine::Ref<engine::ui::RectTransform>> items;

 protected:
  /// Takes the scroll rect on this object and has `onScrolled` hear its scrolling (once, however often this
  /// runs); returns its content, or null after logging `errorText` when there is no scroll rect with a content.
  engine::ui::RectTransform* ListenToScrollRect(const char* errorText,
                                                const engine::Action<engine::Vector2>& onScrolled);
  /// Takes the scroll rect's axis flags.
  void TakeAxes();
  /// Takes the content's children as the items and finds its layout components.
  void TakeItemsAndLayouts(engine::ui::RectTransform& content);
  /// Switches the content's layout components off, for good.
  void ReleaseLayoutComponents();
};

}  // namespace ui_controls
