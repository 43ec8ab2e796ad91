/*
 * Keeps a position in value_ and shows it by rewriting the handle's anchors inside its parent, the
 * track. Drags, held presses and move events change the value through Set, which clamps it,
 * compares what value() reads before and after, and redraws and notifies on a difference. A press
 * starts a coroutine that pages until release or until a drag begins; pointerDownAndNotDragging_
 * is the flag they share.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

void Scrollbar::Describe(TypeInfo<Scrollbar>& type) {
  type.Base<Selectable>()
      .Field("handleRect", &Scrollbar::handleRect_)
      .Field("direction", &Scrollbar::direction_)
      .Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size_)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps_)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Method("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}
void Scrollbar::SetDirection(Direction direction) {
  if (direction == direction_) return;
  direction_ = direction;
  UpdateVisuals();
}
void Scrollbar::SetSize(float size) {
  // A NaN or infinite size becomes 1, so the handle fills the track.
  size = Mathf::IsFinite(size) ? Mathf::Clamp01(size) : 1.0f;
  if (size == size_) return;
  size_ = size;
  UpdateVisuals();
}
void Scrollbar::SetNumberOfSteps(int steps) {
  steps = Mathf::Clamp(steps, 0, 11);
  if (steps == numberOfSteps_) return;
  numberOfSteps_ = steps;
  Set(value_, true);
  UpdateVisuals();
}

// Rounds on reading only; value_ keeps the unrounded position. With 5 steps, 0.3 gives 0.3 * 4 =
// 1.2, rounded to 1, so 0.25 is returned.
float Scrollbar::value() const {
  float v = value_;
  if (numberOfSteps_ > 1) {
    const float steps = static_cast<float>(numberOfSteps_ - 1);
    v = Mathf::Round(v * steps) / steps;
  }
  return v;
}

void Scrollbar::Set(float input, bool sendCallback) {
  if (!Mathf::IsFinite(input)) return;
  const float before = value();
  value_ = Mathf::Clamp01(input);
  // Compares stepped values: with 5 steps, going from 0.26 to 0.30 reads 0.25 both times, so
  // value_ changes without a redraw or an event.
  if (before == value()) return;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(value());
}

RectTransform* Scrollbar::container() const {
  RectTransform* handle = handleRect_.Get();
  return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
  // Cleared before the early return, so a handle that was replaced or removed does not stay
  // tracked.
  tracker_.Clear();
  RectTransform* handle = handleRect_.Get();
  if (!handle || !container()) return;
  tracker_.Add(this, handle, DrivenTransformProperties::Anchors);
  Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
  // Only the room the handle leaves free is travelled. Size 0.2 and value 0.25 give movement 0.2
  // and anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  const float movement = Mathf::Clamp01(value()) * (1 - size_);
  const int a = axis();
  if (reverseValue()) {
    anchorMin[a] = 1 - movement - size_;
    anchorMax[a] = 1 - movement;
  } else {
    anchorMin[a] = movement;
    anchorMax[a] = movement + size_;
  }
  handle->SetLayout(anchorMin, anchorMax, handle->anchoredPosition(), handle->sizeDelta(), handle->pivot());
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  // Clamps a stored value without raising the event. Set returns early when nothing changes, hence
  // the separate redraw.
  Set(value_, false);
  UpdateVisuals();
}

void Scrollbar::OnDisable() {
  tracker_.Clear();
  Selectable::OnDisable();
}

void Scrollbar::OnRectTransformDimensionsChange() {
  if (IsActive()) UpdateVisuals();
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  // Cleared before the checks, so paging ends even when the drag itself is refused.
  pointerDownAndNotDragging_ = false;
  if (!MayDrag(e) || !container()) return;
  // Stays zero when the drag starts off the handle, whose centre then jumps to the pointer;
  // otherwise the grabbed spot stays under it.
  offset_ = Vector2::zero();
  RectTransform& handle = *handleRect_;
  if (RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.enterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(), local))
      offset_ = local - handle.rect().center();
  }
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!MayDrag(e) || !container()) return;
  UpdateDrag(e);
}

// Needs a non-null container(), which implies a handle; the callers check it.
void Scrollbar::UpdateDrag(const PointerEventData& e) {
  RectTransform* track = container();
  RectTransform* handle = handleRect_.Get();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position, e.pressEventCamera(), local))
    return;
  const Vector2 centre = local - offset_ - track->rect().position();
  // Taking sizeDelta off leaves the part of the handle spanned by its anchors, which is the part
  // the value moves.
  const Vector2 corner = centre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
  const int a = axis();
  // On a track 200 long with size 0.2, 160 remain; a corner at 40 gives 0.25, or 0.75 reversed.
  const float remaining = track->rect().size()[a] * (1 - size_);
  if (!(remaining > 0)) {
    Set(0, true);
    return;
  }
  const float t = Mathf::Clamp01(corner[a] / remaining);
  Set(reverseValue() ? 1 - t : t, true);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  // Set before the coroutine starts, because its loop ends once it reads false.
  pointerDownAndNotDragging_ = true;
  StartCoroutine(ClickRepeat(e.pointerPressRaycast.screenPosition, e.enterEventCamera()));
}

void Scrollbar::OnPointerUp(PointerEventData& e) {
  Selectable::OnPointerUp(e);
  pointerDownAndNotDragging_ = false;
}

// Moves at most one handle size a frame towards the point first pressed, and rests once the handle
// covers it.
Coroutine Scrollbar::ClickRepeat(Vector2 screenPosition, const Camera* camera) {
  while (pointerDownAndNotDragging_) {
    RectTransform* handle = handleRect_.Get();
    if (handle && !RectTransformUtility::RectangleContainsScreenPoint(*handle, screenPosition, camera)) {
      Vector2 local;
      if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, screenPosition, camera, local)) {
        const float along = axis() == 0 ? local.x : local.y;
        const float change = along < 0 ? -size_ : size_;
        // Adds to the raw value_, so pages smaller than a step still add up until value() reaches
        // the next step.
        Set(value_ + (reverseValue() ? -change : change), true);
      }
    }
    WaitForEndOfFrame frame;
    co_await frame;
  }
}

void Scrollbar::OnMove(AxisEventData& e) {
  if (!IsActive() || !IsInteractable()) {
    Selectable::OnMove(e);
    return;
  }
  const int a = axis();
  const float step = stepSize();
  // Left and Down pass false, Right and Up true; a reversed direction flips the sign, so the
  // handle moves the way that was pressed.
  auto nudge = [&](bool forward) { Set(value() + ((forward != reverseValue()) ? step : -step), true); };
  switch (e.moveDir) {
    case MoveDirection::Left:
      // A neighbour on that side takes the move as navigation; the value changes only when there
      // is none.
      if (a == 0 && !FindSelectableOnLeft())
        nudge(false);
      else
        Selectable::OnMove(e);
      break;
    case MoveDirection::Right:
      if (a == 0 && !FindSelectableOnRight())
        nudge(true);
      else
        Selectable::OnMove(e);
      break;
    case MoveDirection::Up:
      if (a == 1 && !FindSelectableOnUp())
        nudge(true);
      else
        Selectable::OnMove(e);
      break;
    case MoveDirection::Down:
      if (a == 1 && !FindSelectableOnDown())
        nudge(false);
      else
        Selectable::OnMove(e);
      break;
    case MoveDirection::None:
      break;
  }
}

}  // namespace engine::ui
