#pragma once
// A selectable with one handle that moves freely over a rectangle and carries an x and a y value, both within the
// same range. Pressing or dragging in the area sets both from the pointer; setting a value moves the handle. It
// draws nothing itself: it drives the anchors of a handle that sits inside its parent rectangle (the area).
#include "engine/core/event.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_transform.h"
#include "ui_controls/tweens/value_change_helper.h"

namespace engine {
class Camera;
}  // namespace engine

namespace ui_controls {

class TwoAxisSlider : public engine::ui::Selectable,
                      public engine::ui::ICanvasElement,
                      public engine::ui::IDragHandler,
                      public engine::ui::IInitializePotentialDragHandler {
 public:
  /// With (x, y), x first.
  using ValueChangedEvent = engine::Event<float, float>;

  static void Describe(engine::TypeInfo<TwoAxisSlider>& type);

  engine::ui::RectTransform* Handle() const { return handle_.Get(); }
  void SetHandle(engine::ui::RectTransform* handle);
  float Minimum() const { return minimum_; }
  void SetMinimum(float value);
  float Maximum() const { return maximum_; }
  void SetMaximum(float value);
  bool IntegerValues() const { return integerValues_; }
  void SetIntegerValues(bool value);
  /// The stored value, rounded in whole-number mode.
  float X() const;
  void SetX(float value) { SetX(value, true); }
  void SetX(float value, bool notify);
  float Y() const;
  void SetY(float value) { SetY(value, true); }
  void SetY(float value, bool notify);
  /// 0..1 between the minimum and the maximum; 0 when the two are about equal.
  float NormalizedX() const;
  void SetNormalizedX(float value);
  float NormalizedY() const;
  void SetNormalizedY(float value);
  /// One for whole numbers, else a tenth of the range; offered to callers, not used by the slider.
  float StepSize() const;

  /// Puts the handle's anchors at the normalised values.
  void UpdateVisuals();
  /// Finds the area: the handle's parent.
  void RefreshHandleCache();
  bool CanDrag(const engine::ui::PointerEventData& eventData) const;
  void MoveToPointer(const engine::ui::PointerEventData& eventData, const engine::Camera* camera);

  void Rebuild(engine::ui::CanvasUpdate) override {}
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) override;

  /// The same rules as ValueChangeHelper's.
  template <class T>
  static bool SetClass(T& field, const T& value) {
    return ValueChangeHelper::SetClass(field, value);
  }
  template <class T>
  static bool SetStruct(T& field, const T& value) {
    return ValueChangeHelper::SetStruct(field, value);
  }

  ValueChangedEvent ValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  /// Clamps and rounds a value as the setters store it.
  float Settle(float value) const;
  float Normalized(float value) const;
  /// Applies a new range or rounding to both stored values.
  void ReapplyValues();

  engine::Ref<engine::ui::RectTransform> handle_;
  float minimum_ = 0;
  float maximum_ = 1;
  bool integerValues_ = false;
  float x_ = 1;
  float y_ = 1;
  engine::Ref<engine::Transform> handleTransform_;
  engine::Ref<engine::ui::RectTransform> handleArea_;
  /// Where in the handle the pointer took hold, in the handle's space, with y negated.
  engine::Vector2 grabOffset_;
  engine::ui::DrivenRectTransformTracker drivenTracker_;
};

}  // namespace ui_controls
