#pragma once
// Keeps every item of a scroll list but switches off those outside the view: items of a vertical list (or of
// one that scrolls both ways) leave the view by going inactive, those of a horizontal one by fading to nothing.
// The content's layout is switched off at the first scroll, so that culled items leave no gaps.
#include "ui_controls/lists/scroll_content_items.h"

namespace ui_controls {

class ScrollViewportCuller final : public ScrollContentItems {
 public:
  static constexpr const char* kNoScrollRectError = "a viewport culler needs a ScrollRect with a content on its object";
  static constexpr const char* kItemsFoundLog = "items under the viewport culler: ";

  static void Describe(engine::TypeInfo<ScrollViewportCuller>& type);

  void Initialise() override;
  /// Stops listening to the scrolling and forgets the items, leaving each as it is.
  void StopCulling();
  void OnScrolled(engine::Vector2 position);

  float cullMarginX = 0;  ///< Half the view's width and an item's.
  float cullMarginY = 0;

 private:
  void ReleaseLayouts();
};

}  // namespace ui_controls
