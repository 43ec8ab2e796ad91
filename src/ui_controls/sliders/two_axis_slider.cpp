/*
 * Keeps two values in one range and shows them as the anchor point of a handle inside its parent
 * rectangle. Pointer input becomes a fraction of that area, then a value, and passes through SetX
 * and SetY, which settle it, store it, move the handle and raise the event. Changes of range or
 * rounding send the stored values through the same setters. The area has to be found by
 * RefreshHandleCache before UpdateVisuals can place anything.
 */
#include "ui_controls/sliders/two_axis_slider.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_controls/sliders/half_even_rounding.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Mathf::Approximately;

void TwoAxisSlider::Describe(engine::TypeInfo<TwoAxisSlider>& type) {
  using S = TwoAxisSlider;
  // The casts pick the one-argument SetX and SetY, which notify; the bare names would be ambiguous
  // between the overloads.
  type.Base<ui::Selectable>()
      .Field("Handle", &S::handle_)
      .Field("Minimum", &S::minimum_)
      .Field("Maximum", &S::maximum_)
      .Field("IntegerValues", &S::integerValues_)
      .Field("X", &S::x_)
      .Field("Y", &S::y_)
      .Field("ValueChanged", &S::ValueChanged)
      .Method("SetX", static_cast<void (S::*)(float)>(&S::SetX))
      .Method("SetY", static_cast<void (S::*)(float)>(&S::SetY))
      .Method("SetNormalizedX", &S::SetNormalizedX)
      .Method("SetNormalizedY", &S::SetNormalizedY)
      .Method("SetMinimum", &S::SetMinimum)
      .Method("SetMaximum", &S::SetMaximum)
      .Method("SetIntegerValues", &S::SetIntegerValues);
}

void TwoAxisSlider::SetHandle(ui::RectTransform* handle) {
  engine::Ref<ui::RectTransform> next = handle;
  if (!SetClass(handle_, next)) return;
  // The area belongs to the handle, so it is looked up again before the new handle is placed.
  RefreshHandleCache();
  UpdateVisuals();
}

void TwoAxisSlider::SetMinimum(float value) {
  if (SetStruct(minimum_, value)) ReapplyValues();
}

void TwoAxisSlider::SetMaximum(float value) {
  if (SetStruct(maximum_, value)) ReapplyValues();
}

void TwoAxisSlider::SetIntegerValues(bool value) {
  if (SetStruct(integerValues_, value)) ReapplyValues();
}

void TwoAxisSlider::ReapplyValues() {
  // The stored values as they stand, unrounded: listeners hear of a value that the new range or rounding moved.
  SetX(x_, true);
  SetY(y_, true);
  // The setters return early for a value that did not change, yet the handle may still have to
  // move: x = 1 sits at 1 in the range 0..1 but at 0.5 in 0..2.
  UpdateVisuals();
}

float TwoAxisSlider::X() const { return integerValues_ ? RoundHalfToEven(x_) : x_; }
float TwoAxisSlider::Y() const { return integerValues_ ? RoundHalfToEven(y_) : y_; }

float TwoAxisSlider::Settle(float value) const {
  // Clamping comes before rounding: in whole-number mode with the range 0..10, 12.7 gives 10 and
  // 2.5 gives 2.
  const float v = engine::Mathf::Clamp(value, minimum_, maximum_);
  return integerValues_ ? RoundHalfToEven(v) : v;
}

void TwoAxisSlider::SetX(float value, bool notify) {
  if (std::isnan(value)) return;  // a NaN would reach the handle's anchors
  const float v = Settle(value);
  // Compared after settling, so input that ends at the stored value, such as a drag past the edge,
  // raises no event.
  if (x_ == v) return;
  x_ = v;
  UpdateVisuals();
  if (notify) ValueChanged.Invoke(v, Y());
}

void TwoAxisSlider::SetY(float value, bool notify) {
  if (std::isnan(value)) return;
  const float v = Settle(value);
  if (y_ == v) return;
  y_ = v;
  UpdateVisuals();
  if (notify) ValueChanged.Invoke(X(), v);
}

float TwoAxisSlider::Normalized(float value) const {
  if (Approximately(minimum_, maximum_)) return 0;
  const float n = engine::Mathf::InverseLerp(minimum_, maximum_, value);
  // A fraction that is not finite, as an infinite bound can produce, must not reach the anchors.
  return engine::Mathf::IsFinite(n) ? n : 0;
}

