/*
 * Supplies the vertical axis to PageSnapBase: page 0 sits at the bottom and each further page one
 * pageDistance higher.
 */
#include "ui_controls/pages/vertical_page_snap.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace ui_controls {

namespace {
/// Drags shorter than this are not swipes.
constexpr float kMinimumSwipe = 1;
}  // namespace

void VerticalPageSnap::SetupAxis() {
  isVertical = true;
  pageAnchor = {0.5f, 0};
}

float VerticalPageSnap::PanelLength() const {
  const auto* own = GetComponent<engine::ui::RectTransform>();
  return own ? own->rect().height : panelRect.height;
}

engine::Vector2 VerticalPageSnap::PagePosition(int index) const {
  return {0, pageDistance * static_cast<float>(index)};
}

float VerticalPageSnap::GlideDeltaTime() const { return engine::Time::deltaTime(); }

// The lower bound is included, the upper is not: a panel 800 high with a swipeDistance of 100
// accepts 1 up to just under 900.
bool VerticalPageSnap::IsSwipe(float distance) const {
  return kMinimumSwipe <= distance && distance < panelRect.height + static_cast<float>(swipeDistance);
}

}  // namespace ui_controls
