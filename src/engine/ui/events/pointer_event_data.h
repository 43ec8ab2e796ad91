#pragma once
#include <string>
#include <vector>

#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/raycast_result.h"

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {

/// A finger's or a mouse button's state as the event system follows it from press to release.
class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left, Right, Middle };
  enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

  using BaseEventData::BaseEventData;

  Ref<GameObject> pointerEnter;     ///< The object it is over (that took the enter).
  Ref<GameObject> pointerPress;     ///< The object that took the press (the down or, without one, the click).
  Ref<GameObject> lastPress;        ///< The press before this one, for counting clicks.
  Ref<GameObject> rawPointerPress;  ///< The object under the press, whether or not it handles it.
  Ref<GameObject> pointerDrag;      ///< The object that takes the drag.
  Ref<GameObject> pointerClick;     ///< The object that would take the click.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// The objects that took an enter and no exit yet: the one under the pointer and its parents.
  std::vector<Ref<GameObject>> hovered;

  bool eligibleForClick = false;
  int pointerId = -1;
  /// Screen pixels from the lower left.
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  /// Unscaled seconds.
  float clickTime = 0;
  int clickCount = 0;
  Vector2 scrollDelta;
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
  /// The cameras of the raycasters that found the current and the pressed object; null for overlays.
  const Camera* enterEventCamera() const;
  const Camera* pressEventCamera() const;
  std::string ToString() const;
};

}  // namespace engine::ui
