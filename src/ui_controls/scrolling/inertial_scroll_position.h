#pragma once
// Turns drags over a viewport into one scroll position counted in items (2.0: item 2 stands at the reference
// point), with the feel of a scroll view: a rubber band past the ends, inertia, an elastic return, a snap to the
// nearest item when slow, and an eased scroll to an item that takes the short way round a circular list. It
// moves nothing itself; listeners to OnPositionChanged place what they show by the position.
#include <cstdint>

#include "engine/core/event.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace ui_controls {

class InertialScrollPosition final : public engine::ui::UIBehaviour,
                                     public engine::ui::IBeginDragHandler,
                                     public engine::ui::IDragHandler,
                                     public engine::ui::IEndDragHandler {
 public:
  enum class ScrollDirection : int32_t { Vertical = 0, Horizontal = 1 };
  /// Unrestricted lists wrap round; elastic ones stretch past the ends and pull back; clamped ones stop there.
  enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  using PositionEvent = engine::Event<float>;
  using IndexEvent = engine::Event<int>;

  static void Describe(engine::TypeInfo<InertialScrollPosition>& type);

  void SetItemCount(int count) { itemCount = count; }
  /// Eases to item `index` over `duration` seconds of unscaled time; with no items nothing starts.
  void ScrollToItem(int index, float duration);
  void SetPosition(float position);
  float position() const { return currentPosition; }

  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;
  void Update() override;

  /// The correction that brings `position` into 0..itemCount-1; none when unrestricted.
  float RangeCorrection(float position) const;
  /// How far a stretch of `overStretch` shows, for a band of `size`.
  static float RubberBand(float overStretch, float size);
  /// `position` brought into 0..length-1 round the circle.
  static float WrapPosition(float position, float length);
  /// The position nearest the current one that shows item `index` (the short way round).
  float NearestEquivalentPosition(int index) const;
  /// Cubic ease in and out from `start` to `end` at `t` (0..1).
  static float CubicInOut(float start, float end, float t);

  engine::Ref<engine::ui::RectTransform> viewport;  ///< Where drags are measured.
  ScrollDirection direction = ScrollDirection::Vertical;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         ///< Seconds the elastic return takes to settle, about.
  float scrollSensitivity = 1.0f;  ///< Items a drag across the whole viewport moves; also the rubber band's size.
  bool inertia = true;
  float decelerationRate = 0.03f;  ///< The share of velocity kept after a second.
  bool snapWhenSlow = true;
  float snapBelowSpeed = 0.5f;  ///< Items a second under which coasting ends in a snap.
  float snapTime = 0.3f;        ///< Seconds.
  int32_t itemCount = 0;
  PositionEvent OnPositionChanged;
  IndexEvent OnItemSelected;     ///< The item a scroll-to ended on.
  engine::Vector2 pointerStart;  ///< In the viewport's space, where the drag began.
  float startPosition = 0;       ///< Where the drag or the scroll-to began.
  float currentPosition = 0;
  bool isDragging = false;
  float velocity = 0;  ///< Items a second.
  float previousPosition = 0;
  bool isAutoScrolling = false;
  float autoScrollDuration = 0;
  float autoScrollStartTime = 0;  ///< Unscaled time.
  float autoScrollTarget = 0;

 private:
  float ViewportSize() const;
  bool ToViewport(const engine::ui::PointerEventData& eventData, engine::Vector2& local) const;
};

}  // namespace ui_controls