float TwoAxisSlider::NormalizedX() const { return Normalized(X()); }
float TwoAxisSlider::NormalizedY() const { return Normalized(Y()); }

// The fraction runs along the range: with -1..1, 0.75 gives 0.5.
void TwoAxisSlider::SetNormalizedX(float value) { SetX(engine::Mathf::Lerp(minimum_, maximum_, value), true); }
void TwoAxisSlider::SetNormalizedY(float value) { SetY(engine::Mathf::Lerp(minimum_, maximum_, value), true); }

float TwoAxisSlider::StepSize() const { return integerValues_ ? 1.0f : (maximum_ - minimum_) * 0.1f; }

void TwoAxisSlider::RefreshHandleCache() {
  ui::RectTransform* handle = handle_.Get();
  if (!handle) {
    handleArea_ = nullptr;
    return;
  }
  handleTransform_ = handle;
  if (engine::Transform* parent = handle->parent())
    handleArea_ = parent->gameObject().GetComponent<ui::RectTransform>();
}

void TwoAxisSlider::UpdateVisuals() {
  // Cleared before the early return, so a handle that was replaced or removed is no longer marked
  // as driven.
  drivenTracker_.Clear();
  ui::RectTransform* handle = handle_.Get();
  if (!handleArea_ || !handle) return;
  drivenTracker_.Add(this, handle, ui::DrivenTransformProperties::Anchors);
  // Both anchors share one point, so the handle keeps its own size and offset: (0.25, 0.5) in a
  // 200 by 100 area anchors it 50 units from the left and 50 from the bottom.
  const engine::Vector2 at(NormalizedX(), NormalizedY());
  handle->SetLayout(at, at, handle->anchoredPosition(), handle->sizeDelta(), handle->pivot());
}

bool TwoAxisSlider::CanDrag(const ui::PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == ui::PointerEventData::InputButton::Left;
}

void TwoAxisSlider::MoveToPointer(const ui::PointerEventData& e, const engine::Camera* camera) {
  ui::RectTransform* area = handleArea_.Get();
  if (!area) return;
  const engine::Rect rect = area->rect();
  // Guards the division below; without a positive width neither axis changes.
  if (!(rect.width > 0)) return;
  engine::Vector2 local;
  if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, camera, local)) return;
  // Moves the origin from the area's pivot to its lower left corner. In a 200 by 100 area with a
  // centred pivot, (0, -25) becomes (100, 25), which is the fraction (0.5, 0.25).
  local -= rect.position();
  const engine::Vector2 from = local - grabOffset_;
  SetNormalizedX(engine::Mathf::Clamp01(from.x / rect.width));
  // A flat area gives no vertical fraction; y keeps its value.
  if (rect.height > 0) SetNormalizedY(engine::Mathf::Clamp01(from.y / rect.height));
}

void TwoAxisSlider::OnPointerDown(ui::PointerEventData& e) {
  if (!CanDrag(e)) return;
  Selectable::OnPointerDown(e);
  // Drops the hold of an earlier press, so that a press beside the handle brings it to the
  // pointer.
  grabOffset_ = engine::Vector2::zero();
  ui::RectTransform* handle = handle_.Get();
  if (handleArea_ && handle &&
      ui::RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.enterEventCamera())) {
    // Taking the handle itself keeps the values; a drag then moves it from where it was taken.
    engine::Vector2 local;
    if (ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, e.pressEventCamera(), local))
      grabOffset_ = local;
    grabOffset_.y = -grabOffset_.y;
  } else {
    MoveToPointer(e, e.pressEventCamera());
  }
}

void TwoAxisSlider::OnDrag(ui::PointerEventData& e) {
  if (CanDrag(e)) MoveToPointer(e, e.pressEventCamera());
}

// Without the threshold the handle follows the first small movement instead of waiting for a
// minimum distance.
void TwoAxisSlider::OnInitializePotentialDrag(ui::PointerEventData& e) { e.useDragThreshold = false; }

void TwoAxisSlider::OnEnable() {
  Selectable::OnEnable();
  // Comes before the setters, which already place the handle when a value changes.
  RefreshHandleCache();
  // Values from scene data are clamped and rounded without an event.
  SetX(x_, false);
  SetY(y_, false);
  UpdateVisuals();
}

void TwoAxisSlider::OnDisable() {
  drivenTracker_.Clear();
  Selectable::OnDisable();
}

void TwoAxisSlider::OnRectTransformDimensionsChange() {
  Selectable::OnRectTransformDimensionsChange();
  UpdateVisuals();
}

}  // namespace ui_controls
