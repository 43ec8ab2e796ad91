/*
 * Moves a window by the difference between two pointer positions, both clamped to its canvas.
 * Start caches the canvas and the starting position, a press on the window arms dragging, and a
 * release ends it. OnDrag passes the current and the previous pointer through ClampToCanvas and
 * adds the change to the local position. If either point can't be placed on the canvas, the window
 * does not move.
 */
#include "ui_controls/dragging/draggable_window.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/graphics/camera.h"
#include "engine/ui/events/pointer_event_data.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Vector2;
using engine::Vector3;

namespace {
/// Rays closer to parallel with the canvas than this miss it.
constexpr float kParallel = 1e-6f;
}  // namespace

void DraggableWindow::Describe(engine::TypeInfo<DraggableWindow>& type) {
  type.Field("edgeMargin", &DraggableWindow::edgeMargin)
      .Method("ResetToStartPosition", &DraggableWindow::ResetToStartPosition);
}

void DraggableWindow::Start() {
  windowRect = dynamic_cast<ui::RectTransform*>(&transform());
  startPosition = transform().position();
  canvas = GetComponentInParent<ui::Canvas>();
  if (canvas) canvasRect = dynamic_cast<ui::RectTransform*>(&canvas->transform());
}

void DraggableWindow::Update() {
  if (resetToStart) ResetToStartPosition();
}

void DraggableWindow::ResetToStartPosition() {
  transform().SetPosition(startPosition);
  resetToStart = false;
}

void DraggableWindow::OnPointerDown(ui::PointerEventData& e) {
  engine::GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
  if (over && over->name() == gameObject().name()) isDragging = true;
}

void DraggableWindow::OnPointerUp(ui::PointerEventData&) { isDragging = false; }

// Leaves the output untouched when it returns false, so callers must test the result first.
bool DraggableWindow::ClampToCanvas(Vector3 v, Vector3& clamped) const {
  if (!canvas || !canvasRect) return false;
  const Vector2 size = canvasRect->sizeDelta();
  Vector3 point(v.x, v.y, v.z);
  // Flat canvases use the screen point as it is, with bounds from zero to the canvas size: at
  // width 800 and margin 5, x stays within 5 to 795.
  Vector2 lower, upper = size;
  const engine::Camera* camera = canvas->worldCamera.Get();
  const bool flat = canvas->renderMode() == ui::RenderMode::ScreenSpaceOverlay ||
                    (canvas->renderMode() == ui::RenderMode::ScreenSpaceCamera && !camera);
  if (!flat) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(v);
    const Vector3 normal = canvasRect->forward();
    const float facing = Vector3::Dot(ray.direction, normal);
    // The divisor below approaches zero as the ray runs along the plane, which would throw the hit
    // point far away.
    if (engine::Mathf::Abs(facing) < kParallel) return false;
    // Distance along the ray to the plane: a canvas 10 units off along the normal, met with a
    // facing of 0.5, is hit at 20.
    const float distance = Vector3::Dot(canvasRect->position() - ray.origin, normal) / facing;
    // A negative distance puts the plane behind the ray's start.
    if (distance < 0) return false;
    point = canvasRect->InverseTransformPoint(ray.GetPoint(distance));
    // Local coordinates count from the pivot, so the bounds shift with it: width 800 and pivot 0.5
    // give -400 to 400, before the margin.
    const Vector2 pivot = canvasRect->pivot();
    lower = -Vector2::Scale(size, pivot);
    upper = Vector2::Scale(size, Vector2::one() - pivot);
  }
  const float margin = static_cast<float>(edgeMargin);
  clamped = {engine::Mathf::Clamp(point.x, lower.x + margin, upper.x - margin),
             engine::Mathf::Clamp(point.y, lower.y + margin, upper.y - margin), point.z};
  return true;
}

void DraggableWindow::OnDrag(ui::PointerEventData& e) {
  if (!isDragging) return;
  Vector3 p, q;
  const Vector2 previous = e.position - e.delta;
  // Clamping both points keeps the grab in step. At width 800 and margin 5, a pointer going 790,
  // 900, 780 moves the window by 5 and then by -15, in total the same -10 as the pointer.
  if (!ClampToCanvas({e.position.x, e.position.y, 0}, p) || !ClampToCanvas({previous.x, previous.y, 0}, q)) {
    engine::Debug::LogError("the pointer's ray misses the window's canvas; the window stays where it is", DebugPath());
    return;
  }
  transform().SetLocalPosition(transform().localPosition() + (p - q));
}

}  // namespace ui_controls
