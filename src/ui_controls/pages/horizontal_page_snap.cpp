/*
 * Supplies the pager's horizontal axis: page anchor, page positions, glide clock and swipe range.
 */
#include "ui_controls/pages/horizontal_page_snap.h"

#include <cmath>

#include "engine/core/time.h"

namespace ui_controls {

void HorizontalPageSnap::SetupAxis() {
  isVertical = false;
  pageAnchor = {0, 0.5f};
}

engine::Vector2 HorizontalPageSnap::PagePosition(int index) const {
  // Truncated to whole units: a distance of 300.5 puts page 3 at 901, not 901.5.
  return {std::trunc(pageDistance * static_cast<float>(index)), 0};
}

float HorizontalPageSnap::GlideDeltaTime() const { return engine::Time::unscaledDeltaTime(); }

bool HorizontalPageSnap::IsSwipe(float distance) const {
  return static_cast<float>(swipeDistance) <= distance && distance < panelRect.width;
}

}  // namespace ui_controls
