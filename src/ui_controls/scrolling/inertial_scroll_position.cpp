/*
 * Drag handlers turn pointer movement into a position and Update moves that position when nobody
 * is dragging. OnBeginDrag records the pointer and the position, and OnDrag computes each new
 * position from those two records, not from the previous event. While the drag lasts, Update
 * measures velocity from the change between frames; after release it spends that velocity on
 * coasting, on the elastic return or on a snap. ScrollToItem replaces all of this with a timed
 * ease until its target is reached. Movement goes through SetPosition, which tells the listeners.
 */
#include "ui_controls/scrolling/inertial_scroll_position.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"

namespace ui_controls {

namespace ui = engine::ui;
namespace Mathf = engine::Mathf;

namespace {
/// Speeds under this, in items a second, are stopped.
constexpr float kStopSpeed = 0.001f;
/// How fast the tracked velocity follows the drag, a second.
constexpr float kVelocityFollowRate = 10;
/// A rubber band stretches this share of the pull, before it stiffens.
constexpr float kRubberBandStretch = 0.55f;
/// Items from the end within which an elastic return has arrived. The spring alone never gets there in floats:
/// it stalls a hair short, and the position would never settle.
constexpr float kArrivedDistance = 1e-6f;
}  // namespace

// The item count, ScrollToItem and the running state, such as velocity, are not registered here.
void InertialScrollPosition::Describe(engine::TypeInfo<InertialScrollPosition>& type) {
  using S = InertialScrollPosition;
  type.Field("viewport", &S::viewport)
      .Field("direction", &S::direction)
      .Field("movementType", &S::movementType)
      .Field("elasticity", &S::elasticity)
      .Field("scrollSensitivity", &S::scrollSensitivity)
      .Field("inertia", &S::inertia)
      .Field("decelerationRate", &S::decelerationRate)
      .Field("snapWhenSlow", &S::snapWhenSlow)
      .Field("snapBelowSpeed", &S::snapBelowSpeed)
      .Field("snapTime", &S::snapTime)
      .Field("OnPositionChanged", &S::OnPositionChanged)
      .Field("OnItemSelected", &S::OnItemSelected)
      .Method("SetItemCount", &S::SetItemCount)
      .Method("SetPosition", &S::SetPosition);
}

// ---- helpers ----

float InertialScrollPosition::RangeCorrection(float position) const {
  // The result is signed, to be added to the position: with 5 items, 4.6 gives -0.6 and -0.3 gives
  // 0.3.
  if (movementType == MovementType::Unrestricted) return 0;
  // With no items the range is the single position 0.
  const float last = static_cast<float>(Mathf::Max(itemCount - 1, 0));
  if (position < 0) return -position;
  if (position > last) return last - position;
  return 0;
}

// The result keeps the sign of the pull and approaches `size` without reaching it. With size 1, a
// pull of 1 shows as 1 - 1/1.55, about 0.35.
float InertialScrollPosition::RubberBand(float overStretch, float size) {
  return (1 - 1 / (Mathf::Abs(overStretch) * kRubberBandStretch / size + 1)) * size * Mathf::Sign(overStretch);
}

// With length 5, 7 becomes 2 and -1 becomes 4. A value between 4 and 5 is kept, as it lies in the
// gap between the last item and the first.
float InertialScrollPosition::WrapPosition(float position, float length) {
  if (!(length >= 1)) return 0;  // nothing to wrap round
  // fmod keeps the sign of its first argument, so negative positions are shifted by one and
  // counted back from the last item: -0.5 gives 4 + 0.5 = 4.5.
  if (position < 0) return (length - 1) + std::fmod(position + 1, length);
  if (position > length - 1) return std::fmod(position, length);
  return position;
}

// The result is deliberately not wrapped, so that the ease runs straight across the seam. With 10
// items, at position 9 and asked for item 1, d is -8; that is more than half the circle, so the
// answer is 9 + 2 = 11.
float InertialScrollPosition::NearestEquivalentPosition(int index) const {
  const float n = static_cast<float>(itemCount);
  const float wanted = WrapPosition(static_cast<float>(index), n);
  const float now = WrapPosition(currentPosition, n);
  const float d = wanted - now;
  if (Mathf::Abs(d) > n * 0.5f) return currentPosition + Mathf::Sign(-d) * (n - Mathf::Abs(d));
  return currentPosition + d;
}

// Doubling t splits the curve at the middle: from 0 to 1, t = 0.25 gives 0.0625 and t = 0.75 gives
// 0.9375.
float InertialScrollPosition::CubicInOut(float start, float end, float t) {
  t *= 2;
  const float half = (end - start) * 0.5f;
  if (t < 1) return half * t * t * t + start;
  t -= 2;
  return half * (t * t * t + 2) + start;
}

float InertialScrollPosition::ViewportSize() const {
  const ui::RectTransform* view = viewport.Get();
  if (!view) return 0;
  return direction == ScrollDirection::Horizontal ? view->rect().width : view->rect().height;
}

// `local` is meaningful only when this returns true; callers must check.
bool InertialScrollPosition::ToViewport(const ui::PointerEventData& eventData, engine::Vector2& local) const {
  const ui::RectTransform* view = viewport.Get();
  if (!view) return false;
  return ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                      eventData.pressEventCamera(), local);
}

// ---- operations ----

