/*
 * Listens to the source's value changes and writes each reported position, clamped if asked, to
 * the scroll rect on its own object.
 */
#include "ui_controls/scrolling/scroll_rect_follower.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"

namespace ui_controls {

void ScrollRectFollower::Describe(engine::TypeInfo<ScrollRectFollower>& type) {
  type.Field("clampToUnit", &ScrollRectFollower::clampToUnit).Field("source", &ScrollRectFollower::source);
}

void ScrollRectFollower::Awake() {
  // Found before subscribing, because OnSourceMoved uses it without a check. With no source,
  // nothing is subscribed.
  target = GetComponent<engine::ui::ScrollRect>();
  if (engine::ui::ScrollRect* followed = source.Get())
    followed->onValueChanged.AddListener({this, &ScrollRectFollower::OnSourceMoved});
}

void ScrollRectFollower::OnSourceMoved(engine::Vector2 position) {
  using engine::Mathf::Clamp01;
  // With clamping on, a reported 1.08 is written as 1.
  target->SetNormalizedPosition(clampToUnit ? engine::Vector2(Clamp01(position.x), Clamp01(position.y)) : position);
}

}  // namespace ui_controls
