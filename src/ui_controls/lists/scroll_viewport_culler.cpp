/*
 * Tests the items of a scroll list, at each scroll event, against margins around the view's centre
 * and shows or hides them. Initialise registers OnScrolled and gathers the items; the first scroll
 * then measures the margins and releases the layout components through ReleaseLayouts. StopCulling
 * takes the listener off again and empties the item list that OnScrolled walks.
 */
#include "ui_controls/lists/scroll_viewport_culler.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"

namespace ui_controls {

namespace ui = engine::ui;

namespace {
/// A horizontal list fades items out this many margins to the left of the centre.
constexpr float kLeftFadeMargins = 1.5f;
}  // namespace

void ScrollViewportCuller::Describe(engine::TypeInfo<ScrollViewportCuller>& type) {
  type.Field("initialiseManually", &ScrollViewportCuller::initialiseManually)
      .Method("Initialise", &ScrollViewportCuller::Initialise)
      .Method("StopCulling", &ScrollViewportCuller::StopCulling);
}

void ScrollViewportCuller::Initialise() {
  ui::RectTransform* content = ListenToScrollRect(kNoScrollRectError, {this, &ScrollViewportCuller::OnScrolled});
  if (!content) return;
  TakeAxes();
  TakeItemsAndLayouts(*content);
  engine::Debug::Log(kItemsFoundLog + std::to_string(items.Count()), DebugPath());
}

void ScrollViewportCuller::StopCulling() {
  if (ui::ScrollRect* scroll = scrollRect.Get())
    scroll->onValueChanged.RemoveListener({this, &ScrollViewportCuller::OnScrolled});
  items.clear();
}

void ScrollViewportCuller::ReleaseLayouts() {
  const engine::Rect view = scrollRect->GetComponent<ui::RectTransform>()->rect();
  // An item's size widens the margin, so that it goes only once wholly out of view.
  const ui::RectTransform* first = items.empty() ? nullptr : items[0].Get();
  const engine::Vector2 itemSize = first ? first->sizeDelta() : engine::Vector2::zero();
  // With a view 400 high and items 100 high the margin is 300: a centred item there spans 250 to
  // 350, past the edge at 200.
  if (isVertical) cullMarginY = view.height * 0.5f + itemSize.y;
  if (isHorizontal) cullMarginX = view.width * 0.5f + itemSize.x;
  ReleaseLayoutComponents();
}

void ScrollViewportCuller::OnScrolled(engine::Vector2) {
  ui::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  // Has to precede the loop, which compares against margins that start at zero.
  if (!layoutsReleased) ReleaseLayouts();
  const engine::Transform& view = scroll->transform();
  for (const auto& ref : items) {
    ui::RectTransform* item = ref.Get();
    if (!item) continue;
    // Converted to the view's local space, so that positions and margins share the same units.
    const engine::Vector3 p = view.InverseTransformPoint(item->position());
    const bool insideY = -cullMarginY <= p.y && p.y <= cullMarginY;
    const bool insideX = -cullMarginX <= p.x && p.x <= cullMarginX;
    engine::GameObject& object = item->gameObject();
    if (isVertical && isHorizontal) {
      object.SetActive(insideY && insideX);
    } else if (isVertical) {
      object.SetActive(insideY);
    } else if (isHorizontal) {
      auto* group = object.GetComponent<ui::CanvasGroup>();
      if (!group) group = &object.AddComponent<ui::CanvasGroup>();
      // The left limit is wider: with a margin of 300, an item fades out below -450 or above 300.
      const bool hidden = p.x < -kLeftFadeMargins * cullMarginX || p.x > cullMarginX;
      group->SetAlpha(hidden ? 0.0f : 1.0f);
    }
  }
}

}  // namespace ui_controls
