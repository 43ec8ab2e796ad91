/*
 * Runs each glide as a coroutine that writes the normalised position once a frame. The public
 * glide methods work out a target and a duration and meet in StartMove, which records both ends,
 * locks dragging if asked and replaces any running move. MoveRoutine then eases between the ends
 * and unlocks; StopMove has to do that unlocking itself when it cuts a move short.
 */
#include "ui_controls/scrolling/scroll_rect_tween_mover.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"

namespace ui_controls {

using engine::Vector2;

namespace {
/// Moves shorter than this many seconds are not made.
constexpr float kShortestMove = 0.05f;
// Sine rises from 0 to 1 over this angle, fast at first and flat at the end, which gives the
// ease-out.
constexpr float kQuarterTurn = 1.5707964f;
}  // namespace

// The casts pick the overloads that take a position only.
void ScrollRectTweenMover::Describe(engine::TypeInfo<ScrollRectTweenMover>& type) {
  using M = ScrollRectTweenMover;
  type.Field("speed", &M::speed)
      .Field("lockDragWhileMoving", &M::lockDragWhileMoving)
      .Method("GlideHorizontal", static_cast<void (M::*)(float)>(&M::GlideHorizontal))
      .Method("GlideVertical", static_cast<void (M::*)(float)>(&M::GlideVertical))
      .Method("StopMove", &M::StopMove)
      .Method("LockDrag", &M::LockDrag)
      .Method("UnlockDrag", &M::UnlockDrag);
}

// The axis flags are saved here once, not at each lock, so locking again during a move cannot save
// the locked state. UnlockDrag therefore restores the axes as they were at this point.
void ScrollRectTweenMover::Awake() {
  scrollRect = GetComponent<engine::ui::ScrollRect>();
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) {
    savedHorizontal = scroll->horizontal;
    savedVertical = scroll->vertical;
  }
}

void ScrollRectTweenMover::ScrollTo(Vector2 position) { StartMove(position, GetDuration(position)); }

void ScrollRectTweenMover::GlideHorizontal(float x) {
  const Vector2 target(x, scrollRect->verticalNormalizedPosition());
  StartMove(target, GetDuration(target));
}

void ScrollRectTweenMover::GlideHorizontal(float x, float duration) {
  StartMove({x, scrollRect->verticalNormalizedPosition()}, duration);
}

void ScrollRectTweenMover::GlideVertical(float y) {
  const Vector2 target(scrollRect->horizontalNormalizedPosition(), y);
  StartMove(target, GetDuration(target));
}

void ScrollRectTweenMover::GlideVertical(float y, float duration) {
  StartMove({scrollRect->horizontalNormalizedPosition(), y}, duration);
}

void ScrollRectTweenMover::StartMove(Vector2 target, float duration) {
  engine::ui::ScrollRect& scroll = *scrollRect;
  moveStart = scroll.normalizedPosition();
  moveTarget = target;
  if (lockDragWhileMoving) LockDrag();
  // Two routines at once would both write the position, each towards its own end.
  StopAllCoroutines();
  StartCoroutine(MoveRoutine(duration));
}

// Normalised positions are scaled by the content's size to get a distance: from top to bottom of
// content 4000 high at speed 5000 takes 0.8 s.
float ScrollRectTweenMover::GetDuration(Vector2 target) const {
  const engine::ui::ScrollRect& scroll = *scrollRect;
  const engine::ui::RectTransform* content = scroll.content();
  if (!content || !(speed > 0)) return 0;  // no content or no speed: nothing to glide
  const engine::Rect size = content->rect();
  const Vector2 from = Vector2::Scale(scroll.normalizedPosition(), {size.width, size.height});
  const Vector2 to = Vector2::Scale(target, {size.width, size.height});
  const float duration = Vector2::Distance(from, to) / speed;
  // An infinite duration would keep MoveRoutine looping for ever without progress.
  return engine::Mathf::IsFinite(duration) ? duration : 0;
}

// The list stays where the glide had brought it.
void ScrollRectTweenMover::StopMove() {
  StopAllCoroutines();
  if (lockDragWhileMoving) UnlockDrag();
}

void ScrollRectTweenMover::LockDrag() {
  scrollRect->horizontal = false;
  scrollRect->vertical = false;
}

void ScrollRectTweenMover::UnlockDrag() {
  scrollRect->horizontal = savedHorizontal;
  scrollRect->vertical = savedVertical;
}

void ScrollRectTweenMover::OnBeginDrag(engine::ui::PointerEventData&) {
  if (!lockDragWhileMoving) StopMove();
}

engine::Coroutine ScrollRectTweenMover::MoveRoutine(float duration) {
  // Written as a negation so that a NaN duration ends here too. StartMove may already have locked
  // dragging, so it is undone before leaving.
  if (!(duration >= kShortestMove)) {
    if (lockDragWhileMoving) UnlockDrag();
    co_return;
  }
  const Vector2 delta = moveTarget - moveStart;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    // Half the time covers sin(45 degrees), about 71% of the way.
    scrollRect->SetNormalizedPosition(moveStart + delta * engine::Mathf::Sin(elapsed / duration * kQuarterTurn));
    co_await engine::NextFrame();
  }
  // The last step usually overshoots the duration, where the sine is just short of 1 again, so the
  // exact target is set at the end.
  scrollRect->SetNormalizedPosition(moveTarget);
  if (lockDragWhileMoving) UnlockDrag();
}

}  // namespace ui_controls
