#pragma once
// A window that moves when dragged by its own background, kept a margin inside its canvas.
#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

/// A press on the window's own object (not on a child with another name) arms it; its drags then move it by
/// the change of the pointer, both points held `edgeMargin` inside the canvas, so a pointer outside stops the
/// window until it comes back. Setting `resetToStart` sends the next window that updates back to its start.
class DraggableWindow final : public engine::Behaviour,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler,
                              public engine::ui::IDragHandler {
 public:
  static void Describe(engine::TypeInfo<DraggableWindow>& type);

  /// Shared by all windows; cleared by the one that returns.
  static inline bool resetToStart = false;

  void Start() override;
  void Update() override;
  /// Arms the window when the press landed on the window's own object.
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  /// Disarms it.
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void ResetToStartPosition();
  /// The screen point in the canvas's space, held `edgeMargin` inside its edges; false when the pointer's ray
  /// misses a camera or world canvas's plane.
  bool ClampToCanvas(engine::Vector3 screenPoint, engine::Vector3& clamped) const;

  engine::Ref<engine::ui::RectTransform> windowRect;
  bool isDragging = false;
  engine::Vector3 startPosition;  ///< World position at start.
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::RectTransform> canvasRect;
  int edgeMargin = 5;  ///< Pixels kept between the pointer and the canvas's edges.
};

}  // namespace ui_controls
