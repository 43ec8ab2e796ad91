/*
 * Brings presses, drags, arrow keys and calls from code down to one value, and lays out the fill
 * and the handle to show it. Changes made here end in Set, which clamps, stores, redraws and then
 * raises the event. UpdateVisuals turns the value into a 0..1 fraction and writes it into the
 * anchors of the two rects, relative to their parents. UpdateDrag measures the pointer against one
 * of those same parents, so a slider with neither cannot be dragged.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

// The fields are bound directly and not through the setters, so a value written this way is
// neither clamped nor drawn until a later step such as OnEnable does it.
void Slider::Describe(TypeInfo<Slider>& type) {
  type.Base<Selectable>()
      .Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_)
      .Field("direction", &Slider::direction_)
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue)
      .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
      .Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}
void Slider::SetDirection(Direction direction) {
  if (direction == direction_) return;
  // The value stays as it is. UpdateVisuals starts both rects from full anchors, so the axis being
  // left goes back to 0..1.
  direction_ = direction;
  UpdateVisuals();
}
void Slider::SetMinValue(float value) {
  if (value == minValue_) return;
  minValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  // The bound is stored first because ClampValue reads it, and a value that has to move raises the
  // event. A value that still fits makes Set return early although its fraction has changed (1 is
  // the end of 0..1 but the middle of 0..2), so the redraw below is needed.
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool value) {
  if (value == wholeNumbers_) return;
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::normalizedValue() const {
  // An empty range has no meaningful fraction, so it counts as the start.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

float Slider::ClampValue(float v) const {
  // NaN and both infinities, the positive one too, become the minimum. A stored NaN would never
  // equal itself, and Set would then see a change on every call.
  if (!Mathf::IsFinite(v)) v = minValue_;
  v = Mathf::Clamp(v, minValue_, maxValue_);
  return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::Set(float input, bool sendCallback) {
  const float next = ClampValue(input);
  if (next == value_) return;
  // Stored and drawn before the event, so a handler that reads the slider finds the new state.
  value_ = next;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(next);
}

// Null when there is no fill, when the fill is the slider's own rect, or when its parent is not a
// RectTransform; callers then leave the fill alone.
RectTransform* Slider::fillContainer() const {
  RectTransform* fill = fillRect_.Get();
  if (!fill || fill == rectTransformOrNull()) return nullptr;
  return dynamic_cast<RectTransform*>(fill->parent());
}

RectTransform* Slider::handleContainer() const {
  RectTransform* handle = handleRect_.Get();
  if (!handle || handle == rectTransformOrNull()) return nullptr;
  return dynamic_cast<RectTransform*>(handle->parent());
}

void Slider::UpdateVisuals() {
  // Claims are dropped and taken again on each pass, so a rect that has been replaced does not
  // stay marked as driven.
  tracker_.Clear();
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect_.Get(); fill && fillContainer()) {
    tracker_.Add(this, fill, DrivenTransformProperties::Anchors);
    Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
    auto* image = fill->gameObject().GetComponent<Image>();
    // A filled image keeps full anchors and shows the fraction by its fill amount; the slider's
    // direction plays no part here.
    if (image && image->type() == Image::Type::Filled) {
      image->SetFillAmount(n);
    } else if (reverseValue()) {
      // With a fraction of 0.25 the reversed fill spans 0.75..1, and the forward one below spans
      // 0..0.25.
      anchorMin[a] = 1 - n;
    } else {
      anchorMax[a] = n;
    }
    fill->SetLayout(anchorMin, anchorMax, fill->anchoredPosition(), fill->sizeDelta(), fill->pivot());
  }
  if (RectTransform* handle = handleRect_.Get(); handle && handleContainer()) {
    tracker_.Add(this, handle, DrivenTransformProperties::Anchors);
    Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
    // Both anchors meet in one point on the slider's axis, while the other axis stays stretched
    // over 0..1.
    anchorMin[a] = anchorMax[a] = reverseValue() ? 1 - n : n;
    handle->SetLayout(anchorMin, anchorMax, handle->anchoredPosition(), handle->sizeDelta(), handle->pivot());
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a loaded value into range without telling listeners. Set skips the drawing when nothing
  // changed, so UpdateVisuals follows in any case.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::OnDisable() {
  tracker_.Clear();
  Selectable::OnDisable();
}

void Slider::OnRectTransformDimensionsChange() {
  if (IsActive()) UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e, const Camera* camera) {
  RectTransform* area = handleContainer();
  if (!area) area = fillContainer();
  if (!area) return;
  const int a = axis();
  const float length = area->rect().size()[a];
  // Written this way round so that a NaN length is refused along with zero and negative ones.
  if (!(length > 0)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, camera, local)) return;
  // Moves the origin from the area's pivot to its low corner, where the fraction starts.
  local -= area->rect().position();
  const float t = Mathf::Clamp01((local - offset_)[a] / length);
  SetNormalizedValue(reverseValue() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  // Cleared on each press, or the grip from an earlier drag would shift a press on the bare area.
  offset_ = Vector2::zero();
  RectTransform* handle = handleRect_.Get();
  if (handle && handleContainer() &&
      RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.enterEventCamera())) {
    // Pressing the handle itself keeps the value; a drag moves it from where it was taken.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, e.pressEventCamera(), local))
      offset_ = local;
  } else {
    UpdateDrag(e, e.pressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!MayDrag(e)) return;
  UpdateDrag(e, e.pressEventCamera());
}

// The drag starts with the first movement, so small adjustments are not swallowed by the
// threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnMove(AxisEventData& e) {
  if (!IsActive() || !IsInteractable()) {
    Selectable::OnMove(e);
    return;
  }
  const int a = axis();
  // A range of 0..10 gives a step of 1. Reversing swaps the signs below, so Left on a
  // right-to-left slider goes from 4 to 5. Set clamps the result, so a step past the end changes
  // nothing and raises no event.
  const float step = stepSize();
  switch (e.moveDir) {
    case MoveDirection::Left:
      if (a == 0 && !Selectable::FindSelectableOnLeft())
        Set(reverseValue() ? value() + step : value() - step, true);
      else
        Selectable::OnMove(e);
      break;
    case MoveDirection::Right:
      if (a == 0 && !Selectable::FindSelectableOnRight())
        Set(reverseValue() ? value() - step : value() + step, true);
      else
        Selectable::OnMove(e);
      break;
    case MoveDirection::Up:
      if (a == 1 && !Selectable::FindSelectableOnUp())
        Set(reverseValue() ? value() - step : value() + step, true);
      else
        Selectable::OnMove(e);
      break;
    case MoveDirection::Down:
      if (a == 1 && !Selectable::FindSelectableOnDown())
        Set(reverseValue() ? value() + step : value() - step, true);
      else
        Selectable::OnMove(e);
      break;
    case MoveDirection::None:
      break;
  }
}

// Along its own axis an automatic slider keeps the keys for its value.
Selectable* Slider::FindSelectableOnLeft() {
  if (navigation_.mode == Navigation::Mode::Automatic && axis() == 0) return nullptr;
  return Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() {
  if (navigation_.mode == Navigation::Mode::Automatic && axis() == 0) return nullptr;
  return Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() {
  if (navigation_.mode == Navigation::Mode::Automatic && axis() == 1) return nullptr;
  return Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() {
  if (navigation_.mode == Navigation::Mode::Automatic && axis() == 1) return nullptr;
  return Selectable::FindSelectableOnDown();
}

}  // namespace engine::ui