void InertialScrollPosition::ScrollToItem(int index, float duration) {
  if (itemCount < 1) return;
  // Left-over coasting speed would otherwise carry the list on once the ease has ended.
  velocity = 0;
  isAutoScrolling = true;
  autoScrollDuration = duration;
  // Must be the same clock that Update reads for the elapsed time.
  autoScrollStartTime = engine::Time::unscaledTime();
  startPosition = currentPosition;
  autoScrollTarget =
      movementType == MovementType::Unrestricted ? NearestEquivalentPosition(index) : static_cast<float>(index);
}

// Applies no range limit and leaves velocity alone; callers correct the position first. It is
// stored before the event, so a listener that calls position() gets the new value.
void InertialScrollPosition::SetPosition(float position) {
  currentPosition = position;
  OnPositionChanged.Invoke(position);
}

// ---- engine messages ----

void InertialScrollPosition::OnBeginDrag(ui::PointerEventData& eventData) {
  if (eventData.button != ui::PointerEventData::InputButton::Left) return;
  engine::Vector2 local;
  pointerStart = ToViewport(eventData, local) ? local : engine::Vector2::zero();
  startPosition = currentPosition;
  isDragging = true;
}

void InertialScrollPosition::OnDrag(ui::PointerEventData& eventData) {
  if (eventData.button != ui::PointerEventData::InputButton::Left || !isDragging) return;
  engine::Vector2 local;
  if (!ToViewport(eventData, local)) return;
  const float size = ViewportSize();
  if (!(size > 0)) return;  // a viewport of no size measures no drag
  const engine::Vector2 delta = local - pointerStart;
  // Dragging left or up raises the position, bringing later items in.
  const float along = direction == ScrollDirection::Horizontal ? -delta.x : delta.y;
  // With sensitivity 1 and a viewport 400 high, dragging up 100 from position 2 gives 2.25.
  float p = startPosition + scrollSensitivity * along / size;
  if (movementType != MovementType::Unrestricted) {
    // The position is first put back on the end, then an elastic list adds the softened overshoot.
    // With 5 items and sensitivity 1, a raw 5 gives o = -1, so p becomes 4 and then about 4.35; a
    // clamped list stays at 4.
    const float o = RangeCorrection(p);
    p += o;
    if (movementType == MovementType::Elastic && o != 0) p -= RubberBand(o, scrollSensitivity);
  }
  SetPosition(p);
}

void InertialScrollPosition::OnEndDrag(ui::PointerEventData& eventData) {
  if (eventData.button != ui::PointerEventData::InputButton::Left) return;
  // Velocity is kept, as the next Update coasts on it.
  isDragging = false;
}

void InertialScrollPosition::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  float p = currentPosition;
  const float o = RangeCorrection(p);
  if (isAutoScrolling) {
    const float elapsed = engine::Time::unscaledTime() - autoScrollStartTime;
    // The lower bound on the duration avoids dividing by zero; a duration of 0 completes as soon
    // as any time has passed.
    const float alpha = Mathf::Clamp01(elapsed / Mathf::Max(autoScrollDuration, Mathf::Epsilon));
    SetPosition(Mathf::Lerp(startPosition, autoScrollTarget, CubicInOut(0, 1, alpha)));
    if (Mathf::Approximately(alpha, 1)) {
      // Cleared before the event, so that a listener may start another scroll from it without
      // having that one cancelled here.
      isAutoScrolling = false;
      // A circular target can lie outside the list, so it is wrapped before it is reported: 11 of
      // 10 items is item 1.
      OnItemSelected.Invoke(Mathf::RoundToInt(WrapPosition(autoScrollTarget, static_cast<float>(itemCount))));
    }
  } else if (!isDragging && (o != 0 || velocity != 0)) {
    if (o != 0 && movementType == MovementType::Elastic) {
      // SmoothDamp also updates velocity, which lets the test below apply the new position.
      p = Mathf::SmoothDamp(p, p + o, velocity, elasticity, Mathf::Infinity, dt);
      if (const float left = RangeCorrection(p); Mathf::Abs(left) < kArrivedDistance) p += left;
    } else if (inertia) {
      // Raising the rate to the power of dt makes the slowdown independent of frame rate: at 0.03,
      // half a second leaves about 17% of the speed however many frames it took.
      velocity *= Mathf::Pow(decelerationRate, dt);
      if (Mathf::Abs(velocity) < kStopSpeed) velocity = 0;
      p += velocity * dt;
      // When the snap starts, ScrollToItem zeroes velocity, so this frame's p is dropped below and
      // the ease begins from currentPosition.
      if (snapWhenSlow && Mathf::Abs(velocity) < snapBelowSpeed)
        ScrollToItem(Mathf::RoundToInt(currentPosition), snapTime);
    } else {
      velocity = 0;
    }
    if (velocity != 0) {
      if (movementType == MovementType::Clamped) p += RangeCorrection(p);
      SetPosition(p);
    }
  }
  // Follow the drag's speed, for the coasting after it; a frame of no time tells nothing.
  if (isDragging && inertia && !isAutoScrolling && dt > 0)
    velocity = Mathf::Lerp(velocity, (currentPosition - previousPosition) / dt, dt * kVelocityFollowRate);
  // Updated on every frame, dragging or not, so that the first velocity sample of a drag covers
  // one frame's movement only.
  previousPosition = currentPosition;
}

}  // namespace ui_controls
