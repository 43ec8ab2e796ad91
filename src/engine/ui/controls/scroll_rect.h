#pragma once
#include "engine/core/event.h"
#include "engine/core/rect.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class Scrollbar;

/// Lets its content be dragged and wheel-scrolled inside the viewport, with inertia and an elastic or clamped
/// edge. Positions are normalised per axis: 0 is the left or bottom end, 1 the right or top. Only drags give
/// velocity; setting the content or the normalised position directly does not (and setting a normalised
/// position stops that axis). Velocity decays to exactly zero. onValueChanged first follows the first layout.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

  static void Describe(TypeInfo<ScrollRect>& type);

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds an elastic edge takes to pull back, about.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of velocity kept after a second.
  float decelerationRate = 0.135f;
  /// Content units a wheel notch moves.
  float scrollSensitivity = 1;
  /// The area the content shows in; the scroll rect's own rectangle when null.
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport);
  Scrollbar* horizontalScrollbar() const;
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* verticalScrollbar() const;
  void SetVerticalScrollbar(Scrollbar* scrollbar);
  ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
  /// Room left between an expanding viewport and its scrollbar.
  float horizontalScrollbarSpacing = 0;
  float verticalScrollbarSpacing = 0;
  /// With the normalised position.
  Event<Vector2> onValueChanged;

  /// Content units a second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  void StopMovement() { velocity_ = Vector2::zero(); }

  bool IsActive() const override;
  void Rebuild(CanvasUpdate executing) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return -1; }
  float preferredWidth() const override { return -1; }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return -1; }
  float preferredHeight() const override { return -1; }
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return -1; }
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  /// Inertia, the elastic pull back, and the change event.
  void LateUpdate() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }

  /// Moves the content, on the axes that scroll only.
  virtual void SetContentAnchoredPosition(Vector2 position);
  virtual void SetNormalizedPosition(float value, int axis);
  /// The correction that would bring the content (moved by `delta`) back inside the movement limits.
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdateBounds() const;
  void UpdatePrevData();
  void UpdateScrollbars(Vector2 offset);
  void SetDirty();
  RectTransform& viewRect() const;
  /// Lays the layout out now if it never was, so that positions can be read and written before the first frame.
  void EnsureLayoutHasRebuilt() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;

  mutable Bounds contentBounds_;
  mutable Bounds viewBounds_;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;

 private:
  bool hScrollingNeeded() const;
  bool vScrollingNeeded() const;
  void UpdateCachedData();
  void UpdateScrollbarVisibility();
  void UpdateScrollbarLayout();
  void Listen(Scrollbar* scrollbar, int axis, bool on);

  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Bounds prevContentBounds_;
  Bounds prevViewBounds_;
  bool hasRebuiltLayout_ = false;
  bool syncingScrollbars_ = false;
  bool hSliderExpand_ = false;
  bool vSliderExpand_ = false;
  float hSliderHeight_ = 0;
  float vSliderWidth_ = 0;
  DrivenRectTransformTracker tracker_;
};

}  // namespace engine::ui
