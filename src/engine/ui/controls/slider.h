#pragma once
#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {

/// A value between a minimum and a maximum, shown by a fill and a handle and set by pressing or dragging along its
/// area, or by the arrow keys. Setting the value from code raises onValueChanged at once, only on a real change.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  static void Describe(TypeInfo<Slider>& type);

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);
  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// 0..1 between the minimum and the maximum.
  float normalizedValue() const;
  void SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }
  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;
  Selectable* FindSelectableOnLeft() override;
  Selectable* FindSelectableOnRight() override;
  Selectable* FindSelectableOnUp() override;
  Selectable* FindSelectableOnDown() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  virtual void Set(float value, bool sendCallback);
  /// Moves the fill and the handle to the value.
  virtual void UpdateVisuals();
  float ClampValue(float value) const;
  /// Keys move by a tenth of the range, or by one for whole numbers.
  float stepSize() const { return wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f; }
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;

 private:
  bool MayDrag(const PointerEventData& eventData) const;
  void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
  RectTransform* fillContainer() const;
  RectTransform* handleContainer() const;

  Vector2 offset_;
  DrivenRectTransformTracker tracker_;
};

}  // namespace engine::ui
