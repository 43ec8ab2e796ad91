#pragma once
// Glides a scroll rect to a normalised position with a sine ease-out; the move takes longer the further it goes.
#include "engine/core/behaviour.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_handlers.h"

namespace ui_controls {

class ScrollRectTweenMover final : public engine::Behaviour, public engine::ui::IBeginDragHandler {
 public:
  static void Describe(engine::TypeInfo<ScrollRectTweenMover>& type);

  void Awake() override;
  /// Glides to `position` (0..1 on each axis) at `speed`. A move that would take under 0.05 s does not happen.
  void ScrollTo(engine::Vector2 position);
  /// To x, keeping the vertical position; at `speed`, or over `duration` seconds.
  void GlideHorizontal(float x);
  void GlideHorizontal(float x, float duration);
  void GlideVertical(float y);
  void GlideVertical(float y, float duration);
  void StartMove(engine::Vector2 target, float duration);
  /// Seconds the move to `target` takes at `speed`.
  float GetDuration(engine::Vector2 target) const;
  void StopMove();
  void LockDrag();
  void UnlockDrag();
  /// A user drag cancels the move, unless dragging is locked while moving.
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;

  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Vector2 moveStart;
  engine::Vector2 moveTarget;
  bool savedHorizontal = false;
  bool savedVertical = false;
  float speed = 5000;  ///< Content units a second.
  bool lockDragWhileMoving = false;

 private:
  engine::Coroutine MoveRoutine(float duration);
};

}  // namespace ui_controls
