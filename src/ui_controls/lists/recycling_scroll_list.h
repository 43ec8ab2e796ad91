#pragma once
// Makes a scroll rect endless: once the content's layout has placed the items, the layout is switched off, and
// whenever the view scrolls, an item that has left the view by a margin moves to the far end of the row or
// column, so that a fixed set of items seems to repeat without end. Rows or columns, not both.
#include "engine/core/behaviour.h"
#include "engine/core/list.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/vertical_layout_group.h"

namespace ui_controls {

class RecyclingScrollList final : public engine::Behaviour {
 public:
  static constexpr const char* kNoScrollRectError = "an endless list needs a ScrollRect with a content on its object";
  static constexpr const char* kBothAxesError =
      "an endless list repeats along one axis; its scroll rect scrolls along both, so turn one off";

  static void Describe(engine::TypeInfo<RecyclingScrollList>& type);

  void Awake() override;
  /// Takes the scroll rect, its items and the content's layout, and starts listening to the scrolling.
  void Initialise();
  void OnScrolled(engine::Vector2 position);

  bool initialiseManually = false;  ///< Awake leaves Initialise to the caller.
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::ContentSizeFitter> contentSizeFitter;
  engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
  engine::Ref<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup;
  engine::Ref<engine::ui::GridLayoutGroup> gridLayoutGroup;
  bool isVertical = false;
  bool isHorizontal = false;
  float wrapMarginX = 0;  ///< Half the row's length.
  float wrapMarginY = 0;
  bool layoutsReleased = false;
  engine::List<engine::Ref<engine::ui::RectTransform>> items;
  engine::Vector2 newPosition;  ///< The last position given to a wrapped item.
  float wrapSlack = 100;        ///< Extra distance an item leaving on the positive side goes before it wraps.
  int32_t itemCount = 0;
  float itemStepX = 0;  ///< From item 0 to item 1.
  float itemStepY = 0;  ///< From item 1 to item 0.

 private:
  void ReleaseLayouts();
  void Move(engine::ui::RectTransform& item, engine::Vector2 by);
};

}  // namespace ui_controls
