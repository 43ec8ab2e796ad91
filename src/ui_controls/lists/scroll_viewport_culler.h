#pragma once
// Keeps every item of a scroll list but switches off those outside the view: items of a vertical list (or of
// one that scrolls both ways) leave the view by going inactive, those of a horizontal one by fading to nothing.
// The content's layout is switched off at the first scroll, so that culled items leave no gaps.
#include "engine/core/behaviour.h"
#include "engine/core/list.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/vertical_layout_group.h"

namespace ui_controls {

class ScrollViewportCuller final : public engine::Behaviour {
 public:
  static constexpr const char* kNoScrollRectError = "a viewport culler needs a ScrollRect with a content on its object";
  static constexpr const char* kItemsFoundLog = "items under the viewport culler: ";

  static void Describe(engine::TypeInfo<ScrollViewportCuller>& type);

  void Awake() override;
  void Initialise();
  /// Stops listening to the scrolling and forgets the items, leaving each as it is.
  void StopCulling();
  void OnScrolled(engine::Vector2 position);

  bool initialiseManually = false;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::ContentSizeFitter> contentSizeFitter;
  engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
  engine::Ref<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup;
  engine::Ref<engine::ui::GridLayoutGroup> gridLayoutGroup;
  bool isVertical = false;
  bool isHorizontal = false;
  float cullMarginX = 0;  ///< Half the view's width and an item's.
  float cullMarginY = 0;
  bool layoutsReleased = false;
  engine::List<engine::Ref<engine::ui::RectTransform>> items;

 private:
  void ReleaseLayouts();
};

}  // namespace ui_controls
