#pragma once
#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {

/// A handle in a track standing for a position (value, 0..1) and the visible share of something (size). Dragging
/// the handle or pressing the track moves the value; setting it from code raises onValueChanged on a real change.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  static void Describe(TypeInfo<Scrollbar>& type);

  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);
  /// 0..1; with steps, moved to the nearest step.
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// The handle's share of the track, 0..1.
  float size() const { return size_; }
  void SetSize(float size);
  /// Positions the value may take; 0 or 1 for any.
  int numberOfSteps() const { return numberOfSteps_; }
  void SetNumberOfSteps(int steps);
  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  virtual void Set(float value, bool sendCallback);
  virtual void UpdateVisuals();
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  /// Moves a tenth, or one step.
  float stepSize() const { return numberOfSteps_ > 1 ? 1.0f / static_cast<float>(numberOfSteps_ - 1) : 0.1f; }

  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;

 private:
  bool MayDrag(const PointerEventData& eventData) const;
  RectTransform* container() const;
  void UpdateDrag(const PointerEventData& eventData);
  /// Pages towards the press while the pointer stays down off the handle.
  Coroutine ClickRepeat(Vector2 screenPosition, const Camera* camera);

  Vector2 offset_;
  bool pointerDownAndNotDragging_ = false;
  DrivenRectTransformTracker tracker_;
};

}  // namespace engine::ui
