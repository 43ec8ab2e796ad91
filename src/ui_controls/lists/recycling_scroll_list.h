#pragma once
// Makes a scroll rect endless: once the content's layout has placed the items, the layout is switched off, and
// whenever the view scrolls, an item that has left the view by a margin moves to the far end of the row or
// column, so that a fixed set of items seems to repeat without end. Rows or columns, not both.
#include "ui_controls/lists/scroll_content_items.h"

namespace ui_controls {

class RecyclingScrollList final : public ScrollContentItems {
 public:
  static constexpr const char* kNoScrollRectError = "an endless list needs a ScrollRect with a content on its object";
  static constexpr const char* kBothAxesError =
      "an endless list repeats along one axis; its scroll rect scrolls along both, so turn one off";

  static void Describe(engine::TypeInfo<RecyclingScrollList>& type);

  void Initialise() override;
  void OnScrolled(engine::Vector2 position);

  float wrapMarginX = 0;  ///< Half the row's length.
  float wrapMarginY = 0;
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
