/*
 * Turns the event system's current selection into a rect each frame and pushes the scroll rect's
 * normalized positions in proportion to that rect's distance from the target. Awake takes the
 * scroll rect and viewport from the same object, and Update does nothing until both of these and
 * the content are set. isScrolling carries the state between frames: a changed selection raises
 * it, and closeness on both axes clears it.
 */
#include "ui_controls/scrolling/selection_auto_scroller_xy.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/events/event_system.h"

namespace ui_controls {

namespace ui = engine::ui;

namespace {
/// Units from the origin within which an axis counts as centred.
constexpr float kCloseEnough = 2;
}  // namespace

void SelectionAutoScrollerXY::Describe(engine::TypeInfo<SelectionAutoScrollerXY>& type) {
  type.Field("nudgeSpeed", &SelectionAutoScrollerXY::nudgeSpeed).Field("content", &SelectionAutoScrollerXY::content);
}

void SelectionAutoScrollerXY::Awake() {
  scrollRect = GetComponent<ui::ScrollRect>();
  viewportRect = GetComponent<ui::RectTransform>();
}

void SelectionAutoScrollerXY::Update() {
  if (!scrollRect || !content || !viewportRect) return;
  ui::EventSystem* events = ui::EventSystem::current();
  engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  ui::RectTransform* item = selected ? selected->GetComponent<ui::RectTransform>() : nullptr;
  // lastSelectedRect is stored only at the end of a pass that got as far as nudging. A differing
  // selection outside the content therefore leaves it alone but keeps isScrolling raised.
  if (item != lastSelectedRect.Get()) isScrolling = true;
  if (!item || !isScrolling || item->parent() != content.Get()) return;
  ui::ScrollRect& scroll = *scrollRect;
  const float step = nudgeSpeed * engine::Time::deltaTime();
  const engine::Vector2 size = content->sizeDelta();
  bool closeY = false;
  bool closeX = false;
  // A content of no size along an axis gives no distance to scale the nudge by; that axis is left alone.
  if (scroll.vertical) {
    // The sum is zero once the content's offset cancels the item's. With the content at 120, the
    // item at -150, a height of 600 and a step of 0.2, dy is -30 and the position changes by 0.2 *
    // -30 / 600 = -0.01.
    const float dy = item->anchoredPosition().y + content->anchoredPosition().y;
    if (size.y != 0) scroll.SetVerticalNormalizedPosition(scroll.verticalNormalizedPosition() + step * dy / size.y);
    closeY = engine::Mathf::Abs(dy) < kCloseEnough;
  }
  if (scroll.horizontal) {
    const float dx = item->anchoredPosition().x + content->anchoredPosition().x;
    if (size.x != 0) scroll.SetHorizontalNormalizedPosition(scroll.horizontalNormalizedPosition() + step * dx / size.x);
    closeX = engine::Mathf::Abs(dx) < kCloseEnough;
  }
  if (closeY && closeX) isScrolling = false;
  lastSelectedRect = item;
}

}  // namespace ui_controls
